#include "mechanisms/Parent.h"

#include "camera/SmoothFollow.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "world/LevelState.h"

namespace fw::game {

void Parent::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (simpleParent) {
    other.transform()->SetParent(transform(), true);
    return;
  }
  LevelState* level = LevelState::I.get();
  if (!finish) {
    other.transform()->SetParent(transform(), true);
    if (level && level->cameraHolder) level->cameraHolder->SetParent(transform(), true);
  }
  if (level && level->cameraFollow) level->cameraFollow->cameraLock = true;
  if (rb) rb->SetInterpolation(RigidbodyInterpolation::None);
}

void Parent::OnTriggerExit(Collider& other) {
  if (exitDisable || !other.CompareTag("Player")) return;
  other.transform()->SetParent(nullptr, true);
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
