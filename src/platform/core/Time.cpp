#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace fw {
namespace {

// NaN would stop the clock for good and +infinity would make a frame never end (a scale) or
// let the physics clock pile up time without end (a step). Values below the range are fine:
// they mean "paused" and "the shortest step".
bool IsUsable(float value) {
  return !std::isnan(value) && value != std::numeric_limits<float>::infinity();
}

}  // namespace

Time::State& Time::S() {
  static State state;
  return state;
}

double Time::time() { return S().time; }
float Time::deltaTime() { return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime; }
float Time::unscaledDeltaTime() { return S().unscaledDeltaTime; }
double Time::unscaledTime() { return S().unscaledTime; }
double Time::realtimeSinceStartup() { return S().unscaledTime; }
double Time::fixedTime() { return S().fixedTime; }
float Time::fixedDeltaTime() { return S().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
  if (!IsUsable(seconds)) {
    Log::Error("Time: a physics step of {} is refused; it stays {}", seconds, S().fixedDeltaTime);
    return;
  }
  S().fixedDeltaTime = std::max(seconds, 1e-5f);
}
float Time::timeScale() { return S().timeScale; }
void Time::SetTimeScale(float scale) {
  if (!IsUsable(scale)) {
    Log::Error("Time: a time scale of {} is refused; it stays {}", scale, S().timeScale);
    return;
  }
  S().timeScale = std::max(scale, 0.0f);
}
int64_t Time::frameCount() { return S().frameCount; }
int64_t Time::fixedStepCount() { return S().fixedStepCount; }
bool Time::inFixedStep() { return S().inFixedStep; }
void Time::Reset() { S() = State{}; }

}  // namespace fw
