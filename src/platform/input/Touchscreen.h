#pragma once
// The touch screen: every finger on it with its phase (began, moved, stationary, ended,
// cancelled), position, movement this frame and where it came down, and the primary touch
// (the one that began while no other finger was down; it stays primary until it lifts).
//
// A touch is listed from the frame it began through the frame it ended or was cancelled. A
// finger that comes down and lifts between two frames still shows as began for one frame and
// ended the next, so a quick tap is never lost.

#include <vector>

#include "platform/input/DeviceState.h"
#include "platform/input/InputDevice.h"

namespace fw {

class Touchscreen final : public InputDevice {
 public:
  static constexpr int kMaxTouches = 10;
  /// Touch ids of a run stay below this (no run comes near it); a replay naming a higher one
  /// is damaged.
  static constexpr int kMaxTouchId = 1 << 30;

  Touchscreen(InputSystem& system, int id);

  const std::vector<Touch>& touches() const { return current_.touches; }
  /// The touch with this id this frame, or null.
  const Touch* FindTouch(int touchId) const;
  /// The primary touch; a touch with phase None and id 0 when there is none.
  Touch primaryTouch() const;
  bool primaryTouchWasPressedThisFrame() const;
  /// Fingers on the screen this frame (began, moved or stationary).
  int pressedTouchCount() const;

  /// Feeding (SDL or a script), from the next frame on. BeginTouch returns the new touch's
  /// id, or 0 when ten fingers are already down (or the run has used up its ids). Unknown ids
  /// are ignored.
  int BeginTouch(Vector2 position);
  void MoveTouch(int touchId, Vector2 position);
  void EndTouch(int touchId);
  void CancelTouch(int touchId);
  void CancelAllTouches();

  const TouchscreenState& state() const { return current_; }

 private:
  friend class InputSystem;
  struct Pending {
    int touchId = 0;
    int finger = 0;
    Vector2 position, startPosition, lastFramePosition;
    bool isNew = true;
    TouchPhase endAs = TouchPhase::None;    ///< ends (or is cancelled) in the coming frame
    TouchPhase endNext = TouchPhase::None;  ///< a touch that began and ended between frames
  };
  void Commit();
  void Apply(const TouchscreenState& state);
  void ResetState() override;
  void End(int touchId, TouchPhase phase);
  Pending* FindPending(int touchId);

  std::vector<Pending> pending_;
  int pendingPrimary_ = 0;
  int nextTouchId_ = 1;
  TouchscreenState current_;
};

}  // namespace fw
