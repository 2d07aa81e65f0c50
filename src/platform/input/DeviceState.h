#pragma once
// What each device reads as during one frame. The game sees one of these per device per
// frame; "pressed this frame" is the difference between two frames in a row. Replays store
// exactly these states, so playing them back gives the game the same input.

#include <array>
#include <bitset>
#include <vector>

#include "platform/input/DeviceControls.h"
#include "platform/input/Key.h"
#include "platform/math/Vector2.h"

namespace fw {

struct KeyboardState {
  std::bitset<kKeyCount> held;
  bool operator==(const KeyboardState&) const = default;
};

/// Screen positions are in pixels from the bottom-left corner of the window, +y up.
struct MouseState {
  Vector2 position;
  Vector2 delta;   ///< movement this frame, in pixels (also while the cursor is locked)
  Vector2 scroll;  ///< wheel this frame, in notches (+y away from the player)
  std::bitset<kMouseButtonCount> buttons;
  bool operator==(const MouseState&) const = default;
};

struct GamepadState {
  std::bitset<kGamepadButtonCount> buttons;
  std::array<float, kGamepadAxisCount> axes{};
  bool operator==(const GamepadState&) const = default;
};

struct Touch {
  int touchId = 0;  ///< unique for every contact of the run, from 1; 0 means no touch
  int finger = 0;   ///< 0 for the first finger down, 1 for a second one at the same time, ...
  TouchPhase phase = TouchPhase::None;
  Vector2 position;       ///< pixels, like the mouse
  Vector2 delta;          ///< movement this frame
  Vector2 startPosition;  ///< where the finger came down
  /// The finger is on the screen (the touch began, moved or stayed this frame).
  bool pressed() const {
    return phase == TouchPhase::Began || phase == TouchPhase::Moved ||
           phase == TouchPhase::Stationary;
  }
  bool operator==(const Touch&) const = default;
};

struct TouchscreenState {
  /// The touches of this frame in the order they began, including those that ended or were
  /// cancelled this frame (they are gone the frame after).
  std::vector<Touch> touches;
  int primaryTouchId = 0;  ///< the touch that began while no other finger was down
  bool operator==(const TouchscreenState&) const = default;
};

}  // namespace fw
