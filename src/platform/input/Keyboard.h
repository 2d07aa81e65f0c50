#pragma once
// The keyboard: keys held, pressed this frame and released this frame.

#include "platform/input/ButtonLatch.h"
#include "platform/input/DeviceState.h"
#include "platform/input/InputDevice.h"

namespace fw {

class Keyboard final : public InputDevice {
 public:
  Keyboard(InputSystem& system, int id);

  bool IsPressed(Key key) const;
  bool WasPressedThisFrame(Key key) const;
  bool WasReleasedThisFrame(Key key) const;
  bool AnyKeyIsPressed() const { return current_.held.any(); }
  bool AnyKeyWasPressedThisFrame() const { return (current_.held & ~previous_.held).any(); }

  /// Feeding (SDL or a script): a key goes down or up from the next frame on.
  void SetKey(Key key, bool down);
  void ReleaseAll() { pending_.ReleaseAll(); }

  const KeyboardState& state() const { return current_; }

 private:
  friend class InputSystem;
  void Commit();
  void Apply(const KeyboardState& state);
  void ResetState() override;

  ButtonLatch<kKeyCount> pending_;
  KeyboardState previous_, current_;
};

}  // namespace fw
