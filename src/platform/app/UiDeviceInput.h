#pragma once
// What the interface reads from the input devices each frame (the event system's input in a
// running game): the mouse, every touch, the arrows and WASD, the d-pad and left stick to
// move the focus, Enter, Space and the pad's south button to submit, Escape and the east
// button to cancel. Tests that drive menus with the devices install it themselves
// (ui::SetUiInputProvider).

#include "platform/ui/UiInput.h"

namespace fw {

ui::UiInput ReadUiInputFromDevices();

}  // namespace fw
