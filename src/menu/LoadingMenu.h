#pragma once
// The menu's loading screen and entrance. On the first visit of a run it covers the view
// while it draws every material of three warm-up lists once (one a frame, so each shader is
// compiled before the menu is seen), then plays the long entrance: the camera's intro, the
// big plane and the hawk. Every later visit (back from a level) skips the warm-up and plays
// the short entrance: the camera glides in from its alternative start, the main menu comes in
// 1.5 s later and the plane's sound starts 3 s after that. The loading screen's object goes
// at the end of either.
//
// It waits while the time scale is 0, so the menu is not shown under something that froze
// the game.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {
class Animator;
class Camera;
class GameObject;
class Material;
class MeshRenderer;
template <class T>
class TypeBuilder;
namespace ui {
class Text;
}
}  // namespace fw

namespace fw::game {

class FromCarToLevels;

class LoadingMenu : public Behaviour {
 public:
  Ref<GameObject> fadeIN;
  Ref<GameObject> fadeOUT;
  Ref<GameObject> loadingScreen;
  Ref<GameObject> menu;
  Ref<Animator> mainCameraANI;
  /// A prop with a sound that starts when the entrance ends.
  Ref<GameObject> plane;
  Ref<Animator> mainMenuAnimator;
  Ref<FromCarToLevels> cameraMove;
  Ref<GameObject> bigPlane;
  Ref<GameObject> hawk;
  static inline bool stopLoadingScreen = false;
  static inline bool isFirstTimeGameRun = true;
  /// The warm-up lists (made by the scene's code: materials are not scene-file values).
  std::vector<std::shared_ptr<Material>> Shaders;
  std::vector<std::shared_ptr<Material>> Shaders2;
  std::vector<std::shared_ptr<Material>> Shaders3;
  Ref<MeshRenderer> cube;
  Ref<MeshRenderer> cube2;
  Ref<MeshRenderer> cube3;
  Ref<Camera> _camera;
  Ref<GameObject> loadingTextBlock;
  Ref<ui::Text> errorLabel;
  bool loaded1 = false;
  bool loaded2 = false;

  static void ResetStatics();

  void OnEnable() override;

  void LoadMenu();
  void ShowScreenError(const std::string& message);
  Routine ConsoleLoading();

  static void Reflect(TypeBuilder<LoadingMenu>& t);

 private:
  Routine WarmUp1();
  Routine WarmUp2();
  Routine WarmUp3();
  Routine ShortEntrance();
  void PlaneSound(bool on);
};

}  // namespace fw::game
