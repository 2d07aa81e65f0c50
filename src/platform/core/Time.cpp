#include "platform/core/Time.h"

#include <algorithm>

namespace fw {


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
void Time::SetFixedDeltaTime(float seconds) { S().fixedDeltaTime = std::max(seconds, 1e-5f); }
float Time::timeScale() { return S().timeScale; }
void Time::SetTimeScale(float scale) { S().timeScale = std::max(scale, 0.0f); }
int64_t Time::frameCount() { return S().frameCount; }
int64_t Time::fixedStepCount() { return S().fixedStepCount; }
bool Time::inFixedStep() { return S().inFixedStep; }
void Time::Reset() { S() = State{}; }

}  // namespace fw
