#pragma once
// Whether the display may dim and sleep while the game runs. A game driven by a gamepad gets
// no mouse or keyboard events for minutes on end, so the desktop would blank the screen in
// the middle of a level unless the game asks it not to.
//
// The wish is kept even while no window is open: it is applied when the video system starts,
// and a headless run only records it.

namespace fw::ScreenSleep {

/// True keeps the display awake (never sleep); false leaves it to the system's setting.
void SetNeverSleep(bool neverSleep);
bool neverSleep();

}  // namespace fw::ScreenSleep
