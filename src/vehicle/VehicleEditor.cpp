/*
 * While enabled, VehicleEditor rewrites the wheel positions, sphere radii, joint drives and ray
 * length from its own numbers every frame, so changes made to those elsewhere do not last. It
 * finds the parts through References on the same object, whose enable and disable calls switch the
 * tool off and on.
 */
#include "vehicle/VehicleEditor.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/SphereCollider.h"
#include "vehicle/CarController.h"
#include "world/LevelState.h"

namespace fw::game {

void VehicleEditor::OnStart() {
  const LevelState* level = LevelState::I.get();
  carController =
      level && level->carController ? level->carController.get() : GetComponent<CarController>();
}

void VehicleEditor::Update() {
  // The tool runs while References is switched off, so this relies on GetComponent finding a
  // disabled component too.
  const auto* refs = GetComponent<References>();
  if (!refs) return;
  // Without a wheel group the wheels hang from the body itself, and take its height.
  float groupY = 0.0f;
  if (refs->wheels) {
    refs->wheels->SetLocalPosition({0, wheelYPosition, 0});
  } else {
    groupY = wheelYPosition;
  }
  // GapBetweenWheels is the offset to each side of the centre, so 1.0 sets the left and right
  // wheels 2.0 apart.
  const struct {
    const Ref<Transform>& wheel;
    float x, z;
  } places[] = {
      {refs->wheelFL, -GapBetweenWheels, FrontWheelsZPosition},
      {refs->wheelFR, GapBetweenWheels, FrontWheelsZPosition},
      {refs->wheelRL, -GapBetweenWheels, RearWheelsZPosition},
      {refs->wheelRR, GapBetweenWheels, RearWheelsZPosition},
  };
  // The front-left joint's drive is the starting point for all four wheels: only its damper and
  // spring are replaced, and its other settings are copied to the rest.
  JointDrive drive;
  if (refs->wheelFL) {
    if (const auto* joint = refs->wheelFL->GetComponent<ConfigurableJoint>())
      drive = joint->yDrive();
  }
  drive.positionDamper = Damper;
  drive.positionSpring = SuspentionForce;
  for (const auto& p : places) {
    if (!p.wheel) continue;
    p.wheel->SetLocalPosition({p.x, groupY, p.z});
    if (auto* sphere = p.wheel->GetComponent<SphereCollider>()) sphere->SetRadius(wheelRadious);
    if (auto* joint = p.wheel->GetComponent<ConfigurableJoint>()) joint->SetYDrive(drive);
  }
  if (carController) {
    // Reaches from the ray's start to DeltaRayLength below the tyre: 0.34 + 0.1 + 0.5 = 0.94, and
    // a start 0.2 higher makes it 1.14. The plain assignment comes first so that the height added
    // below does not pile up frame after frame.
    carController->maxRayLength = wheelRadious + DeltaRayLength - wheelYPosition;
    if (refs->GroundRayPt) {
      carController->maxRayLength += refs->GroundRayPt->localPosition().y;
      GroundRayPt = refs->GroundRayPt.get();
    }
  }
}

void VehicleEditor::Reflect(TypeBuilder<VehicleEditor>& t) {
  t.Field("wheelRadious", &VehicleEditor::wheelRadious);
  t.Field("wheelYPosition", &VehicleEditor::wheelYPosition);
  t.Field("FrontWheelsZPosition", &VehicleEditor::FrontWheelsZPosition);
  t.Field("RearWheelsZPosition", &VehicleEditor::RearWheelsZPosition);
  t.Field("GapBetweenWheels", &VehicleEditor::GapBetweenWheels);
  t.Field("SuspentionForce", &VehicleEditor::SuspentionForce);
  t.Field("Damper", &VehicleEditor::Damper);
  t.Field("DeltaRayLength", &VehicleEditor::DeltaRayLength);
  t.Field("GroundRayPt", &VehicleEditor::GroundRayPt);
}

// Enabling the parts list ends live tuning; the wheels keep the layout the tool last gave them.
void References::OnEnable() {
  if (auto* editor = GetComponent<VehicleEditor>()) editor->SetEnabled(false);
}

void References::OnDisable() {
  // Only this component switched off hands the car over: a car switched off whole (its
  // wreck taking its place) keeps its tool off.
  if (!gameObject()->activeInHierarchy()) return;
  if (auto* editor = GetComponent<VehicleEditor>()) editor->SetEnabled(true);
}

void References::Reflect(TypeBuilder<References>& t) {
  t.Field("GroundRayPt", &References::GroundRayPt);
  t.Field("wheels", &References::wheels);
  t.Field("wheelFL", &References::wheelFL);
  t.Field("wheelFR", &References::wheelFR);
  t.Field("wheelRL", &References::wheelRL);
  t.Field("wheelRR", &References::wheelRR);
}

}  // namespace fw::game
