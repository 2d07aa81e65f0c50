#pragma once
// Reads a control path against the devices of this frame. A path may match several controls
// (every connected pad, every touch, the mouse and the touch screen for a pointer); the most
// actuated one is read, the first one on a tie.

#include <vector>

#include "platform/input/ControlPath.h"
#include "platform/math/Vector2.h"

namespace fw {

class InputDevice;
class InputSystem;

struct ControlValue {
  Vector2 value;           ///< a one-number control keeps it in x
  float magnitude = 0.0f;  ///< how far it is actuated: |x|, or the length of a pair
  bool isVector = false;
  const InputDevice* device = nullptr;  ///< the device read (null when none matched)
  /// The value as one number: the number itself, or the length of a pair.
  float scalar() const { return isVector ? magnitude : value.x; }
};

using DeviceList = std::vector<const InputDevice*>;

/// `only`, when given, restricts the read to those devices. Disabled devices read nothing.
ControlValue ReadControl(const ControlPath& path, InputSystem& system, const DeviceList* only);

}  // namespace fw
