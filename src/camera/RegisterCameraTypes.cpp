/*
 * Enters the six camera components into the type registry, one call each. RegisterGameTypes runs
 * this before the first scene loads, and a new camera component needs its own line here.
 */
#include "camera/RegisterCameraTypes.h"

#include "camera/BigCarCamera.h"
#include "camera/CameraConstantWidth.h"
#include "camera/CameraPoint.h"
#include "camera/FollowCar.h"
#include "camera/FovVsSpeed.h"
#include "camera/SmoothFollow.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void RegisterCameraTypes() {
  RegisterType<BigCarCamera>();
  RegisterType<CameraConstantWidth>();
  RegisterType<CameraPoint>();
  RegisterType<FollowCar>();
  RegisterType<FovVsSpeed>();
  RegisterType<SmoothFollow>();
}

}  // namespace fw::game
