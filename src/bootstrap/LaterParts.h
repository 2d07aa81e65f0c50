#pragma once
// Where the profile and the platform manager reach modules that are not written yet: the
// resource loader, the car-selection menu, the language table, the quality settings, the
// level's shared state and the input devices. Each hook is empty (or null) until its module
// exists and fills it in at start; the code that calls a hook skips it when it is empty, just
// as it skips an object that is absent from the scene. When a module lands, its owner
// replaces the hook by a direct call and deletes it here.

#include <functional>
#include <string>

namespace fw {
class Behaviour;
class GameObject;
class Transform;
}  // namespace fw

namespace fw::game {

class DeveloperInput;

namespace LaterParts {

// ---- content: resources and cloning ----

/// Loads the template object at a resource path ("MENU/Leafe_Menu"); null when there is none.
inline std::function<GameObject*(const std::string& path)> loadResource;
/// Clones an object (its whole tree) as a child of `parent` (null: at the root), running the
/// clone's creation and enable inside the call; null when it could not.
inline std::function<GameObject*(GameObject& original, Transform* parent)> instantiate;

// ---- menus: the car-selection manager MenuUiManager, held as PlayerPrefsHelper.managerUI ----

/// The shown car changed while the car-selection screen may be up: when it is, lay the
/// screen out for the car's lock state again.
inline std::function<void(Behaviour& managerUI)> refreshLockState;
/// The store changed under the menu: quality settings' StartSettings() when they are set,
/// CarReset(), RefreshGold(), and the dust-effect trigger deactivated when it is set.
inline std::function<void(Behaviour& managerUI)> refreshCarGoldAndSettings;
/// Shows the gold balance again (RefreshGold()).
inline std::function<void(Behaviour& managerUI)> refreshGold;

// ---- localization ----

/// When the language table has a live instance: its RefreshLanguage() and Language(), then
/// UpdateLanguageOnLoad() of `language` (PlatformManager.language). Otherwise nothing.
inline std::function<void(Behaviour& language)> reapplyLanguage;

// ---- settings and level ----

/// The quality settings' global show-frame-rate flag, until they own it.
inline bool isShowFPS = false;
/// The running level's frame-rate counter object, or null when no level runs.
inline std::function<GameObject*()> levelFpsCounter;

// ---- input ----

/// The keyboard and gamepad as the developer combinations read them; null until the input
/// devices are wired.
inline DeveloperInput* developerInput = nullptr;

// ---- build switches ----

/// The run-time switch that makes the game believe it runs on a phone (off on the desktop).
inline bool runningOnMobile = false;

}  // namespace LaterParts
}  // namespace fw::game
