#pragma once

namespace fw::game {

/// Registers the menu's component types with the type registry.
void RegisterMenuTypes();
/// Puts the menu's statics back to their start values (ResetGameStatics, for test worlds).
void ResetMenuStatics();

}  // namespace fw::game
