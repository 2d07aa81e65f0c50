/*
 * Runs the slow-motion finish. The trigger checks the car's speed, swaps cameras and starts
 * TriggerSequence, which after a short wait sets the two flags that PhysicsUpdate acts on. From
 * then on UpdateTimeScale moves the global time scale down to `slowDownPower` and back up to 1,
 * one physics step at a time.
 */
#include "level/EpicFinish.h"

#include <algorithm>

#include "input/RumbleManager.h"
#include "level/SlowMotion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "world/LevelState.h"
#include "world/Visibility.h"

namespace fw::game {

Ref<GameObject> EpicFinish::winUI() const {
  return LevelState::I ? LevelState::I->winUI : Ref<GameObject>();
}

void EpicFinish::OnCreate() {
  // Fast while time is nearly normal, gentle near the standstill.
  slowMoCurve =
      Curve({{0.05f, 0.1f, 0.0f, 0.0f}, {0.25f, 1.0f, 0.0f, 0.0f}, {1.0f, 5.0f, 0.0f, 0.0f}});
}

void EpicFinish::OnTriggerEnter(Collider& other) {
  if (other.CompareTag("Player")) HandlePlayerTrigger();
}

void EpicFinish::HandlePlayerTrigger() {
  LevelState* level = LevelState::I.get();
  if (!level) return;
  const float speed =
      level->playerRigidbody ? level->playerRigidbody->velocity().magnitude() : 0.0f;
  // With `speedCheck` on, a car without a rigidbody counts as speed 0 and is turned away; exactly
  // `minSpeedThreshold` is enough.
  if (speedCheck && speed < minSpeedThreshold) return;
  level->finishT = true;
  SwitchToFinishCamera();
  if (RumbleManager* rumble = RumbleManager::I.get()) rumble->FinishVibro();
  StartRoutine(TriggerSequence());
}

void EpicFinish::SwitchToFinishCamera() {
  SetShown(finishCamera, true);
  if (LevelState::I && LevelState::I->mainCamera) {
    LevelState::I->mainCamera->gameObject()->SetActive(false);
  }
}

Routine EpicFinish::TriggerSequence() {
  co_await WaitForSeconds{0.1f};
  isSlowingDown = true;
  isActive = true;
  // This wait runs on slowed time, so the panel takes longer than a real second to appear.
  co_await WaitForSeconds{1.0f};
  SetShown(winUI(), true);
}

void EpicFinish::PhysicsUpdate() {
  if (isActive) UpdateTimeScale();
}

// Once the step is a hundredth of the scale, `realStep` is 0.01 s. At scale 1 the rate is 5, so
// one step gives 0.95; at 0.25 the rate is 1 and a step takes off 0.01. A scale of 0 gives a zero
// step instead of a division by zero.
void EpicFinish::UpdateTimeScale() {
  float scale = Time::timeScale();
  const float rate = slowMoCurve.Evaluate(scale);
  currentCurveValue = rate;
  // How long this step lasts in real time: the curve's rates are per unscaled second.
  const float realStep = scale > 0.0f ? Time::fixedDeltaTime() / scale : 0.0f;
  if (isSlowingDown) {
    // The clamp makes the scale land exactly on the floor, which flips the direction for the next
    // step.
    scale = std::max(slowDownPower, scale - rate * realStep);
    if (scale <= slowDownPower) isSlowingDown = false;
  } else {
    scale = std::min(scale + rate * realStep, 1.0f);
  }
  Time::SetTimeScale(scale);
  // Keeps about 100 physics steps per real second at any scale: at 0.05 the step is 0.0005 s.
  Time::SetFixedDeltaTime(scale / 100.0f);
}

// `isActive` has to drop, or the next physics step would overwrite the normal time set here.
void EpicFinish::ResetState() {
  isSlowingDown = false;
  isActive = false;
  NormalTime();
}

void EpicFinish::Reflect(TypeBuilder<EpicFinish>& t) {
  t.Field("finishCamera", &EpicFinish::finishCamera);
  t.Field("slowDownPower", &EpicFinish::slowDownPower);
  t.Field("minSpeedThreshold", &EpicFinish::minSpeedThreshold);
  t.Field("speedCheck", &EpicFinish::speedCheck);
  t.Operation("ResetState", &EpicFinish::ResetState);
}

}  // namespace fw::game
