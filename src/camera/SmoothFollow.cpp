#include "camera/SmoothFollow.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace fw::game {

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
