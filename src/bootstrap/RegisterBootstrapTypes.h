#pragma once
// Registers the bootstrap folder's component types with the type registry.

namespace fw::game {

void RegisterBootstrapTypes();

}  // namespace fw::game
