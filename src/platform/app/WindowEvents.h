#pragma once
// The window's events that are the application's focus and pause (core/ApplicationEvents.h):
// the keyboard focus gained or lost, the window minimised and brought back, and a phone's
// application sent to the background and back. WireCore hands every SDL event here.

union SDL_Event;

namespace fw {

/// Reports the focus or pause change an SDL event stands for; other events change nothing,
/// and so does every event while a replay plays (it reproduces the recorded run, and the
/// window's focus is not in the recording).
void HandleWindowEvent(const SDL_Event& event);

}  // namespace fw
