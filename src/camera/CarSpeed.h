#pragma once
// The speed of the level's car, as the camera components read it: the length of its body's
// velocity in m/s, 0 when the level has no car.

namespace fw::game {

float CarSpeed();

}  // namespace fw::game
