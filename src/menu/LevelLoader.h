#pragma once
// The start-up scene's loader (build number 0, the game's first scene). It publishes the
// list of scenes that can be opened by number, wakes the platform manager for a player who
// is not on the direct first-level path, and opens the first real scene before its own first
// frame: reference 0 (level 1) for a stored "wft" of 1, reference 1 (the menu) otherwise.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class LevelLoader : public Behaviour {
 public:
  /// The content folder the game reads from, set on creation.
  static inline std::string dataPath;
  /// Set when the menu's loading screen runs its shader warm-up (the first visit).
  static inline bool firstLevelShaderFix = false;
  /// The scenes that can be opened by number, by scene name, as the scene gives them.
  std::vector<std::string> scenes;
  /// `scenes`, published on creation for the rest of the game.
  static inline std::vector<std::string> scene;
  /// The object that carries the platform manager; inactive in the scene.
  Ref<GameObject> platformManager;
  /// 0: a normal start. Otherwise the reference the loader opens directly; nothing in the
  /// game sets it.
  static inline int sceneToReload = 0;

  static void ResetStatics();

  void OnCreate() override;
  void OnStart() override;

  /// Opens scene reference `number` of the published list; false (logged) for a number the
  /// list does not hold.
  static bool LoadScene(int number);

  static void Reflect(TypeBuilder<LevelLoader>& t);
};

}  // namespace fw::game
