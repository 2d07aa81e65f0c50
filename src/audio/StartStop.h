#pragma once
// Holds the car at its spawn until the level starts (the player's first input, as the music
// object sees it): every physics step the car keeps only its vertical speed, so it can settle
// and fall but not roll, and its pitch is frozen so it cannot tip. At the first step after the
// start the pitch is free again and this component switches itself off.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class RandomMusic;

class StartStop : public Behaviour {
 public:
  Ref<RandomMusic> music;    ///< the music object's start logic (on the same object by default)
  bool enableMusic = false;  ///< the level has started (copied from music every step)

  void OnStart() override;
  void PhysicsUpdate() override;

  static void Reflect(TypeBuilder<StartStop>& t);
};

}  // namespace fw::game
