#pragma once
// A prop that flies round the menu world: the big plane crossing the sky, the hawk circling
// over the bay, the small plane droning round the coast. It goes round a horizontal circle
// (centre, radius, height, speed), banking into the turn; a straight flyer (radius 0) goes
// from `from` along `heading` and starts again after `lapSeconds`.

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class MenuFlyer : public Behaviour {
 public:
  Vector3 centre;
  float radius = 0.0f;
  /// Degrees a second round the circle (negative: clockwise seen from above).
  float degreesPerSecond = 10.0f;
  /// Where on the circle it starts, in degrees.
  float startAngle = 0.0f;
  /// Degrees the body rolls into the turn.
  float bank = 20.0f;
  /// Straight flight: start, velocity and the time after which it starts again.
  Vector3 from;
  Vector3 heading;
  float lapSeconds = 30.0f;
  /// Up and down by this much over `bobSeconds` (a bird riding the wind).
  float bob = 0.0f;
  float bobSeconds = 4.0f;

  void OnStart() override;
  void Update() override;

  static void Reflect(TypeBuilder<MenuFlyer>& t);

 private:
  float elapsed_ = 0.0f;
  void Place();
};

}  // namespace fw::game
