#pragma once
// The one way the car is destroyed: enabling this component swaps the car for its wreck
// ("Destroy/<car>_destroy", its pieces blown apart), sets off the blast where the car was,
// shakes the camera, drops the game into the death slow motion and, 0.3 s of game time plus
// 1.5 s of real time later, shows the game-over panel (at once after a pause during the
// wait). It starts disabled; hazards, lava, failure zones and roof landings enable it. After
// the finish it does nothing. A car that has no wreck template still blows up, and stays
// where it lies with its drive stopped, as its own wreck.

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
  /// Game time before the deep slow motion, and the real time it lasts before the panel.
  static constexpr float kSlowMotionAfter = 0.3f;
  static constexpr float kPanelAfter = 1.5f;
  /// How much of the car's motion its wreck's pieces keep.
  static constexpr float kKeptMotion = 0.4f;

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
  /// Puts the wreck where the car is, moving as the car moved; false without a wreck.
  bool SpawnWreck();
  bool started_ = false;
};

}  // namespace fw::game
