/*
 * Answers whether a developer combination was made in this frame. CombinationMade asks a
 * DeveloperInput, and InputDevices supplies the one that looks up the current keyboard or gamepad
 * at each query, so no device pointer is kept between calls.
 */
#include "bootstrap/DeveloperKeys.h"

#include "platform/input/InputSystem.h"

namespace fw::game {
namespace {

class DevicesInput final : public DeveloperInput {
 public:
  bool KeyPressedThisFrame(Key key) const override {
    const Keyboard* keyboard = InputSystem::Main().keyboard();
    return keyboard && keyboard->WasPressedThisFrame(key);
  }
  bool KeyHeld(Key key) const override {
    const Keyboard* keyboard = InputSystem::Main().keyboard();
    return keyboard && keyboard->IsPressed(key);
  }
  bool ButtonPressedThisFrame(GamepadButton button) const override {
    const Gamepad* pad = InputSystem::Main().gamepad();
    return pad && pad->WasPressedThisFrame(button);
  }
  bool ButtonHeld(GamepadButton button) const override {
    const Gamepad* pad = InputSystem::Main().gamepad();
    return pad && pad->IsPressed(button);
  }
};

}  // namespace

const DeveloperInput& InputDevices() {
  static const DevicesInput devices;
  return devices;
}

bool CombinationMade(const DeveloperCombination& c, const DeveloperInput& input) {
  // Only the main key must go down in this frame; the other two may have been down for longer.
  // Keeping all three held therefore does not repeat the combination on later frames.
  const bool keyboard = input.KeyPressedThisFrame(c.key) && input.KeyHeld(c.heldKeys[0]) &&
                        input.KeyHeld(c.heldKeys[1]);
  if (keyboard) return true;
  constexpr GamepadButton kAlwaysHeld[] = {GamepadButton::LeftShoulder,
                                           GamepadButton::RightShoulder, GamepadButton::LeftTrigger,
                                           GamepadButton::RightTrigger};
  // For kGold, East must go down now while North, West, both shoulders and both triggers are held.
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
