#pragma once
// The one way the car is destroyed: enabling this component swaps the car for its wreck,
// drops the game into the death slow motion and, 0.3 s of game time plus 1.5 s of real time
// later, shows the game-over panel. It starts disabled; hazards, lava, failure zones and roof
// landings enable it. A car that has no wreck template stays in view, its drive stopped.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {
class AudioSource;
class GameObject;
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class SlowMotion;
class SmoothFollow;

class CarExplosionManager : public Behaviour {
 public:
  Ref<GameObject> player;
  Ref<Rigidbody> rb;
  Ref<GameObject> controlsUI;
  Ref<GameObject> gameoverUI;
  Ref<AudioSource> engineSound;
  Ref<SlowMotion> slowMotion;
  Ref<SmoothFollow> _camera;
  /// The wreck, once spawned.
  Ref<GameObject> CarBody;
  /// The destruction sequence is still running.
  bool explo = true;
  bool isPress = false;
  bool isPress_Side = false;
  bool isGrinder = false;

  void OnEnable() override;
  void Update() override;

  /// The sequence has begun: the car was destroyed (an enabling after the finish is not).
  bool started() const { return started_; }

  static void Reflect(TypeBuilder<CarExplosionManager>& t);

 private:
  Routine Sequence();
  bool started_ = false;
};

}  // namespace fw::game
