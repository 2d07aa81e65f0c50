#include "platform/math/Curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fw {
namespace {

TEST(CurveTest, EvaluatesHermiteSegmentsAndHoldsTheEnds) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Sample {
    float time;
    float value;
  };
  struct Case {
    const char* name;
    Curve curve;
    std::vector<Sample> samples;
  };
  const Case cases[] = {
      // Zero tangents: a + (b - a)(3s^2 - 2s^3).
      {"flat tangents",
       Curve{{0, 0}, {2, 4}},
       {{-1, 0}, {0, 0}, {0.5f, 0.625f}, {1, 2}, {1.5f, 3.375f}, {2, 4}, {10, 4}}},
      // Non-zero tangents on a unit segment: h00 a + h10 m0 + h01 b + h11 m1.
      {"tangents",
       Curve{{0, 1, 0, 2}, {1, 3, -1, 0}},
       {{0.25f, 1.640625f}, {0.5f, 2.375f}, {0.75f, 2.921875f}}},
      // On a longer segment the tangents are scaled by its length.
      {"tangents over two seconds",
       Curve{{0, 0, 0, 1}, {2, 0, -1, 0}},
       {{0.5f, 0.375f}, {1, 0.5f}, {1.5f, 0.375f}}},
      // Three keys, given out of order: the right segment is picked.
      {"segments", Curve{{3, -2}, {0, 0}, {1, 10}}, {{0.5f, 5}, {1, 10}, {2, 4}, {3, -2}, {4, -2}}},
      {"one key", Curve{{5, 7}}, {{-100, 7}, {5, 7}, {100, 7}}},
      {"no keys", Curve{}, {{-1, 0}, {0, 0}, {3, 0}}},
      // An infinite tangent steps: the earlier value holds until the next key.
      {"stepped", Curve{{0, 1, 0, inf}, {1, 5}}, {{0.5f, 1}, {0.99f, 1}, {1, 5}}},
      // Two keys at one time: a jump; the later key starts the next segment.
      {"jump", Curve{{0, 0}, {1, 1}, {1, 5}, {2, 5}}, {{0.5f, 0.5f}, {1, 5}, {1.5f, 5}}},
      {"linear",
       Curve::Linear(1, 10, 3, 20),
       {{0, 10}, {1.5f, 12.5f}, {2, 15}, {2.9f, 19.5f}, {4, 20}}},
      {"linear, no length", Curve::Linear(1, 10, 1, 20), {{0, 20}, {2, 20}}},
      {"constant", Curve::Constant(0, 1, 3), {{-1, 3}, {0.3f, 3}, {2, 3}}},
      {"ease in-out", Curve::EaseInOut(0, 0, 1, 1), {{0.5f, 0.5f}, {0.25f, 0.15625f}}},
  };
  for (const Case& c : cases) {
    for (const Sample& s : c.samples) {
      EXPECT_NEAR(c.curve.Evaluate(s.time), s.value, 1e-5f) << c.name << " at " << s.time;
    }
  }
  // A NaN time reads the first key instead of searching with it.
  EXPECT_EQ(Curve({{0, 2}, {1, 3}}).Evaluate(std::nanf("")), 2.0f);
}

TEST(CurveTest, EditingKeepsKeysInTimeOrder) {
  Curve c;
  EXPECT_EQ(c.AddKey(1, 10), 0);
  EXPECT_EQ(c.AddKey(3, 30), 1);
  EXPECT_EQ(c.AddKey(2, 20), 1);
  EXPECT_EQ(c.AddKey(0, 0), 0);
  EXPECT_EQ(c.AddKey(2, 99), -1);  // a key at that time already exists
  ASSERT_EQ(c.keys().size(), 4u);
  for (size_t i = 0; i < c.keys().size(); ++i) {
    EXPECT_EQ(c.keys()[i].time, float(i));
    EXPECT_EQ(c.keys()[i].value, 10.0f * i);
    EXPECT_EQ(c.keys()[i].inTangent, 0.0f);
  }
  EXPECT_EQ(c.Evaluate(2), 20.0f);
  EXPECT_TRUE(c.RemoveKey(3));
  EXPECT_FALSE(c.RemoveKey(3));
  EXPECT_FALSE(c.RemoveKey(-1));
  EXPECT_EQ(c.Evaluate(5), 20.0f);  // the new last key holds
  c.SetKeys({{4, 1}, {-1, 2}});
  EXPECT_EQ(c.keys().front().time, -1.0f);
  EXPECT_EQ(c, (Curve{{-1, 2}, {4, 1}}));
}

}  // namespace
}  // namespace fw
