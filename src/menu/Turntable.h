#pragma once
// The car stand's turning top: it turns about its own up axis at a steady rate, so the car on
// it shows every side. It runs in game time (the menu runs at time scale 1), so a headless run
// of the menu repeats exactly.

#include "platform/core/Component.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class Turntable : public Behaviour {
 public:
  /// Degrees a second; negative turns the other way.
  float degreesPerSecond = 18.0f;
  /// Where it has turned to, degrees about its up axis (0..360).
  float angle = 0.0f;

  void Update() override;

  static void Reflect(TypeBuilder<Turntable>& t);
};

}  // namespace fw::game
