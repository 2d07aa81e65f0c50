#include "vehicle/DrivingKeys.h"

#include "input/CarInputs.h"
#include "platform/input/InputSystem.h"

namespace fw::game {

void DrivingKeys::Feed(const InputAction& action, bool& holding, float& request) {
  const InputDevice* keyboard = InputSystem::Main().keyboard();
  // An action at rest still names the device of its first binding: only an actuated key
  // counts.
  const bool keys = keyboard && action.activeDevice() == keyboard && action.magnitude() > 0.0f;
  if (keys) {
    request = action.ReadValue<float>();
  } else if (holding) {
    request = 0.0f;
  }
  holding = keys;
}

void DrivingKeys::Apply(CarInputs& inputs, float& throttle, float& tilt) {
  Feed(*inputs.m_carAction_moveV, holdingThrottle_, throttle);
  Feed(*inputs.m_carAction_moveH, holdingTilt_, tilt);
}

}  // namespace fw::game
