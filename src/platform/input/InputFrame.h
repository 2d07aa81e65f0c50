#pragma once
// Everything the game can read from the devices in one frame, in one value: what a replay
// stores per frame and what playing it back hands to the devices.

#include <string>
#include <vector>

#include "platform/input/DeviceState.h"

namespace fw {

struct GamepadFrame {
  int slot = 0;
  GamepadKind kind = GamepadKind::Other;
  std::string name;
  GamepadState state;
  bool operator==(const GamepadFrame&) const = default;
};

struct InputFrame {
  /// Real seconds since the previous frame; the input clock ("Hold" timing) advances by it.
  double dt = 0.0;
  bool keyboardPresent = true;
  bool mousePresent = true;
  bool touchscreenPresent = false;
  KeyboardState keyboard;
  MouseState mouse;
  TouchscreenState touchscreen;
  std::vector<GamepadFrame> gamepads;  ///< the connected pads, by slot
  int currentGamepad = -1;             ///< slot of the current pad, −1 for none
  bool operator==(const InputFrame&) const = default;
};

}  // namespace fw
