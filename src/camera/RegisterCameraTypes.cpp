#include "camera/RegisterCameraTypes.h"

#include "camera/SmoothFollow.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void RegisterCameraTypes() {
  RegisterType<SmoothFollow>();
}

}  // namespace fw::game
