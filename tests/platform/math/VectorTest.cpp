/*
 * Checks vector arithmetic against hand-worked values, chiefly on three components, with spot
 * checks on two and four. Where one rule has many inputs, a table of cases runs through a loop.
 * Results that floats can hold exactly are compared with ==, while those that pass through roots
 * or trigonometry get a tolerance. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MathTestUtil.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace fw {
namespace {

using test::Near;

TEST(VectorTest, CrossFollowsTheUsualFormulaInOurAxes) {
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
  // x = 2*6 - 3*5 = -3, y = 3*4 - 1*6 = 6, z = 1*5 - 2*4 = -3. Swapping the operands would flip
  // every sign.
  EXPECT_EQ(Vector3::Cross(Vector3{1, 2, 3}, Vector3{4, 5, 6}), (Vector3{-3, 6, -3}));
}

TEST(VectorTest, NormalizedKeepsDirectionAndLeavesZeroAlone) {
  struct Case {
    Vector3 v;
    Vector3 expected;
  };
  // In the last row 1e30 squared is far past the float maximum of about 3.4e38, so a length summed
  // in plain floats would be infinite and the direction lost.
  const Case cases[] = {
      {{3, 4, 0}, {0.6f, 0.8f, 0}},
      {{0, 0, -7}, {0, 0, -1}},
      {{0, 0, 0}, {0, 0, 0}},
      {{1e-7f, 0, 0}, {0, 0, 0}},  // too short to have a direction
      {{1e30f, 1e30f, 0}, {0.70710678f, 0.70710678f, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(c.v.normalized(), c.expected, 1e-6f));
    Vector3 v = c.v;
    v.Normalize();
    // No tolerance here: the in-place and the copying form must agree exactly, for the zero and
    // too-short vectors too.
    EXPECT_EQ(v, c.v.normalized());
  }
  EXPECT_EQ(Vector2(0, 0).normalized(), Vector2::zero());
  EXPECT_EQ(Vector4{}.normalized(), Vector4::zero());
  EXPECT_NEAR((Vector4{1, 1, 1, 1}.normalized()).x, 0.5f, 1e-6f);
}

TEST(VectorTest, AnglesAreUnsignedOrSignedByTheAxis) {
  struct Case {
    Vector3 from;
    Vector3 to;
    Vector3 axis;
    float angle;
    float signedAngle;
  };
  // The sign is that of the cross product of from and to, measured along the axis: forward x right
  // = up, so +90 about up and -90 about down. Opposite vectors have a zero cross product, and 180
  // must then come out positive. In the last row the cosine is only about 5e-7 below 1, a few
  // float steps, so an arc cosine in floats would miss the tolerance.
  const Case cases[] = {
      {Vector3::forward(), Vector3::right(), Vector3::up(), 90, 90},
      {Vector3::forward(), Vector3::left(), Vector3::up(), 90, -90},
      {Vector3::forward(), Vector3::right(), Vector3::down(), 90, -90},
      {Vector3::right(), Vector3::up(), Vector3::forward(), 90, 90},
      {{1, 0, 0}, {1, 1, 0}, Vector3::forward(), 45, 45},
      {{2, 0, 0}, {-5, 0, 0}, Vector3::up(), 180, 180},
      {{1, 2, 3}, {2, 4, 6}, Vector3::up(), 0, 0},
      {Vector3::zero(), Vector3::up(), Vector3::up(), 0, 0},
      // Small angles keep their digits.
      {{1, 0, 0}, {1, 1e-3f, 0}, Vector3::back(), 0.0572957f, -0.0572957f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-4f);
  }
  // Two components have no axis to choose; counterclockwise, from right to up, counts as positive.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90, 1e-4f);
  EXPECT_EQ(Vector2::Angle(Vector2::zero(), Vector2::up()), 0.0f);
}

TEST(VectorTest, SlerpTurnsTheDirectionAndMovesTheLength) {
  const Vector3 a{2, 0, 0};
  const Vector3 b{0, 0, 4};  // 90 degrees away, twice as long
  const float r = std::sqrt(0.5f);
  struct Case {
    float t;
    Vector3 clamped;
    Vector3 unclamped;
  };
  // Angle and length are blended separately. At t = 1.5 the turn is 1.5 * 90 = 135 degrees and the
  // length 2 + 1.5 * 2 = 5; at t = -0.5 it is -45 degrees and length 1.
  const Case cases[] = {
      {0, a, a},
      {0.5f, Vector3{r, 0, r} * 3, Vector3{r, 0, r} * 3},
      {1, b, b},
      {1.5f, b, Vector3{-r, 0, r} * 5},  // carries on round the arc, and grows
      {-0.5f, a, Vector3{r, 0, -r} * 1},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Vector3::Slerp(a, b, c.t), c.clamped, 1e-5f)) << c.t;
    EXPECT_TRUE(Near(Vector3::SlerpUnclamped(a, b, c.t), c.unclamped, 1e-5f)) << c.t;
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, c.t), a + (b - a) * Mathf::Clamp01(c.t), 1e-6f));
  }
  // Opposite directions still turn along some arc, at right angles halfway.
  const Vector3 half = Vector3::Slerp(Vector3::right(), Vector3::left() * 3, 0.5f);
  // The lengths 1 and 3 blend to 2. The plane of the turn is left open, so only length and right
  // angle are checked.
  EXPECT_NEAR(half.magnitude(), 2.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Dot(half, Vector3::right()), 0.0f, 1e-5f);
  // A zero end falls back to a straight line.
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::zero(), b, 0.25f), Vector3{0, 0, 1}, 1e-6f));
}

TEST(VectorTest, StepsTowardsATargetNeverPassIt) {
  const Vector3 from{0, 0, 0};
  const Vector3 to{3, 4, 0};
  // The distance is 5, so a step of 1 covers a fifth of it: (3, 4, 0) / 5.
  EXPECT_TRUE(Near(Vector3::MoveTowards(from, to, 1), Vector3{0.6f, 0.8f, 0}, 1e-6f));
  EXPECT_EQ(Vector3::MoveTowards(from, to, 10), to);
  // With no distance left, dividing by it would give NaN; the target must come back unchanged.
  EXPECT_EQ(Vector3::MoveTowards(to, to, 1), to);

  // RotateTowards: at most 30 degrees and 0.5 of length per call.
  const Vector3 turned = Vector3::RotateTowards(Vector3::forward(), Vector3::right() * 2, 30, 0.5f);
  // The target is 90 degrees away and twice as long, so both limits bite: 30 degrees of turn, and
  // length 1 + 0.5.
  EXPECT_NEAR(Vector3::Angle(turned, Vector3::forward()), 30, 1e-3f);
  EXPECT_NEAR(turned.magnitude(), 1.5f, 1e-5f);
  EXPECT_NEAR(turned.y, 0.0f, 1e-6f);  // stays in the plane of the two
  EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward(), Vector3::right() * 2, 120, 5),
                   Vector3::right() * 2, 1e-5f));

  // SmoothDamp settles on the target from either side without overshooting.
  for (float target : {10.0f, -10.0f}) {
    Vector3 pos;
    Vector3 velocity;
    const Vector3 goal{target, 0, 0};
    // The velocity is carried from call to call, so it must live outside the loop. 300 steps of
    // 1/60 s make 5 seconds against a smoothing time of 0.3.
    for (int i = 0; i < 300; ++i) {
      pos = Vector3::SmoothDamp(pos, goal, velocity, 0.3f, 1.0f / 60.0f);
      // Multiplying by the sign folds both targets onto the positive side, so one comparison
      // catches an overshoot either way.
      ASSERT_LE(pos.x * Mathf::Sign(target), std::fabs(target));
    }
    EXPECT_TRUE(Near(pos, goal, 1e-3f));
  }
  // With a speed limit no step moves further than maxSpeed * dt.
  Vector2 p;
  Vector2 v;
  // Ten steps of at most 5 * 0.1 = 0.5 cover no more than 5 of the 100 units, so the target stays
  // far off throughout.
  for (int i = 0; i < 10; ++i) {
    const Vector2 next = Vector2::SmoothDamp(p, Vector2{100, 0}, v, 0.1f, 0.1f, 5.0f);
    EXPECT_LE(Vector2::Distance(next, p), 0.5f + 1e-4f);
    p = next;
  }
}

TEST(VectorTest, ProjectionsAndReflections) {
  const Vector3 v{3, -2, 5};
  const Vector3 n{0, 2, 0};
  // n is deliberately not of unit length: dot = -4, divided by the squared length 4, gives -1 * n.
  EXPECT_EQ(Vector3::Project(v, n), (Vector3{0, -2, 0}));
  EXPECT_EQ(Vector3::ProjectOnPlane(v, n), (Vector3{3, 0, 5}));
  EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
  EXPECT_EQ(Vector3::Reflect(Vector3{1, -1, 0}, Vector3::up()), (Vector3{1, 1, 0}));
  EXPECT_EQ(Vector2::Reflect(Vector2{1, -1}, Vector2::up()), (Vector2{1, 1}));
  // Length 50 is scaled by 5 / 50; the shorter vector below must stay untouched.
  EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3{0, 30, 40}, 5), Vector3{0, 3, 4}, 1e-6f));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3{0, 3, 0}, 5), (Vector3{0, 3, 0}));
}

TEST(VectorTest, ComponentsAndConversions) {
  Vector3 v{1, 2, 3};
  v[1] = 7;
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(v, (Vector3{1, 7, 3}));
  EXPECT_EQ(v[2], 3.0f);
  EXPECT_EQ(Vector3::Scale(v, Vector3{2, 0.5f, -1}), (Vector3{2, 3.5f, -3}));
  EXPECT_EQ(Vector3::Min(Vector3{1, 5, -2}, Vector3{3, -1, 0}), (Vector3{1, -1, -2}));
  EXPECT_EQ(Vector3::Max(Vector3{1, 5, -2}, Vector3{3, -1, 0}), (Vector3{3, 5, 0}));
  EXPECT_EQ(static_cast<Vector2>(v), (Vector2{1, 7}));
  EXPECT_EQ(Vector3{Vector2(4, 5)}, (Vector3{4, 5, 0}));
  EXPECT_EQ(Vector4(v, 1), (Vector4{1, 7, 3, 1}));
  EXPECT_EQ(static_cast<Vector3>(Vector4(1, 2, 3, 4)), (Vector3{1, 2, 3}));
  // Equality has no tolerance: a difference of 1e-4 already counts as unequal.
  EXPECT_NE(v, (Vector3{1, 7, 3.0001f}));
  // Compiles only while Dot and the constructor can be evaluated at compile time: 4 + 10 + 18 =
  // 32.
  static_assert(Vector3::Dot(Vector3{1, 2, 3}, Vector3{4, 5, 6}) == 32.0f);
}

}  // namespace
}  // namespace fw
