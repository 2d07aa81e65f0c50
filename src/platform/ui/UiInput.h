#pragma once
// What the interface reads from the devices each frame: the mouse, the touches, and the
// navigation controls (arrows, d-pad and stick as one move axis; submit and cancel). The
// application fills it from the input module; tests hand the event system one directly.
// Positions are screen pixels, origin at the bottom-left, y up.

#include <functional>
#include <vector>

#include "platform/math/Vector2.h"

namespace fw::ui {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct UiTouch {
  int fingerId = 0;
  Vector2 position;
  TouchPhase phase = TouchPhase::Began;
};

struct UiInput {
  bool mousePresent = false;
  Vector2 mousePosition;
  bool mouseDown = false;  ///< left button pressed this frame
  bool mouseUp = false;    ///< left button released this frame
  Vector2 scrollDelta;     ///< wheel this frame (y up away from the player)
  std::vector<UiTouch> touches;
  /// Navigation: x right, y up, each in [-1, 1].
  Vector2 move;
  bool submit = false;  ///< pressed this frame
  bool cancel = false;
};

using UiInputProvider = std::function<UiInput()>;
/// Where the event system reads its input every frame (none: no input).
void SetUiInputProvider(UiInputProvider provider);
UiInput CurrentUiInput();

}  // namespace fw::ui
