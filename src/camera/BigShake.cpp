/*
 * Starts one camera shake, either by distance to the car or by a trigger zone. The volcano flag
 * decides which of the two callbacks may act, and both share shakeInProgress, which is set on
 * firing and not cleared here.
 */
#include "camera/BigShake.h"

#include "camera/CameraShakes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

constexpr ShakeValues kVolcanoShake{20.0f, 10.0f, 0.1f, 0.3f};
constexpr ShakeValues kNearbyShake{5.0f, 5.0f, 1.0f, 1.0f};

}  // namespace

void BigShake::Update() {
  if (volcano || shakeInProgress) return;
  const LevelState* level = LevelState::I.get();
  const Transform* car = level ? level->playerTransform.get() : nullptr;
  // Without a level or a car the shake is not used up; the next frame looks again.
  if (!car) return;
  if (Vector3::Distance(car->position(), transform()->position()) >= kRange) return;
  ShakeCamera(kNearbyShake);
  shakeInProgress = true;
}

void BigShake::OnTriggerEnter(Collider& other) {
  // Colliders without the Player tag leave the shake unspent.
  if (!volcano || shakeInProgress || !other.CompareTag("Player")) return;
  ShakeCamera(kVolcanoShake);
  shakeInProgress = true;
}

void BigShake::Reflect(TypeBuilder<BigShake>& t) {
  t.Field("volcano", &BigShake::volcano);
  t.Field("shakeInProgress", &BigShake::shakeInProgress);
}

}  // namespace fw::game
