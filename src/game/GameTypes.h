#pragma once
// Everything the game registers before its first scene: the engine's and the game's component
// types, and the game's layer names. Tests call it from their fixtures too.

namespace fw::game {

/// Safe to call more than once.
void RegisterGameTypes();

}  // namespace fw::game
