#pragma once
// A platform that travels between two points: a lift, a sliding floor, a ferry. It moves by
// kinematic moves, so a car standing on it is carried. The pace follows a speed curve over the
// travel (seconds per whole travel at the start, the middle and the end). Without repeat it
// goes once, from where it stands to `destination`, and switches itself off there; with
// repeat it shuttles for ever, waiting `pauseTime` at each end.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Curve.h"
#include "platform/math/Vector3.h"

namespace fw {
class AudioSource;
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class SimpleRotate;

class SlideAndLift : public Behaviour {
 public:
  Ref<Rigidbody> rb;
  float timer = 0.0f;  ///< progress of the current travel, 0..1
  Vector3 pos;         ///< the start point (where it stood before its first frame)
  Vector3 destination;
  /// Turn while it travels (the lift's winding gear).
  std::vector<Ref<SimpleRotate>> gears;
  Curve zCruve;  ///< the pace over the travel, rebuilt from the three speeds every step
  float startSpeed = 0.0f;
  float middleSpeed = 0.0f;
  float endSpeed = 0.0f;
  bool repeat = false;
  float pauseTime = 0.0f;  ///< seconds at each end when repeating
  Ref<AudioSource> start;
  Ref<AudioSource> end;
  float timePause = 0.0f;
  bool done = true;  ///< the way it goes: from pos to destination (true) or back

  void OnStart() override;
  void OnEnable() override;
  void PhysicsUpdate() override;

  static void Reflect(TypeBuilder<SlideAndLift>& t);

 private:
  void StopGears();
};

}  // namespace fw::game
