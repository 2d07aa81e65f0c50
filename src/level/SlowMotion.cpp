#include "level/SlowMotion.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace fw::game {

void SlowMotion::SlowmotionDeath() {
  Time::SetTimeScale(0.05f);
  Time::SetFixedDeltaTime(0.001f);
}

void SlowMotion::SlowmoOFF() {
  Time::SetTimeScale(1.0f);
  Time::SetFixedDeltaTime(0.01f);
}

void SlowMotion::Reflect(TypeBuilder<SlowMotion>& t) {
  t.Operation("SlowmotionDeath", &SlowMotion::SlowmotionDeath);
  t.Operation("SlowmoOFF", &SlowMotion::SlowmoOFF);
}

}  // namespace fw::game
