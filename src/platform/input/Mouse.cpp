/*
 * Gathers pointer position, movement, wheel and buttons in pending state, and hands them over once
 * per frame through Commit, or replaces them with a recorded state through Apply. Buttons go
 * through a latch of their own and are merged in at Commit. Press and release come from comparing
 * the current with the previous state.
 */
#include "platform/input/Mouse.h"

#include <cmath>

namespace fw {
namespace {
size_t Index(MouseButton b) {
  return static_cast<size_t>(b);
}
bool Valid(MouseButton b) {
  return Index(b) < kMouseButtonCount;
}
bool Finite(Vector2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}
}  // namespace

Mouse::Mouse(InputSystem& system, int id) : InputDevice(system, DeviceLayout::Mouse, id, "Mouse") {}

bool Mouse::IsPressed(MouseButton b) const {
  return HeldIn(current_.buttons, Index(b));
}
bool Mouse::WasPressedThisFrame(MouseButton b) const {
  return WentDown(current_.buttons, previous_.buttons, Index(b));
}
bool Mouse::WasReleasedThisFrame(MouseButton b) const {
  return WentUp(current_.buttons, previous_.buttons, Index(b));
}

void Mouse::SetPosition(Vector2 position) {
  if (enabled() && Finite(position)) pending_.position = position;
}

void Mouse::AddDelta(Vector2 delta) {
  // Adds up within a frame: moves of 3 and 4 reach the game as 7. One NaN or infinity would spoil
  // the sum, hence the check.
  if (enabled() && Finite(delta)) pending_.delta += delta;
}

void Mouse::MoveBy(Vector2 delta) {
  if (!enabled() || !Finite(delta)) return;
  pending_.position += delta;
  pending_.delta += delta;
}

void Mouse::AddScroll(Vector2 notches) {
  if (enabled() && Finite(notches)) pending_.scroll += notches;
}

void Mouse::SetButton(MouseButton button, bool down) {
  if (enabled() && Valid(button)) buttons_.Set(Index(button), down);
}

void Mouse::Commit() {
  previous_ = current_;
  current_ = pending_;
  current_.buttons = buttons_.Commit();
  // Movement and wheel belong to one frame and start again from zero, while the position carries
  // over.
  pending_.delta = {};
  pending_.scroll = {};
}

void Mouse::Apply(const MouseState& state) {
  previous_ = current_;
  current_ = enabled() ? state : MouseState{};
  pending_ = {};
  // Live input resumes from the replayed position, so the pointer does not jump to the origin.
  pending_.position = current_.position;
  buttons_.ReleaseAll();
}

void Mouse::ResetState() {
  buttons_.ReleaseAll();
  pending_ = previous_ = current_ = {};
}

}  // namespace fw
