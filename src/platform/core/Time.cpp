#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"

namespace fw {
namespace {

// NaN would stop the clock for good and +infinity would make a frame never end (a scale) or
// let the physics clock pile up time without end (a step). Values below the range are fine:
// they mean "paused" and "the shortest step".
bool IsUsable(float value) {
  return !std::isnan(value) && value != std::numeric_limits<float>::infinity();
}

// Stores a usable value, held at its minimum; refuses the rest with a line in the log.
void SetUsable(float& field, float value, float minimum, const char* what) {
  if (!IsUsable(value)) {
    Log::Error("Time: a {} of {} is refused; it stays {}", what, value, field);
    return;
  }
  field = std::max(value, minimum);
}

}  // namespace

Time::State& Time::S() {
  static State state;
  return state;
}

namespace {
[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add(&Time::Reset);
}  // namespace

double Time::time() {
  return S().time;
}
float Time::deltaTime() {
  return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime;
}
float Time::unscaledDeltaTime() {
  return S().unscaledDeltaTime;
}
double Time::unscaledTime() {
  return S().unscaledTime;
}
double Time::realtimeSinceStartup() {
  return S().unscaledTime;
}
double Time::fixedTime() {
  return S().fixedTime;
}
float Time::fixedDeltaTime() {
  return S().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
  SetUsable(S().fixedDeltaTime, seconds, 1e-5f, "physics step");
}
float Time::timeScale() {
  return S().timeScale;
}
void Time::SetTimeScale(float scale) {
  SetUsable(S().timeScale, scale, 0.0f, "time scale");
}
int64_t Time::frameCount() {
  return S().frameCount;
}
int64_t Time::fixedStepCount() {
  return S().fixedStepCount;
}
bool Time::inFixedStep() {
  return S().inFixedStep;
}
void Time::Reset() {
  S() = State{};
}

}  // namespace fw
