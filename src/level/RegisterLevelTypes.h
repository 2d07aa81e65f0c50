#pragma once
// Registers the level folder's component types with the type registry.

namespace fw::game {

void RegisterLevelTypes();

}  // namespace fw::game
