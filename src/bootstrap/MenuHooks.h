#pragma once
// Where the platform manager reaches a menu module that is not written yet: the language
// table. The hook is empty until its module exists and fills it in at start; the code that
// calls it skips it when it is empty, just as it skips an object that is absent from the scene.
// When the module lands, its owner replaces the hook by a direct call and deletes it here. (The
// car-selection screen is reached through its base, CarScreen.)

#include <functional>

namespace fw {
class Behaviour;
}  // namespace fw

namespace fw::game {

namespace MenuHooks {

// ---- the language table ----

/// When the language table has a live instance: its RefreshLanguage() and Language(), then
/// UpdateLanguageOnLoad() of `language` (PlatformManager.language). Otherwise nothing.
inline std::function<void(Behaviour& language)> reapplyLanguage;

/// Empties every hook (ResetGameStatics, for test worlds).
inline void ResetStatics() {
  reapplyLanguage = nullptr;
}

}  // namespace MenuHooks
}  // namespace fw::game
