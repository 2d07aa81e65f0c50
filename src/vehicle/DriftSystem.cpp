/*
 * Publishes the drift's yaw node and target angle by name for the type registry.
 */
#include "vehicle/DriftSystem.h"

#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace fw::game {

void DriftSystem::Reflect(TypeBuilder<DriftSystem>& t) {
  t.Field("wallRunner", &DriftSystem::wallRunner);
  t.Field("angle", &DriftSystem::angle);
}

}  // namespace fw::game
