/*
 * Each frame measures the distance to the level's player car, or to the player reference when
 * there is none, and then either turns the wheels or disables the component.
 */
#include "menu/TrafficWheels.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "world/LevelState.h"

namespace fw::game {

void TrafficWheels::Update() {
  const LevelState* level = LevelState::I.get();
  const Transform* car =
      level && level->playerTransform ? level->playerTransform.get() : player.get();
  // With neither car to measure to, the distance is 0, so the wheels count as near.
  distance = car ? (car->position() - transform()->position()).magnitude() : 0.0f;
  const bool wheelsGone =
      leftWheels.empty() || !leftWheels.front() || !leftWheels.front()->gameObject()->activeSelf();
  if (distance > kFarOff || wheelsGone) {
    SetEnabled(false);
    return;
  }
  // A frame of 0.02 s turns a wheel by 1500 * 0.02 = 30 degrees.
  const float degrees = Time::deltaTime() * kSpin;
  for (const Ref<Transform>& wheel : rightWheels) {
    if (wheel) wheel->SetLocalRotation(wheel->localRotation() * Quaternion::Euler(degrees, 0, 0));
  }
  for (const Ref<Transform>& wheel : leftWheels) {
    if (wheel) wheel->SetLocalRotation(wheel->localRotation() * Quaternion::Euler(-degrees, 0, 0));
  }
}

void TrafficWheels::Reflect(TypeBuilder<TrafficWheels>& t) {
  t.Field("leftWheels", &TrafficWheels::leftWheels);
  t.Field("rightWheels", &TrafficWheels::rightWheels);
  t.Field("player", &TrafficWheels::player);
}

}  // namespace fw::game
