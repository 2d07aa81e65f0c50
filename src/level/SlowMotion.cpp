/*
 * Changes the time scale and the physics step as a pair, so both must be restored together.
 */
#include "level/SlowMotion.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace fw::game {

void NormalTime() {
  Time::SetTimeScale(1.0f);
  Time::SetFixedDeltaTime(Time::kDefaultFixedDeltaTime);
}

void SlowMotion::SlowmotionDeath() {
  Time::SetTimeScale(0.05f);
  // One real second holds 0.05 s of game time, which is 50 steps of 0.001 s.
  Time::SetFixedDeltaTime(0.001f);
}

void SlowMotion::SlowmoOFF() {
  NormalTime();
}

void SlowMotion::Reflect(TypeBuilder<SlowMotion>& t) {
  t.Operation("SlowmotionDeath", &SlowMotion::SlowmotionDeath);
  t.Operation("SlowmoOFF", &SlowMotion::SlowmoOFF);
}

}  // namespace fw::game
