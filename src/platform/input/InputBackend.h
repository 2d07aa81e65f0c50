#pragma once
// What the input system asks of the layer that talks to the hardware: motors, the cursor, and
// a fresh report of what is connected when live input takes over again after a replay.
// Headless runs and tests have none; the requests are then only remembered.

#include "platform/input/DeviceControls.h"

namespace fw {

class Gamepad;
class InputSystem;

class InputBackend {
 public:
  virtual ~InputBackend() = default;
  /// The pad's motor speeds changed.
  virtual void Rumble(const Gamepad& pad) = 0;
  virtual void ApplyCursor(CursorLockMode mode, bool visible) = 0;
  /// A replay ended: connect the pads that are really there again.
  virtual void Resync(InputSystem& system) = 0;
};

}  // namespace fw
