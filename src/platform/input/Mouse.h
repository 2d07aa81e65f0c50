#pragma once
// The mouse: position, movement and wheel this frame, and its buttons. Positions are pixels
// from the bottom-left corner of the window with +y up, like every screen position in the game.

#include "platform/input/ButtonLatch.h"
#include "platform/input/DeviceState.h"
#include "platform/input/InputDevice.h"

namespace fw {

class Mouse final : public InputDevice {
 public:
  Mouse(InputSystem& system, int id);

  Vector2 position() const { return current_.position; }
  Vector2 delta() const { return current_.delta; }
  Vector2 scroll() const { return current_.scroll; }
  bool IsPressed(MouseButton button) const;
  bool WasPressedThisFrame(MouseButton button) const;
  bool WasReleasedThisFrame(MouseButton button) const;

  /// Feeding (SDL or a script), from the next frame on. Movement and wheel add up until then.
  void SetPosition(Vector2 position);
  void AddDelta(Vector2 delta);
  /// Moves the pointer and counts the movement, as a real mouse does.
  void MoveBy(Vector2 delta);
  void AddScroll(Vector2 notches);
  void SetButton(MouseButton button, bool down);
  void ReleaseAll() { buttons_.ReleaseAll(); }

  const MouseState& state() const { return current_; }

 private:
  friend class InputSystem;
  void Commit();
  void Apply(const MouseState& state);
  void ResetState() override;

  MouseState pending_;
  ButtonLatch<kMouseButtonCount> buttons_;
  MouseState previous_, current_;
};

}  // namespace fw
