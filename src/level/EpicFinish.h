#pragma once
// The cinematic finish: a fast car crossing it switches to the finish camera while time eases
// down to a near standstill and back up, and the win panel shows once a second of (slowed)
// game time has passed. The physics step follows the time scale (a hundredth of it) so the
// slow motion stays smooth.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Curve.h"

namespace fw {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class EpicFinish : public Behaviour {
 public:
  Ref<GameObject> finishCamera;
  /// The lowest time scale.
  float slowDownPower = 0.05f;
  float minSpeedThreshold = 30.0f;
  /// Cars slower than minSpeedThreshold do not set it off.
  bool speedCheck = true;
  /// Rate of change of the time scale per unscaled second, by the current time scale.
  Curve slowMoCurve;
  bool isSlowingDown = false;
  bool isActive = false;
  float currentCurveValue = 0.0f;

  /// The level's win panel.
  Ref<GameObject> winUI() const;

  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void PhysicsUpdate() override;

  void HandlePlayerTrigger();
  void SwitchToFinishCamera();
  /// One physics step of the slow motion.
  void UpdateTimeScale();
  Routine TriggerSequence();
  /// Ends the slow motion: normal time and the normal physics step.
  void ResetState();

  static void Reflect(TypeBuilder<EpicFinish>& t);
};

}  // namespace fw::game
