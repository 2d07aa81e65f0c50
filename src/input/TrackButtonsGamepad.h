#pragma once
// A gamepad button (and its keyboard twin) that presses an interface button: the pause
// button answers to the pad's Start, Escape and P, the resume button likewise, so the same
// key opens and closes the pause menu. The actions are the button's own (its own CarInputs)
// and are on only while the button is shown, so one press gives at most one click.

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class InputAction;
template <class T>
class TypeBuilder;
namespace ui {
class Button;
}
}  // namespace fw

namespace fw::game {

class CarInputs;

/// Which gamepad button presses the interface button (and which keys do the same).
enum class GamepadKeys : int { A, B, X, Rb, Lb, Start };

class TrackButtonsGamepad : public Behaviour {
 public:
  GamepadKeys buttonGet = GamepadKeys::A;
  /// The interface button pressed (the one on this object when left empty).
  Ref<ui::Button> button;
  std::unique_ptr<CarInputs> carInputs;
  /// Game time of the last click.
  float timeIntervval = -1.0f;

  TrackButtonsGamepad();
  ~TrackButtonsGamepad() override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Subscribes the press to the actions of buttonGet and enables them.
  void StartLogic();
  /// Clicks the button, unless it was clicked less than 0.2 s of game time ago while the game
  /// runs (time stands still while paused, so there every press counts).
  void PressButton();
  /// Hides this object.
  void Disable();
  /// Switches the actions off.
  void DisableInput();

  /// The gamepad action and the keyboard actions of a choice (keyboard ones may be none).
  static std::pair<InputAction*, std::vector<InputAction*>> ActionsOf(CarInputs& inputs,
                                                                      GamepadKeys keys);

  static void Reflect(TypeBuilder<TrackButtonsGamepad>& t);

 private:
  struct Subscription {
    InputAction* action;
    int handle;
    bool keyboard;
  };
  std::vector<Subscription> subscriptions_;
};

}  // namespace fw::game
