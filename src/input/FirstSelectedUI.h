#pragma once
// Keeps a focused element on a menu panel for the keyboard and the gamepad: the panel's
// first button takes the focus when the panel opens, the focus comes back to the last
// focused button when a mouse click on empty space took it away, and a button the pointer
// enters takes the focus with the hover sound. The shared flag buttonWasPressed tells the
// hover logic that a button has been pressed and the panel is on its way out.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioSource;
class GameObject;
template <class T>
class TypeBuilder;
namespace ui {
class Button;
}
}  // namespace fw

namespace fw::game {

class FirstSelectedUI : public Behaviour {
 public:
  Ref<GameObject> firstSelected;
  Ref<GameObject> lastSelected;
  Ref<GameObject> soundIsPlayed;
  bool isActive = false;
  Ref<AudioSource> ui_Sound;
  std::vector<Ref<ui::Button>> buttonsList;
  /// Real time before which the hover sound does not play again.
  float lastTimeSoundPlayed = 0.0f;
  /// A button of some panel has been pressed (shared by every panel).
  static inline bool buttonWasPressed = false;
  /// Puts the statics above back to their start values (ResetGameStatics, for test worlds).
  static void ResetStatics() { buttonWasPressed = false; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// The pointer entered a button: it takes the focus, and the hover sound plays.
  void PointerEvent(GameObject* button);
  /// The same for the level strip, whose buttons keep the focus where it is.
  void PointerEventLevels(GameObject* button);
  /// No focus, and the panel's buttons stop taking it.
  void ClearFocus();

  static void Reflect(TypeBuilder<FirstSelectedUI>& t);

 private:
  void HoverSound();
};

}  // namespace fw::game
