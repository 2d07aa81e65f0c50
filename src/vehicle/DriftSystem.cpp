#include "vehicle/DriftSystem.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "vehicle/CarController.h"
#include "world/LevelState.h"

namespace fw::game {

void DriftSystem::PhysicsUpdate() {
  LevelState* level = LevelState::I.get();
  if (!level) return;
  const float dt = Time::deltaTime();
  const CarController* car = level->carController.get();
  const float speedInput = car ? car->speedInput : 0.0f;
  if (level->magnitude < kDriftSpeed || !isDrift || speedInput <= 0.0f) {
    angle = 0.0f;
    level->frontWheelSteerAngle = 0.0f;
  }
  if (finish) level->frontWheelSteerAngle = kFinishSteer;
  if (!wallRunner) return;

  // The node only ever yaws, so the quaternion's x and z stay 0 and the target keeps them so.
  const Quaternion q = wallRunner->localRotation();
  const Quaternion goal = Quaternion::Euler(q.x, angle, q.z);
  wallRunner->SetLocalRotation(Quaternion::Normalize(Quaternion::Lerp(q, goal, dt)));
  localRotY = wallRunner->localEulerAngles().y;
  level->realDrift = localRotY;
  if (level->realDrift > 0.0f && level->realDrift < 0.1f) {
    // Close enough: straight again, so the rumble and the smoke see the drift end.
    const Quaternion now = wallRunner->localRotation();
    wallRunner->SetLocalRotation(Quaternion::Euler(now.x, 0.0f, now.z));
    level->realDrift = 0.0f;
  }
}

void DriftSystem::Reflect(TypeBuilder<DriftSystem>& t) {
  t.Field("wallRunner", &DriftSystem::wallRunner);
  t.Field("angle", &DriftSystem::angle);
  t.Field("isDrift", &DriftSystem::isDrift);
  t.Field("finish", &DriftSystem::finish);
}

}  // namespace fw::game
