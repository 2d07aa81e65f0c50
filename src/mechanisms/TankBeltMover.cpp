/*
 * Scrolls the belt texture by the car's forward velocity; OnStart finds the car and the material,
 * and Update does nothing without both.
 */
#include "mechanisms/TankBeltMover.h"

#include "platform/core/Reflection.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/CarController.h"
#include "world/LevelState.h"

namespace fw::game {

void TankBeltMover::OnStart() {
  if (!vehicle && LevelState::I) vehicle = LevelState::I->carController;
  if (auto* renderer = GetComponent<MeshRenderer>()) beltMat = renderer->material();
}

void TankBeltMover::Update() {
  if (!vehicle || !beltMat) return;
  // A velocity z of 10 with BeltSpeed 50 moves the offset by -0.5 in one Update; reversing the car
  // flips the sign.
  beltMat->mainTextureOffset.y += vehicle->carVelocity.z * BeltSpeed / -1000.0f;
}

void TankBeltMover::Reflect(TypeBuilder<TankBeltMover>& t) {
  t.Field("vehicle", &TankBeltMover::vehicle);
  t.Field("BeltSpeed", &TankBeltMover::BeltSpeed);
}

}  // namespace fw::game
