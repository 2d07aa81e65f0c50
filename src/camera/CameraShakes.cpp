/*
 * Hands a shake to the current CameraShaker, looked up anew on each call.
 */
#include "camera/CameraShakes.h"

#include "platform/services/CameraShake.h"

namespace fw::game {

void ShakeCamera(float magnitude, float roughness, float fadeIn, float fadeOut) {
  if (CameraShaker* shaker = CameraShaker::Instance.get()) {
    shaker->ShakeOnce(magnitude, roughness, fadeIn, fadeOut);
  }
}

}  // namespace fw::game
