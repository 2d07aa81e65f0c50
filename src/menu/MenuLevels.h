#pragma once
// The level strip's scroll view: 50 level buttons in a row. It opens on the level played or
// unlocked last ("ls") and scrolls there fast, then keeps following the keyboard or gamepad
// selection; a drag or the wheel lets the player roam freely until an arrow key or a stick
// brings the following back. A click selects an open level, a double click (within 0.25 s)
// starts it; Enter, Space or the pad's A start the selected one. Starting flies the camera
// towards the race, fades to black and the sound away, and opens the level two seconds later.
//
// The buttons take no pointer events of their own (the view behind them does, for the drag):
// the strip finds the button under the pointer itself, by its "LvlSelect" tag.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Curve.h"
#include "platform/math/Vector2.h"

namespace fw {
class AudioSource;
class Camera;
class GameObject;
template <class T>
class TypeBuilder;
namespace ui {
class Image;
class RectTransform;
class ScrollRect;
}  // namespace ui
}  // namespace fw

namespace fw::game {

class FromCarToLevels;
class LevelUnlockStatus;
class MenuLevelSelectButtons;
class TrackButtonsGamepad;

class MenuLevels : public Behaviour {
 public:
  /// The content's horizontal position stays within [kLeftBound, 0]: level 1 centred at 0,
  /// level 50 at the left bound.
  static constexpr float kLeftBound = -24940.0f;
  static constexpr float kButtonSpacing = 509.0f;
  static constexpr float kStartSpeed = 3000.0f;
  /// A pointer that moved this many pixels or more since its press was a drag.
  static constexpr float kClickDistance = 50.0f;
  static constexpr float kDoubleClickSeconds = 0.25f;

  Ref<ui::ScrollRect> scrollRect;
  Ref<ui::RectTransform> contentPanel;
  float offset = 0.0f;
  bool isActive = false;
  Ref<FromCarToLevels> cameraFly;
  int sceneIndex = 0;
  Ref<GameObject> lastSelected;
  Ref<AudioSource> ui_Sound;
  std::vector<Ref<TrackButtonsGamepad>> gamepadScript;
  float maxLeftSide = 8.0f;
  float maxRightSide = 8.0f;
  Ref<GameObject> lvl1;
  Ref<Camera> camera;
  Vector2 lastMousePos;
  Ref<GameObject> level;
  bool isTochedScroll = false;
  Curve scrollSpeedCurve;
  bool isStartSpeed = false;
  int startSelectedNumber = 0;
  Ref<GameObject> fadeIN;
  float soundFade = 0.0f;
  bool fadeSound = false;
  float doubleClickTimer = -1.0f;
  bool doubleClick = false;
  Ref<MenuLevelSelectButtons> menuLevelSelectButtons;
  Ref<ui::Image> leftArrow;
  Ref<ui::Image> rightArrow;
  bool nextLevelUnlocked = false;

  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

  void StartGame();
  void ClearFocus();
  void ActivateScroll() { isActive = true; }

  static void Reflect(TypeBuilder<MenuLevels>& t);

 private:
  void SoundFade();
  void PointerHandling();
  void TouchHandling();
  void SelectObject();
  void ScrollReposition();
  void WakeUpKeys();
  void ScreenBorder();
  /// The open level button under a screen point, when the strip is what the pointer meets.
  GameObject* LevelButtonAt(Vector2 screenPoint) const;
  void Select(GameObject* button);
  Routine StartRoutineLevel();
};

}  // namespace fw::game
