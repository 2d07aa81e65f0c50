#include "mechanisms/Parent.h"

#include "camera/SmoothFollow.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

// What rides: the body the entering collider belongs to. The car's roof is a collider of its
// own on a child object (tagged like the car); carrying the roof alone would tear it off the
// car, and a roof under the platform would become part of the platform's body.
Transform* Rider(Collider& other) {
  Rigidbody* body = other.attachedRigidbody();
  return body ? body->transform() : other.transform();
}

}  // namespace

void Parent::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (simpleParent) {
    Rider(other)->SetParent(transform(), true);
    return;
  }
  LevelState* level = LevelState::I.get();
  if (!finish) {
    Rider(other)->SetParent(transform(), true);
    if (level && level->cameraHolder) level->cameraHolder->SetParent(transform(), true);
  }
  if (level && level->cameraFollow) level->cameraFollow->cameraLock = true;
  if (rb) rb->SetInterpolation(RigidbodyInterpolation::None);
}

void Parent::OnTriggerExit(Collider& other) {
  if (exitDisable || !other.CompareTag("Player")) return;
  Rider(other)->SetParent(nullptr, true);
  if (simpleParent) return;
  LevelState* level = LevelState::I.get();
  if (level && level->cameraHolder) level->cameraHolder->SetParent(nullptr, true);
  if (level && level->cameraFollow) level->cameraFollow->cameraLock = false;
  if (rb) rb->SetInterpolation(RigidbodyInterpolation::Interpolate);
}

void Parent::Reflect(TypeBuilder<Parent>& t) {
  t.Field("rb", &Parent::rb);
  t.Field("simpleParent", &Parent::simpleParent);
  t.Field("exitDisable", &Parent::exitDisable);
  t.Field("finish", &Parent::finish);
}

}  // namespace fw::game
