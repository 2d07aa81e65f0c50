#pragma once
// Registers the input folder's components with the type registry.

namespace fw::game {

void RegisterInputTypes();

}  // namespace fw::game
