/*
 * Keeps the keyboard as three layers: SetKey feeds a latch, Commit moves its result into the
 * current state, and the former current state becomes the previous one. Presses and releases are
 * the difference between the last two, so Commit or Apply must run once per frame.
 */
#include "platform/input/Keyboard.h"

namespace fw {
namespace {
size_t Index(Key key) {
  return static_cast<size_t>(key);
}
bool Valid(Key key) {
  return key != Key::None && Index(key) < kKeyCount;
}
}  // namespace

Keyboard::Keyboard(InputSystem& system, int id)
    : InputDevice(system, DeviceLayout::Keyboard, id, "Keyboard") {}

bool Keyboard::IsPressed(Key key) const {
  return Valid(key) && HeldIn(current_.held, Index(key));
}
bool Keyboard::WasPressedThisFrame(Key key) const {
  return Valid(key) && WentDown(current_.held, previous_.held, Index(key));
}
bool Keyboard::WasReleasedThisFrame(Key key) const {
  return Valid(key) && WentUp(current_.held, previous_.held, Index(key));
}

void Keyboard::SetKey(Key key, bool down) {
  if (enabled() && Valid(key)) pending_.Set(Index(key), down);
}

void Keyboard::Commit() {
  previous_ = current_;
  current_.held = pending_.Commit();
}

void Keyboard::Apply(const KeyboardState& state) {
  previous_ = current_;
  current_ = enabled() ? state : KeyboardState{};
  // A recorded state could mark None as held, which would make AnyKeyIsPressed true.
  current_.held.reset(Index(Key::None));
  // Drops live input fed during the replay.
  pending_.ReleaseAll();
}

void Keyboard::ResetState() {
  pending_.ReleaseAll();
  previous_ = current_ = {};
}

}  // namespace fw
