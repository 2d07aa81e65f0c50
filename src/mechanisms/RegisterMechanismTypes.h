#pragma once
// Registers the mechanisms folder's component types with the type registry: the event
// trigger and its timers, and the level's moving parts.

namespace fw::game {

void RegisterMechanismTypes();

}  // namespace fw::game
