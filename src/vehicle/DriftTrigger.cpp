#include "vehicle/DriftTrigger.h"

#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/DriftSystem.h"
#include "world/LevelState.h"

namespace fw::game {

DriftSystem* DriftTrigger::System() {
  // The car spawns again at a checkpoint restart: look it up afresh when it is gone.
  if (!rot && LevelState::I) rot = LevelState::I->driftSystem;
  return rot.get();
}

void DriftTrigger::OnStart() {
  System();
}

void DriftTrigger::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  // The car's body may be several colliders: it has left when the last one has.
  ++inside_;
  LevelState* level = LevelState::I.get();
  if (finish) {
    const Rigidbody* body = level ? level->playerRigidbody.get() : nullptr;
    if (!body || body->velocity().magnitude() < kFinishSpeed) return;
  }
  DriftSystem* drift = System();
  if (!drift) return;
  drift->isDrift = true;
  drift->finish = finish;
  drift->angle = angle;
  if (level) level->frontWheelSteerAngle = angle;
}

void DriftTrigger::OnTriggerExit(Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (inside_ > 0) --inside_;
  if (inside_ > 0) return;
  if (DriftSystem* drift = System()) drift->isDrift = false;
}

void DriftTrigger::Reflect(TypeBuilder<DriftTrigger>& t) {
  t.Field("rot", &DriftTrigger::rot);
  t.Field("angle", &DriftTrigger::angle);
  t.Field("finish", &DriftTrigger::finish);
}

}  // namespace fw::game
