// The game's random generator: repeatable, in range, and the same on every machine.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/Random.h"

namespace fw {
namespace {

TEST(Random, TheSameSeedGivesTheSameSequenceEverywhere) {
  Random::InitState(42);
  std::vector<int> draws;
  for (int i = 0; i < 6; ++i)
    draws.push_back(Random::Range(0, 1000));
  // Fixed values: a change of algorithm would change every recorded run.
  EXPECT_EQ(draws, (std::vector<int>{901, 688, 725, 888, 942, 158}));

  Random::InitState(42);
  std::vector<int> again;
  for (int i = 0; i < 6; ++i)
    again.push_back(Random::Range(0, 1000));
  EXPECT_EQ(again, draws);

  // Saving and restoring the state replays from there.
  const RandomGenerator::State saved = Random::state();
  const float next = Random::value();
  Random::SetState(saved);
  EXPECT_EQ(Random::value(), next);

  Random::InitState(43);
  std::vector<int> other;
  for (int i = 0; i < 6; ++i)
    other.push_back(Random::Range(0, 1000));
  EXPECT_NE(other, draws);
}

TEST(Random, StaysInsideItsRanges) {
  RandomGenerator g(7);
  bool sawMin = false;
  bool sawMaxMinusOne = false;
  for (int i = 0; i < 20000; ++i) {
    const int n = g.Range(-3, 4);
    ASSERT_GE(n, -3);
    ASSERT_LT(n, 4);
    sawMin |= n == -3;
    sawMaxMinusOne |= n == 3;
    const float f = g.Range(2.0f, 2.5f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 2.5f);
    const float v = g.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    ASSERT_LE(g.insideUnitSphere().sqrMagnitude(), 1.0f);
    ASSERT_LE(g.insideUnitCircle().sqrMagnitude(), 1.0f);
    ASSERT_NEAR(g.onUnitSphere().magnitude(), 1.0f, 1e-5f);
  }
  EXPECT_TRUE(sawMin && sawMaxMinusOne);
  // Empty ranges give their minimum.
  EXPECT_EQ(g.Range(5, 5), 5);
  EXPECT_EQ(g.Range(5, 2), 5);
  EXPECT_EQ(g.Range(1.5f, 1.5f), 1.5f);
  // Extreme bounds do not overflow.
  const int wide = g.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(wide, std::numeric_limits<int>::max());
}

// The top draw of value() is exactly 1, and min + (max - min) * 1 can round past max: the
// range promises to stay inside its ends even then.
TEST(Random, AFloatRangeNeverPassesItsMaximum) {
  // The next 24 bits that value() takes are all ones.
  const RandomGenerator::State topDraw{0xFFFFFF0000000000ull, 0};
  RandomGenerator probe;
  probe.SetState(topDraw);
  ASSERT_EQ(probe.value(), 1.0f);
  const float ranges[][2] = {
      {-5.3f, -1.1f}, {-0.122999907f, -0.0508999117f}, {0.1f, 0.7f}, {100.3f, 1000.7f}};
  for (const auto& range : ranges) {
    SCOPED_TRACE(testing::Message() << range[0] << " to " << range[1]);
    RandomGenerator g;
    g.SetState(topDraw);
    const float f = g.Range(range[0], range[1]);
    EXPECT_LE(f, range[1]);
    EXPECT_GE(f, range[0]);
  }
}

}  // namespace
}  // namespace fw
