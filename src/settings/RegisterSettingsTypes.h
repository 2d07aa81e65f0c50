#pragma once
// Registers the settings folder's component types with the type registry.

namespace fw::game {

void RegisterSettingsTypes();

}  // namespace fw::game
