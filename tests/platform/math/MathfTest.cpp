/*
 * Checks the scalar helpers: rounding, angle wrapping, interpolation, approximate equality,
 * damping and noise. Most tests compare a table or a few calls with exact or near results,
 * including inputs at the edge of what a float or int can express. The damping test carries a
 * velocity from call to call, and the noise test samples a grid and checks properties instead of
 * fixed values.
 */
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fw {
namespace {

TEST(MathfTest, RoundingSendsHalvesToTheEvenNeighbour) {
  struct Case {
    float in;
    int rounded;
    int floor;
    int ceil;
  };
  // Only exact ties go to the even neighbour: 2.5 rounds to 2, but 2.5001 rounds to 3. Floor and
  // ceil go down and up regardless of sign, so -1.5 gives -2 and -1.
  const Case cases[] = {
      {0.5f, 0, 0, 1},
      {1.5f, 2, 1, 2},
      {2.5f, 2, 2, 3},
      {3.5f, 4, 3, 4},
      {-0.5f, 0, -1, 0},
      {-1.5f, -2, -2, -1},
      {-2.5f, -2, -3, -2},
      {2.4999f, 2, 2, 3},
      {2.5001f, 3, 2, 3},
      {-2.5001f, -3, -3, -2},
      {7.0f, 7, 7, 7},
      {-0.2f, 0, -1, 0},
      {8388609.0f, 8388609, 8388609, 8388609},  // above 2^23 every float is whole
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.rounded) << c.in;
    EXPECT_EQ(Mathf::Round(c.in), float(c.rounded)) << c.in;
    EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor) << c.in;
    EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil) << c.in;
  }
  // Values no int can hold saturate instead of being undefined; NaN gives 0.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
  EXPECT_EQ(Mathf::FloorToInt(-Mathf::Infinity), std::numeric_limits<int>::min());
  EXPECT_EQ(Mathf::CeilToInt(nan), 0);
  EXPECT_EQ(Mathf::RoundToInt(nan), 0);
}

TEST(MathfTest, AnglesWrapAndTakeTheShortWay) {
  struct Case {
    float current;
    float target;
    float delta;
  };
  // The result lies in (-180, 180], so a half turn reads as +180 whichever way the target is
  // written. From 0 to 181 it is shorter to go back 179.
  const Case cases[] = {{10, 350, -20}, {350, 10, 20},  {0, 180, 180}, {0, -180, 180},
                        {0, 540, 180},  {-720, 30, 30}, {90, 89, -1},  {0, 181, -179}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
        << c.current << " -> " << c.target;
  }
  // The result is not wrapped to 0: half of the 20 degree turn is added to 350.
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 2), 370, 1e-4f);  // clamped: stops at the target
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
  // A step that covers the whole gap returns the target as given, 10, where LerpAngle ends on the
  // equivalent 370.
  EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f);

  struct Wrap {
    float t;
    float length;
    float repeat;
    float pingPong;
  };
  // Repeat has period 2 here and PingPong has period 4, rising and then falling. For -0.5, Repeat
  // gives 1.5, while PingPong is at 3.5 in its cycle and on the way down, which gives 0.5.
  const Wrap wraps[] = {{0, 2, 0, 0},          {1.5f, 2, 1.5f, 1.5f},  {3, 2, 1, 1}, {-1, 2, 1, 1},
                        {5.5f, 2, 1.5f, 1.5f}, {-0.5f, 2, 1.5f, 0.5f}, {2, 2, 0, 2}};
  for (const Wrap& w : wraps) {
    EXPECT_NEAR(Mathf::Repeat(w.t, w.length), w.repeat, 1e-5f) << w.t;
    EXPECT_NEAR(Mathf::PingPong(w.t, w.length), w.pingPong, 1e-5f) << w.t;
  }
  // Adding 360 to so small a negative number rounds to exactly 360 in a float, yet the result must
  // stay below the length.
  EXPECT_LT(Mathf::Repeat(-1e-9f, 360), 360.0f);
}

TEST(MathfTest, InterpolationClampsUnlessUnclamped) {
  EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
  EXPECT_EQ(Mathf::Lerp(2, 4, -1), 2.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
  EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  EXPECT_EQ(Mathf::InverseLerp(2, 4, 9), 1.0f);
  // A reversed range works as well: (3.5 - 4) / (2 - 4) = 0.25.
  EXPECT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
  // An empty range gives 0 instead of dividing zero by zero.
  EXPECT_EQ(Mathf::InverseLerp(3, 3, 3), 0.0f);
  EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
  EXPECT_NEAR(Mathf::SmoothStep(0, 10, 0.25f), 10 * (3 * 0.0625f - 2 * 0.015625f), 1e-5f);
  EXPECT_EQ(Mathf::SmoothStep(0, 10, 2), 10.0f);
  EXPECT_EQ(Mathf::MoveTowards(1, 5, 1.5f), 2.5f);
  EXPECT_EQ(Mathf::MoveTowards(1, -5, 100), -5.0f);
  EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
  EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
  // Zero counts as positive, including negative zero, so Sign does not return 0 for it.
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(MathfTest, ApproximatelyIsRelativeWithATinyFloor) {
  struct Case {
    float a;
    float b;
    bool equal;
  };
  // Near a million a difference of 0.5 passes and 2 fails. Against zero a relative tolerance
  // shrinks away, so even 1e-30 counts as different and only the tiny floor remains.
  const Case cases[] = {
      {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false}, {0.1f + 0.2f, 0.3f, true},
      {1e6f, 1e6f + 0.5f, true},  // relative: half a unit in a million
      {1e6f, 1e6f + 2.0f, false}, {0.0f, 0.0f, true},      {0.0f, Mathf::Epsilon, true},
      {0.0f, 1e-30f, false},      {-1.0f, 1.0f, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.equal) << c.b << " vs " << c.a;
  }
}

TEST(MathfTest, SmoothDampSettlesWithoutOvershoot) {
  for (float target : {5.0f, -5.0f}) {
    float value = 0;
    float velocity = 0;
    for (int i = 0; i < 240; ++i) {
      // The velocity is passed by reference and carries the motion from one step to the next, so
      // it must outlive the loop body. The 240 steps make 4 seconds, 16 times the smoothing time.
      value = Mathf::SmoothDamp(value, target, velocity, 0.25f, 1.0f / 60.0f);
      // Multiplying by the target's sign lets one comparison catch overshoot in both directions.
      ASSERT_LE(value * Mathf::Sign(target), std::fabs(target)) << i;
    }
    EXPECT_NEAR(value, target, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
  }
  // A large step lands on the target instead of flying past it.
  float velocity = 0;
  const float landed = Mathf::SmoothDamp(0, 1, velocity, 0.01f, 10.0f);
  EXPECT_LE(landed, 1.0f);
  EXPECT_NEAR(landed, 1.0f, 1e-4f);
  // No time, no change.
  velocity = 3;
  // A zero time step must leave the caller's velocity alone as well as the value.
  EXPECT_EQ(Mathf::SmoothDamp(2, 9, velocity, 0.3f, 0.0f), 2.0f);
  EXPECT_EQ(velocity, 3.0f);
}

TEST(MathfTest, PerlinNoiseIsSmoothBoundedAndRepeatable) {
  // The extremes start at the opposite ends of the range, so samples have to pull them apart.
  float lowest = 1;
  float highest = 0;
  for (int i = -50; i < 50; ++i) {
    for (int j = -50; j < 50; ++j) {
      // The steps are fractions of a unit, so samples fall at varied places between whole
      // coordinates. The grid covers both signs, which exercises negative coordinates too.
      const float x = i * 0.173f + 0.05f;
      const float y = j * 0.291f - 0.11f;
      const float n = Mathf::PerlinNoise(x, y);
      ASSERT_GE(n, 0.0f);
      ASSERT_LE(n, 1.0f);
      ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
      ASSERT_LT(std::fabs(Mathf::PerlinNoise(x + 1e-3f, y) - n), 0.01f);  // continuous
      lowest = Mathf::Min(lowest, n);
      highest = Mathf::Max(highest, n);
    }
  }
  EXPECT_LT(lowest, 0.25f);  // it actually varies
  EXPECT_GT(highest, 0.75f);
  // Far-away, huge and non-finite coordinates are handled, not undefined.
  for (float big : {1e9f, -3e12f, 1e38f}) {
    const float n = Mathf::PerlinNoise(big, 0.5f);
    EXPECT_GE(n, 0.0f);
    EXPECT_LE(n, 1.0f);
  }
  // NaN gives the middle of the range, so the result stays usable.
  EXPECT_EQ(Mathf::PerlinNoise(std::numeric_limits<float>::quiet_NaN(), 1), 0.5f);
}

}  // namespace
}  // namespace fw
