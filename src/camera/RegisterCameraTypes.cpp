/*
 * Registers the camera components in one call, so that they are known to the type registry by the
 * time it returns.
 */
#include "camera/RegisterCameraTypes.h"

#include "camera/BigCarCamera.h"
#include "camera/BigShake.h"
#include "camera/CameraConstantWidth.h"
#include "camera/CameraPoint.h"
#include "camera/FollowCar.h"
#include "camera/FovVsSpeed.h"
#include "camera/Shake.h"
#include "camera/ShakeTrigger.h"
#include "camera/SmoothFollow.h"
#include "platform/core/Reflection.h"

namespace fw::game {

// A new component in this folder needs its include above and its own line here; each type also
// supplies a Reflect.
void RegisterCameraTypes() {
  RegisterType<BigCarCamera>();
  RegisterType<BigShake>();
  RegisterType<CameraConstantWidth>();
  RegisterType<CameraPoint>();
  RegisterType<FollowCar>();
  RegisterType<FovVsSpeed>();
  RegisterType<Shake>();
  RegisterType<ShakeTrigger>();
  RegisterType<SmoothFollow>();
}

}  // namespace fw::game
