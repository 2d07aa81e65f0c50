#pragma once
// The cut scene's big moment: its animation calls VibroFix, which stops whatever rumbles,
// waits one frame's step of game time, then gives the strongest rumble with a heavy camera
// shake.

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class lvl20Vibro_CutScene : public Behaviour {
 public:
  /// The shake that goes with the rumble: magnitude, roughness, fade-in and fade-out.
  static constexpr float kShakeMagnitude = 20.0f;
  static constexpr float kShakeRoughness = 10.0f;
  static constexpr float kShakeFade = 0.3f;

  void VibroFix();

  static void Reflect(TypeBuilder<lvl20Vibro_CutScene>& t);

 private:
  Routine VibroFixRoutine();
};

}  // namespace fw::game
