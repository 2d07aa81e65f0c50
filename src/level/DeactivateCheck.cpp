/*
 * Gives the marker an empty Reflect, since it has no fields to register.
 */
#include "level/DeactivateCheck.h"

#include "platform/core/Reflection.h"

namespace fw::game {

void DeactivateCheck::Reflect(TypeBuilder<DeactivateCheck>&) {}

}  // namespace fw::game
