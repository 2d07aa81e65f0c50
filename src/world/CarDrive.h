#pragma once
// The part of the car's drive that the folders below the car's may read: the throttle and tilt
// terms of the last physics step. CarController (vehicle/) is a CarDrive and computes them; the
// music object watches them for the player's first input without knowing the rest of the car
// (LevelState::carDrive).

#include "platform/core/Component.h"

namespace fw::game {

class CarDrive : public Behaviour {
 public:
  /// The throttle term of the last physics step; 0 until the player gives throttle.
  float speedInput = 0.0f;
  /// The tilt term of the last physics step; 0 until the player tilts.
  float centreizontal = 0.0f;
};

}  // namespace fw::game
