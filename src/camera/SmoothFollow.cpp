/*
 * Moves and aims the chase camera in LateUpdate, from settings that CameraPoint zones write into
 * its public fields. Each frame it works out the goal, turns the swing node, eases the position,
 * lifts the camera off the ground and finally looks at the car. The order matters: the ground ray
 * must start from the position just set, and the aim must follow the last move.
 */
#include "camera/SmoothFollow.h"

#include "camera/CarSpeed.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Easing.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "world/LevelState.h"

namespace fw::game {

void SmoothFollow::OnStart() {
  LevelState* level = LevelState::I.get();
  if (!level) return;
  if (level->playerTransform) player = level->playerTransform;
  if (level->cameraPoint) target = level->cameraPoint;
}

void SmoothFollow::LateUpdate() {
  LevelState* level = LevelState::I.get();
  // Once the level is over the camera freezes entirely, aim and ground check included.
  if (level && level->over()) return;
  const float dt = Time::deltaTime();
  Transform* self = transform();

  if (!cameraLock && target && player) {
    const Vector3 aim = target->position();
    fixedz = aim.z + (isFixedZ ? fixedZ : 0.0f);
    // The height comes from the car root, not from the camera point: a car at y 3 with offsetY 2
    // gives 5.
    targetWithOffsetY = {aim.x, player->position().y + offsetY, fixedz};

    // A slow car away from the start gets a slight turn of the view, so a crawl up a ramp
    // does not look flat; at speed, or told not to, the view straightens again.
    if (CarSpeed() < kSwingSpeed && Mathf::Abs(aim.x) > kSwingFromX && !dontChangeAngle) {
      directionCamY = reverseCam ? -1.0f : 1.0f;
      angleCam = Easing::Ease(angleCam, kSwingDegrees * directionCamY, dt / 3.0f);
    } else {
      angleCam = Easing::Ease(angleCam, 0.0f, dt / 5.0f);
    }
    if (cameraOffSet) cameraOffSet->SetLocalRotation(Quaternion::Euler(0.0f, angleCam, 0.0f));

    if (camSpeed != 0.0f) {
      // smooth is itself eased towards camSpeed, so a zone that resets it gets a slow start. At
      // smooth 2 and a 0.02 s frame the blend factor is 0.04.
      smooth = Easing::Ease(smooth, camSpeed, dt);
      Vector3 p = self->position();
      // Two passes give height its own rate: the first keeps p.y and moves x and z, the second
      // moves only the height goal. With heightDamping 0.5 against smooth 2, height closes at a
      // quarter of the pace.
      if (isHeightDamping) {
        p = Vector3::Slerp(p, {aim.x, p.y, fixedz}, smooth * dt);
        p = Vector3::Slerp(p, {p.x, targetWithOffsetY.y, p.z}, heightDamping * dt);
      } else if (isFixedHeight) {
        p = Vector3::Slerp(p, {aim.x, p.y, fixedz}, smooth * dt);
        // fixedY is a world height, so the car's climbs and drops do not move the camera here.
        p = Vector3::Slerp(p, {p.x, fixedY, p.z}, smooth * dt);
      } else {
        p = Vector3::Slerp(p, targetWithOffsetY, smooth * dt);
      }
      self->SetPosition(p);
    }
  }

  // Keep the camera out of the ground it looks along, whatever else holds it still.
  RaycastHit ground;
  // Read again because the follow above may have moved the camera.
  const Vector3 from = self->position();
  if (Physics::Raycast(from, -self->up(), ground, kGroundRay, layerMask)) {
    hit = KeptRaycastHit(ground);
    if (ground.distance < kGroundRay) {
      // The goal lies just beyond the ray's length: over ground at y 1 it is 3.01, where an
      // upright camera's ray of 2 no longer hits, so the lift stops by itself.
      const float y = Easing::Ease(from.y, ground.point.y + kGroundClearance, 10.0f * dt);
      self->SetPosition({from.x, y, from.z});
    }
  }

  // stopFollow holds back only this aim; cameraLock holds back the follow and the swing, and the
  // camera still turns to the car.
  if (!stopFollow && player) self->LookAt(*player);
}

void SmoothFollow::Reflect(TypeBuilder<SmoothFollow>& t) {
  t.Field("target", &SmoothFollow::target);
  t.Field("player", &SmoothFollow::player);
  t.Field("layerMask", &SmoothFollow::layerMask);
  t.Field("camSpeed", &SmoothFollow::camSpeed);
  t.Field("smooth", &SmoothFollow::smooth);
  t.Field("isHeightDamping", &SmoothFollow::isHeightDamping);
  t.Field("heightDamping", &SmoothFollow::heightDamping);
  t.Field("isFixedHeight", &SmoothFollow::isFixedHeight);
  t.Field("fixedY", &SmoothFollow::fixedY);
  t.Field("offsetY", &SmoothFollow::offsetY);
  t.Field("isFixedZ", &SmoothFollow::isFixedZ);
  t.Field("fixedZ", &SmoothFollow::fixedZ);
  t.Field("cameraLock", &SmoothFollow::cameraLock);
  t.Field("stopFollow", &SmoothFollow::stopFollow);
  t.Field("cameraOffSet", &SmoothFollow::cameraOffSet);
  t.Field("reverseCam", &SmoothFollow::reverseCam);
  t.Field("dontChangeAngle", &SmoothFollow::dontChangeAngle);
}

}  // namespace fw::game
