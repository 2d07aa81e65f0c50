#pragma once
// Water. Props that fall in splash and slow down. The car splashes when it comes in from the
// air or fast; shallow water (smallWater) only tells the car it is wading. In deep water, once
// the left wheels are both under, the car sinks: heavy drag, the camera stops, and after
// `timer` seconds of sinking the game-over panel shows. Driving out in time restores the car.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {
class AudioSource;
class Collider;
class GameObject;
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class SmoothFollow;

class DeadWater : public Behaviour {
 public:
  /// The car's drag and angular drag out of the water.
  static constexpr float kDryDrag = 0.33f;
  static constexpr float kDryAngularDrag = 5.0f;
  /// The camera speed restored when the car leaves the water.
  static constexpr float kCameraSpeed = 2.0f;
  static constexpr float kSinkingSeconds = 3.0f;
  /// A grounded car splashes only when faster than this (m/s).
  static constexpr float kSplashSpeed = 20.0f;

  Ref<SmoothFollow> cameraScript;
  Ref<Rigidbody> player;
  Ref<GameObject> playerObject;
  Ref<GameObject> controlsUI;
  Ref<GameObject> gameOverUI;
  Ref<AudioSource> carEngineSound;
  /// Splash template.
  Ref<GameObject> waterParticle;
  /// Drag and angular drag in the water.
  float power = 5.0f;
  /// Shallow water that never drowns.
  bool smallWater = false;
  /// Its height is the water surface.
  Ref<GameObject> waterY;
  bool isDead = false;
  /// Seconds of sinking left.
  float timer = kSinkingSeconds;
  bool fl_inWater = false;
  bool rl_inWater = false;

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  /// The car sinking, frame by frame, until it drowns or gets out.
  Routine WheelsInWaterLogic();

  static void Reflect(TypeBuilder<DeadWater>& t);

 private:
  bool Ignoring() const;
  float SurfaceHeight(float fallback) const;

  RoutineHandle sinking_;
};

}  // namespace fw::game
