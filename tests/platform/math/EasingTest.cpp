/*
 * Checks the eased step from one value towards another and the progress curves, by comparing their
 * results with values worked out by hand. The first test uses one table of factors for floats and
 * vectors, then feeds a step's result back in as its next start. The second puts the curves
 * through one loop that checks ends, midpoint, clamping and shape.
 */
#include "platform/math/Easing.h"

#include <gtest/gtest.h>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace fw {
namespace {

TEST(EasingTest, EaseStepsTowardsTheGoalWithAClampedFactor) {
  struct Case {
    float f;
    float expected;
  };
  // A factor of 0.25 covers a quarter of the gap, 2 + 0.25 * 8 = 4, while -1 and 3 act as 0 and 1.
  const Case cases[] = {{0, 2}, {0.25f, 4}, {1, 10}, {-1, 2}, {3, 10}};
  for (const Case& c : cases) {
    EXPECT_EQ(Easing::Ease(2.0f, 10.0f, c.f), c.expected) << c.f;
    EXPECT_EQ(Easing::Ease(Vector3{2, 0, -2}, Vector3{10, 8, -10}, c.f),
              (Vector3{c.expected, c.expected - 2, -c.expected}));
  }
  EXPECT_EQ(Easing::Ease(Color::black(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
  // Repeated steps close in on the goal without passing it.
  float x = 0;
  // Each step leaves nine tenths of the gap, so after 200 steps the remainder is far below the
  // tolerance.
  for (int i = 0; i < 200; ++i) {
    x = Easing::Ease(x, 10.0f, 0.1f);
    ASSERT_LE(x, 10.0f);
  }
  EXPECT_NEAR(x, 10.0f, 1e-4f);
}

TEST(EasingTest, CurvesRunFromZeroToOne) {
  using Fn = float (*)(float);
  struct Case {
    const char* name;
    Fn ease;
    float atHalf;
    bool overshoots;
  };
  const Case cases[] = {
      {"InQuad", Easing::InQuad, 0.25f, false},
      {"OutQuad", Easing::OutQuad, 0.75f, false},
      {"InOutQuad", Easing::InOutQuad, 0.5f, false},
      {"InCubic", Easing::InCubic, 0.125f, false},
      {"OutCubic", Easing::OutCubic, 0.875f, false},
      {"InOutCubic", Easing::InOutCubic, 0.5f, false},
      {"InBack", Easing::InBack, -0.0876975f, true},
      {"OutBack", Easing::OutBack, 1.0876975f, true},
      {"InOutBack", Easing::InOutBack, 0.5f, true},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.ease(0), 0.0f, 1e-6f) << c.name;
    EXPECT_NEAR(c.ease(1), 1.0f, 1e-6f) << c.name;
    EXPECT_NEAR(c.ease(0.5f), c.atHalf, 1e-5f) << c.name;
    EXPECT_EQ(c.ease(-2), c.ease(0)) << c.name;  // progress is clamped
    EXPECT_EQ(c.ease(7), c.ease(1)) << c.name;
    // Starting from 0 and 1 means only samples outside that range can count as overshoot.
    // InOutBack passes through 0.5 like the plain curves, so the midpoint alone could not tell
    // them apart.
    float lowest = 0, highest = 1, previous = c.ease(0);
    bool rising = true;
    for (int i = 1; i <= 100; ++i) {
      const float v = c.ease(i / 100.0f);
      lowest = Mathf::Min(lowest, v);
      highest = Mathf::Max(highest, v);
      rising = rising && v >= previous;
      previous = v;
    }
    EXPECT_EQ(lowest < 0 || highest > 1, c.overshoots) << c.name;
    if (!c.overshoots) {
      EXPECT_TRUE(rising) << c.name;
    }
  }
}

}  // namespace
}  // namespace fw
