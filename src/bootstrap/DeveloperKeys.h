#pragma once
// The developer combinations: three hidden ways to reset the profile, add gold and open every
// level, on the keyboard and on a gamepad. Each combination is one key pressed in this frame
// while two others are held, or one face button pressed in this frame while the two other
// face buttons of the combination, both shoulder buttons and both triggers are held; either
// form makes it. No combination uses the south button, the one that confirms in menus.
//
//   Reset   Left Ctrl + Left Shift, press F9    West + East held, press North
//   Gold    Left Ctrl + Left Shift, press F10   North + West held, press East
//   Unlock  Left Ctrl + Left Shift, press F11   North + East held, press West

#include "platform/input/DeviceControls.h"
#include "platform/input/Key.h"

namespace fw::game {

/// What the combinations read: the keyboard and the gamepad of this frame.
class DeveloperInput {
 public:
  virtual ~DeveloperInput() = default;
  virtual bool KeyPressedThisFrame(Key key) const = 0;
  virtual bool KeyHeld(Key key) const = 0;
  virtual bool ButtonPressedThisFrame(GamepadButton button) const = 0;
  /// Triggers count as held from half travel.
  virtual bool ButtonHeld(GamepadButton button) const = 0;
};

struct DeveloperCombination {
  Key key;
  Key heldKeys[2];
  GamepadButton button;
  GamepadButton heldButtons[2];
};

namespace DeveloperCombinations {
inline constexpr DeveloperCombination kReset{Key::F9,
                                             {Key::LeftCtrl, Key::LeftShift},
                                             GamepadButton::North,
                                             {GamepadButton::West, GamepadButton::East}};
inline constexpr DeveloperCombination kGold{Key::F10,
                                            {Key::LeftCtrl, Key::LeftShift},
                                            GamepadButton::East,
                                            {GamepadButton::North, GamepadButton::West}};
inline constexpr DeveloperCombination kUnlock{Key::F11,
                                              {Key::LeftCtrl, Key::LeftShift},
                                              GamepadButton::West,
                                              {GamepadButton::North, GamepadButton::East}};
}  // namespace DeveloperCombinations

/// True when the combination is made in this frame, in either form.
bool CombinationMade(const DeveloperCombination& combination, const DeveloperInput& input);

/// The keyboard and the current gamepad of the input system, as the combinations read them
/// (a device that is not there reads as untouched).
const DeveloperInput& InputDevices();

}  // namespace fw::game
