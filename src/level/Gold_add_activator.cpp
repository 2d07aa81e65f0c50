/*
 * Registers the gold_Ad reference by name for reflection; it has no other behaviour.
 */
#include "level/Gold_add_activator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void Gold_add_activator::Reflect(TypeBuilder<Gold_add_activator>& t) {
  t.Field("gold_Ad", &Gold_add_activator::gold_Ad);
}

}  // namespace fw::game
