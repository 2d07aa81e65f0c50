#pragma once
// A roller ramp that runs and stops by turns, with a clock whose hand shows the time left in
// the phase. While it runs its rollers turn, its belt scrolls, and a car touching it is pushed
// along the ramp's up axis (power: negative pushes the other way), half as hard while the car
// burns out. Each phase lasts 5, 6 or 7 seconds, drawn at random; with manualControl the
// scene's events switch it instead (Enable, Disable).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Curve.h"

namespace fw {
class Animator;
class AudioSource;
class Collision;
class GameObject;
class MeshRenderer;
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class SimpleRotate;

class RollRamp : public Behaviour {
 public:
  Ref<Rigidbody> player;
  float power = -10.0f;
  float offset = 0.0f;  ///< the belt texture's scroll
  Ref<MeshRenderer> _renderer;
  float speed = 0.0f;  ///< scroll rate of the belt texture
  float timer = 0.0f;  ///< seconds left in the phase
  bool active = false;
  std::vector<Ref<SimpleRotate>> gears;
  bool manualControl = false;
  Ref<AudioSource> sound;
  Ref<Animator> ani;
  bool isForceActive = false;  ///< the car touches the ramp
  float minClockAngle = 123.14f;
  float maxClockAngle = 326.0f;
  Curve clockCurve;
  Ref<GameObject> clock_Arrow;
  float vibroTimer = 0.0f;  ///< kept for the scenes; not read

  void OnStart() override;
  void Update() override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;

  void Enable() { active = true; }
  void Disable() { active = false; }

  static void Reflect(TypeBuilder<RollRamp>& t);

 private:
  void ApplyGears();
  void RefreshClock();
  void TurnClock();
  void Scroll();
};

}  // namespace fw::game
