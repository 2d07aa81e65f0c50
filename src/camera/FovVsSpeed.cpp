/*
 * Turns the car's speed into a goal for the camera's field of view each frame and eases the camera
 * towards it. OnStart must run first, as it picks the camera and fills the curve.
 */
#include "camera/FovVsSpeed.h"

#include "camera/CarSpeed.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/math/Easing.h"
#include "platform/render/Camera.h"
#include "world/LevelState.h"

namespace fw::game {

Curve FovVsSpeed::SpeedCurve() {
  return Curve{{0.0f, 50.0f}, {40.0f, 80.0f}};
}

void FovVsSpeed::OnStart() {
  LevelState* level = LevelState::I.get();
  // The level's camera replaces a registered one; the object's own Camera serves only when both
  // are absent.
  if (level && level->mainCamera) mainCam = level->mainCamera;
  if (!mainCam) mainCam = GetComponent<Camera>();
  speedCurve = SpeedCurve();
}

void FovVsSpeed::Update() {
  fieldOfView = speedCurve.Evaluate(CarSpeed());
  if (!mainCam) return;
  LevelState* level = LevelState::I.get();
  const float goal = level && level->nitro ? kNitroFov : fieldOfView;
  mainCam->fieldOfView = Easing::Ease(mainCam->fieldOfView, goal, Time::deltaTime());
}

void FovVsSpeed::Reflect(TypeBuilder<FovVsSpeed>& t) {
  t.Field("mainCam", &FovVsSpeed::mainCam);
}

}  // namespace fw::game
