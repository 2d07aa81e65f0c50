#pragma once
// Where the profile and the platform manager reach menu modules that are not written yet: the
// car-selection screen and the language table. Each hook is empty until its module exists and
// fills it in at start; the code that calls a hook skips it when it is empty, just as it skips
// an object that is absent from the scene. When a module lands, its owner replaces the hook
// by a direct call and deletes it here.

#include <functional>

namespace fw {
class Behaviour;
}  // namespace fw

namespace fw::game {

namespace MenuHooks {

// ---- the car-selection manager MenuUiManager, held as PlayerPrefsHelper.managerUI ----

/// The shown car changed while the car-selection screen may be up: when it is, lay the
/// screen out for the car's lock state again.
inline std::function<void(Behaviour& managerUI)> refreshLockState;
/// The store changed under the menu: quality settings' StartSettings() when they are set,
/// CarReset(), RefreshGold(), and the dust-effect trigger deactivated when it is set.
inline std::function<void(Behaviour& managerUI)> refreshCarGoldAndSettings;
/// Shows the gold balance again (RefreshGold()).
inline std::function<void(Behaviour& managerUI)> refreshGold;

// ---- the language table ----

/// When the language table has a live instance: its RefreshLanguage() and Language(), then
/// UpdateLanguageOnLoad() of `language` (PlatformManager.language). Otherwise nothing.
inline std::function<void(Behaviour& language)> reapplyLanguage;

/// Empties every hook (ResetGameStatics, for test worlds).
inline void ResetStatics() {
  refreshLockState = nullptr;
  refreshCarGoldAndSettings = nullptr;
  refreshGold = nullptr;
  reapplyLanguage = nullptr;
}

}  // namespace MenuHooks
}  // namespace fw::game
