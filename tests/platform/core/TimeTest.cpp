// The game clock's settings: what the time scale and the physics step accept.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/FrameLoop.h"
#include "platform/core/Time.h"

namespace fw {
namespace {

// A time scale or physics step that is not a number would stop the clock for good, an
// infinite time scale would run physics steps without end, and an infinite step would let
// the physics clock pile up time that a later, normal step pays back in one frame. They are
// refused and the clock goes on as it was.
TEST(Time, RefusesAScaleOrStepThatIsNotAFiniteNumber) {
  const float inf = std::numeric_limits<float>::infinity();
  for (float bad : {std::nanf(""), inf}) {
    SCOPED_TRACE(bad);
    Time::Reset();
    FrameLoop loop;
    Time::SetTimeScale(0.5f);
    Time::SetFixedDeltaTime(0.02f);
    Time::SetTimeScale(bad);
    Time::SetFixedDeltaTime(bad);
    // Asserted before any frame runs: with an infinite scale the frame would never end.
    ASSERT_EQ(Time::timeScale(), 0.5f);
    ASSERT_EQ(Time::fixedDeltaTime(), 0.02f);
    loop.Tick(0.08);
    EXPECT_EQ(Time::fixedStepCount(), 2);
    EXPECT_NEAR(Time::time(), 0.04, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 0.08, 1e-6);
  }
  // Below the range the old meaning holds: a negative scale pauses, a tiny step is the least.
  Time::SetTimeScale(-inf);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  Time::SetFixedDeltaTime(-1.0f);
  EXPECT_EQ(Time::fixedDeltaTime(), 1e-5f);
  Time::Reset();
}

}  // namespace
}  // namespace fw
