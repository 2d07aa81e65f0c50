#pragma once
// The thud of the car coming down on its wheels: after a jump (at least minAirTime in the
// air) the landing plays the impact, louder the faster the car was falling when it touched
// down. Rolling over bumps never leaves the ground long enough to thump.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class LandingThump : public Behaviour {
 public:
  Ref<AudioSource> sound;   ///< the impact
  float minAirTime = 0.3f;  ///< seconds in the air before a landing counts
  float quietFall = 3.0f;   ///< falling speed (m/s) below which nothing is heard
  float loudFall = 15.0f;   ///< falling speed at which the thump is at its loudest
  float loudest = 1.0f;     ///< its volume then (it lands on top of the engine)

  float airTime = 0.0f;    ///< seconds the car has been in the air
  float fallSpeed = 0.0f;  ///< the car's falling speed in its last airborne frame

  void Update() override;

  /// The thump's volume for a landing at this falling speed: 0 when too gentle to hear,
  /// rising to `loudest`.
  float VolumeFor(float fall) const;

  static void Reflect(TypeBuilder<LandingThump>& t);
};

}  // namespace fw::game
