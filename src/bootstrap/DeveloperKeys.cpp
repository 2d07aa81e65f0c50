#include "bootstrap/DeveloperKeys.h"

namespace fw::game {

bool CombinationMade(const DeveloperCombination& c, const DeveloperInput& input) {
  const bool keyboard = input.KeyPressedThisFrame(c.key) && input.KeyHeld(c.heldKeys[0]) &&
                        input.KeyHeld(c.heldKeys[1]);
  if (keyboard) return true;
  constexpr GamepadButton kAlwaysHeld[] = {GamepadButton::LeftShoulder,
                                           GamepadButton::RightShoulder, GamepadButton::LeftTrigger,
                                           GamepadButton::RightTrigger};
  if (!input.ButtonPressedThisFrame(c.button)) return false;
  for (GamepadButton b : c.heldButtons) {
    if (!input.ButtonHeld(b)) return false;
  }
  for (GamepadButton b : kAlwaysHeld) {
    if (!input.ButtonHeld(b)) return false;
  }
  return true;
}

}  // namespace fw::game
