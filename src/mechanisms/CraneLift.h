#pragma once
// The crane's hook: switched on where the car waits, it takes the car the first time the car
// reaches it along world z (levels lie across z, so that is at once), and holds it at the hook
// while the crane's animation ("isActive") swings it over; the engine stops boosting meanwhile.
// StopCrane, from the animation's drop, lets the car go, standing still. The car hangs still
// (its bodies' velocities held at zero), whatever it came in with.
//
// The car hangs at the hook's own turn, which the level sets to the car's facing: the car keeps
// facing along the level (a hook with no turn of its own would face it across the level).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Animator;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CraneLift : public Behaviour {
 public:
  Ref<Transform> player;
  bool isActive = false;  ///< the car hangs at the hook
  bool enter = false;     ///< the car has been taken
  Ref<Animator> anim;

  void OnStart() override;
  void Update() override;

  void StopCrane();

  static void Reflect(TypeBuilder<CraneLift>& t);
};

}  // namespace fw::game
