#pragma once
// Registers the language folder's components with the type registry.

namespace fw::game {

void RegisterLangTypes();

}  // namespace fw::game
