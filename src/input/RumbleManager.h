#pragma once
// The level's rumble: every vibration the game asks for goes through the one manager of the
// level, I. Only the requests the level's event triggers make are here so far (prop walls,
// world, volcano and detonator explosions); the vibrations they start, and the manager's
// supervision of them, come with the rest of the rumble.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw::game {

class RumbleManager : public Behaviour {
 public:
  /// The manager of the running level.
  static inline Ref<RumbleManager> I;
  static void ResetStatics() { I = nullptr; }

  /// The next prop-wall impulse is the light kind.
  bool isLightImpact = false;
  /// The car is destroyed: the manager's own car vibrations stop.
  bool isDead = false;
  /// The car's body has struck something: the next check may give a body-impact rumble.
  bool isCarBodyFall_active = false;

  void OnCreate() override {
    if (!I) I = this;
  }

  void PropWallImpulse() {}
  void WorldExplosion() {}
  void VolcanoExplosion() {}
  void DetonatorExplosion() {}
  void VibroCarExplosion() {}
};

}  // namespace fw::game
