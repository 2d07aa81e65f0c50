#pragma once
// The desktop's driving keys: the keyboard parts of the car's moveV (throttle and brake) and
// moveH (tilt) actions. They write the car's throttle and tilt requests only while one of
// their keys is held, and once more with 0 when the last is let go, so a key that is not
// touched never overwrites what touch pads, scripts or the test-run mode wrote. The gamepad's
// triggers and stick, bound to the same actions, are left to the controller, which reads the
// pad itself.

namespace fw {
class InputAction;
}

namespace fw::game {

class CarInputs;

class DrivingKeys {
 public:
  /// Writes the held keys into `throttle` and `tilt` (each in [-1, 1]).
  void Apply(CarInputs& inputs, float& throttle, float& tilt);

 private:
  /// One action's keys; `holding` says whether they wrote the request in the last step.
  static void Feed(const InputAction& action, bool& holding, float& request);

  bool holdingThrottle_ = false;
  bool holdingTilt_ = false;
};

}  // namespace fw::game
