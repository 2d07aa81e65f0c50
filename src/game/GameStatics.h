#pragma once
// The game's static state, reset in one place.
//
// Every game class that keeps state in a static (a live instance, a setting, a hook, a cache
// that code writes into) has one reset beside its statics that puts all of them back to their
// start values, and ResetGameStatics calls each of those resets. A new static goes into its
// class's reset; a class with its first static adds its reset here. GameTestWorld runs this
// when a test world starts and when it ends; the engine's statics are TestWorld's own.

namespace fw::game {

void ResetGameStatics();

}  // namespace fw::game
