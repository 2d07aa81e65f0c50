#pragma once
// Registers the game audio folder's component types with the type registry.

namespace fw::game {

void RegisterGameAudioTypes();

}  // namespace fw::game
