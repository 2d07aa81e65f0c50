/*
 * Drives one object from the car or another Transform, in one of several modes that exclude each
 * other. OnStart finds the car once; Update then tests the mode flags in a fixed order and leaves
 * at the first that is set. isRotate is tested first and is on by default, so it must be switched
 * off for the others to run.
 */
#include "camera/FollowCar.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "world/LevelState.h"

namespace fw::game {

void FollowCar::OnStart() {
  LevelState* level = LevelState::I.get();
  if (level && level->playerTransform) {
    player = level->playerTransform;
  } else if (GameObject* car = GameObject::FindWithTag("Player")) {
    player = car->transform();
  }
  // Starting 1 behind the car lets the first menu update act even if the car has not moved: at z
  // 10, posZ is 9, and 10 > 9 moves the object to 10.
  if (player) posZ = player->position().z - 1.0f;
}

void FollowCar::Update() {
  Transform* self = transform();
  const Vector3 own = self->position();
  Transform* car = player.get();
  if (isRotate) {
    if (car) self->SetRotation(car->rotation());
    return;
  }
  if (isHeightLerp) {
    if (!follow) return;
    const Vector3 goal = follow->position();
    // x and z jump to the goal first, so only the height is left to glide.
    self->SetPosition({goal.x, own.y, goal.z});
    self->SetPosition(Vector3::Slerp(self->position(), goal, Time::deltaTime()));
    return;
  }
  if (menu) {
    // The menu camera only ever moves forward with the car, never back.
    if (car && car->position().z > posZ) {
      posZ = car->position().z;
      self->SetPosition({own.x, own.y, posZ});
    }
    return;
  }
  if (splineTest) {
    if (car) self->SetPosition({car->position().x, own.y, car->position().z});
  } else if (followOnlyY) {
    // minHeight is compared with the car's own height, before Yoffset: with minHeight 2 and
    // Yoffset 3, the lowest height set is 5.
    if (!car || (minimumHeight && car->position().y < minHeight)) return;
    self->SetPosition({own.x, car->position().y + Yoffset, own.z});
  } else if (Transform* leader = isFollowCar ? car : follow.get()) {
    self->SetPosition(leader->position());
  }
}

void FollowCar::Reflect(TypeBuilder<FollowCar>& t) {
  t.Field("isRotate", &FollowCar::isRotate);
  t.Field("isHeightLerp", &FollowCar::isHeightLerp);
  t.Field("isFollowCar", &FollowCar::isFollowCar);
  t.Field("follow", &FollowCar::follow);
  t.Field("menu", &FollowCar::menu);
  t.Field("splineTest", &FollowCar::splineTest);
  t.Field("followOnlyY", &FollowCar::followOnlyY);
  t.Field("Yoffset", &FollowCar::Yoffset);
  t.Field("minimumHeight", &FollowCar::minimumHeight);
  t.Field("minHeight", &FollowCar::minHeight);
}

}  // namespace fw::game
