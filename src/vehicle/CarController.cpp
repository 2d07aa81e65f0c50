#include "vehicle/CarController.h"

#include "input/CarInputs.h"
#include "platform/core/Reflection.h"

namespace fw::game {

CarController::CarController() = default;
CarController::~CarController() = default;

void CarController::OnCreate() {}
void CarController::OnStart() {}
void CarController::OnEnable() {}
void CarController::OnDisable() {}
void CarController::PhysicsUpdate() {}
void CarController::Update() {}
void CarController::WheelVibro() {}

void CarController::Reflect(TypeBuilder<CarController>& t) {
  t.Field("speed", &CarController::speed);
  t.Field("turn", &CarController::turn);
  t.Field("friction", &CarController::friction);
  t.Field("rotationPower", &CarController::rotationPower);
  t.Field("carPowerCoefficient", &CarController::carPowerCoefficient);
  t.Field("maxRayLength", &CarController::maxRayLength);
  t.Field("slerpTime", &CarController::slerpTime);
  t.Field("exploReyLenth", &CarController::exploReyLenth);
  t.Field("roofDrag", &CarController::roofDrag);
  t.Field("speedCurve", &CarController::speedCurve);
  t.Field("frictionCurve", &CarController::frictionCurve);
  t.Field("accelerationCurve", &CarController::accelerationCurve);
  t.Field("CentreOfMass", &CarController::CentreOfMass);
  t.Field("fricAt", &CarController::fricAt);
  t.Field("frontSphere", &CarController::frontSphere);
  t.Field("backSphere", &CarController::backSphere);
  t.Field("m_RaycastLayers", &CarController::m_RaycastLayers);
  t.Field("roof_RaycastLayers", &CarController::roof_RaycastLayers);
  t.Field("FL", &CarController::FL);
  t.Field("FR", &CarController::FR);
  t.Field("RL", &CarController::RL);
  t.Field("RR", &CarController::RR);
  t.Field("TurnTires", &CarController::TurnTires);
  t.Operation("WheelVibro", &CarController::WheelVibro);
}

}  // namespace fw::game
