#include "platform/app/FrameRate.h"

#include <algorithm>

#include "platform/core/StaticResets.h"

namespace fw::FrameRate {
namespace {

struct State {
  int target = kNoTarget;
  int vSync = 1;
};

State& S() {
  static State state;
  return state;
}

// The caps a test's components set.
[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add([] { S() = State{}; });

}  // namespace

void SetTargetFrameRate(int framesPerSecond) {
  S().target = framesPerSecond > 0 ? framesPerSecond : kNoTarget;
}
int targetFrameRate() {
  return S().target;
}
void SetVSyncCount(int count) {
  S().vSync = std::clamp(count, 0, 4);
}
int vSyncCount() {
  return S().vSync;
}
void Reset() {
  S() = State{};
}

double WaitAfterFrame(double frameSeconds) {
  // With vertical sync the display paces the frames.
  if (S().vSync > 0 || S().target <= 0) return 0.0;
  return std::max(0.0, 1.0 / S().target - frameSeconds);
}

}  // namespace fw::FrameRate
