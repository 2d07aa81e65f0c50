/*
 * Carries a car through one slow-motion pass: entry checks the speed and starts the effect, and
 * the SpeedCheck routine waits for the end and undoes it. The exit handler stops nothing itself;
 * it sets isSlowmotionEnd, which the routine finds when it next resumes.
 */
#include "level/SlowMotionTrigger.h"

#include "audio/SoundManager.h"
#include "level/SlowMotion.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "world/LevelState.h"

namespace fw::game {

float SlowMotionTrigger::CarSpeed() {
  LevelState* level = LevelState::I.get();
  // With no level or car body the speed reads 0, which counts as too slow: an entry switches the
  // zone off, and a running slow motion ends.
  return level && level->playerRigidbody ? level->playerRigidbody->velocity().magnitude() : 0.0f;
}

void SlowMotionTrigger::OnTriggerEnter(Collider& other) {
  if (isEventEnd || !other.CompareTag("Player")) return;
  if (LevelState* level = LevelState::I.get()) slow = level->slowMotion;
  if (SoundManager* sounds = SoundManager::Instance.get()) {
    music = sounds->music;
    engine = sounds->engine;
    enter = sounds->slowMotionEnter;
    heart = sounds->heart;
  }
  // Another player collider entering during a run gets this far and only refreshes the references
  // above.
  if (isStarted) return;
  if (CarSpeed() > kMinSpeed) {
    isStarted = true;
    if (enter) enter->Play();
    if (heart) heart->Play();
    if (slow) slow->SlowmoON();
    // Must follow SlowmoON, since it copies the time scale just set there.
    Pich();
    StartRoutine(SpeedCheck());
  } else {
    // Too slow for a jump worth watching: this pass gets no slow motion, and none later.
    gameObject()->SetActive(false);
  }
}

void SlowMotionTrigger::OnTriggerExit(Collider& other) {
  if (other.CompareTag("Player")) isSlowmotionEnd = true;
}

void SlowMotionTrigger::Pich() {
  for (const Ref<AudioSource>& source : sounds) {
    if (source) source->pitch = Time::timeScale();
  }
}

Routine SlowMotionTrigger::SpeedCheck() {
  while (!isSlowmotionEnd) {
    // The loop tests the flag only at its top, so a slowdown noticed here takes effect after one
    // more frame.
    if (CarSpeed() <= kMinSpeed) isSlowmotionEnd = true;
    co_await NextFrame{};
  }
  if (slow) slow->SlowmoOFF();
  if (heart) heart->Stop();
  // Called again after SlowmoOFF, so the listed sounds return to the restored time scale.
  Pich();
  // Last: switching the object off ends this routine.
  gameObject()->SetActive(false);
}

void SlowMotionTrigger::Reflect(TypeBuilder<SlowMotionTrigger>& t) {
  t.Field("slow", &SlowMotionTrigger::slow);
  t.Field("music", &SlowMotionTrigger::music);
  t.Field("engine", &SlowMotionTrigger::engine);
  t.Field("enter", &SlowMotionTrigger::enter);
  t.Field("heart", &SlowMotionTrigger::heart);
  t.Field("sounds", &SlowMotionTrigger::sounds);
  t.Field("isStarted", &SlowMotionTrigger::isStarted);
  t.Field("isSlowmotionEnd", &SlowMotionTrigger::isSlowmotionEnd);
  t.Field("isEventEnd", &SlowMotionTrigger::isEventEnd);
  t.Field("dontDestroy", &SlowMotionTrigger::dontDestroy);
  t.Operation("Pich", &SlowMotionTrigger::Pich);
}

}  // namespace fw::game
