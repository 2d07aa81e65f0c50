/*
 * Fires one fixed shake per enable; it has no fields to register.
 */
#include "camera/Shake.h"

#include "camera/CameraShakes.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void Shake::OnEnable() {
  ShakeCamera(4.0f, 4.0f, 1.0f, 1.0f);
}

void Shake::Reflect(TypeBuilder<Shake>& /*t*/) {}

}  // namespace fw::game
