#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "MathTestUtil.h"

namespace fw {
namespace {

using test::CircleGap;
using test::Near;
using test::SameRotation;

TEST(QuaternionTest, PositiveAnglesTurnAboutTheAxisThisWay) {
  struct Case {
    Vector3 axis;
    Vector3 v;
    Vector3 expected;
  };
  const Case cases[] = {
      // Nose-down pitch: +90 about +X takes forward to down.
      {Vector3::right(), Vector3::forward(), Vector3::down()},
      {Vector3::right(), Vector3::up(), Vector3::forward()},
      // +90 about +Y takes forward to right (a turn to the right seen from above).
      {Vector3::up(), Vector3::forward(), Vector3::right()},
      {Vector3::up(), Vector3::right(), Vector3::back()},
      // +90 about +Z takes right to up.
      {Vector3::forward(), Vector3::right(), Vector3::up()},
      // Axis length does not matter.
      {Vector3{0, 0, 5}, Vector3::up(), Vector3::left()},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, c.axis) * c.v, c.expected, 1e-6f));
  }
  EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionTest, ProductsComposeRightToLeftAndInvert) {
  const Quaternion a = Quaternion::AngleAxis(40, Vector3{1, 2, 3});
  const Quaternion b = Quaternion::AngleAxis(-75, Vector3{-2, 0.5f, 1});
  const Vector3 v{0.3f, -1.2f, 2.5f};
  EXPECT_TRUE(Near((a * b) * v, a * (b * v), 1e-5f));
  EXPECT_FALSE(Near((a * b) * v, b * (a * v), 1e-2f));  // the order is not arbitrary
  EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::identity(), 1e-3f));
  EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v, 1e-5f));
  // A non-unit quaternion still inverts to the inverse rotation.
  const Quaternion scaled{a.x * 3, a.y * 3, a.z * 3, a.w * 3};
  EXPECT_TRUE(
      SameRotation(Quaternion::Inverse(scaled).normalized(), Quaternion::Inverse(a), 1e-3f));
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  const float angles[] = {-135, -90, -30, 0, 20, 90, 145, 270};
  const Vector3 vectors[] = {Vector3::forward(), Vector3::right(), Vector3{0.3f, -0.7f, 1.1f}};
  for (float x : angles) {
    for (float y : angles) {
      for (float z : angles) {
        const Quaternion q = Quaternion::Euler(x, y, z);
        for (Vector3 v : vectors) {
          const Vector3 stepwise = Quaternion::AngleAxis(y, Vector3::up()) *
                                   (Quaternion::AngleAxis(x, Vector3::right()) *
                                    (Quaternion::AngleAxis(z, Vector3::forward()) * v));
          ASSERT_TRUE(Near(q * v, stepwise, 1e-5f)) << x << " " << y << " " << z;
        }
      }
    }
  }
}

TEST(QuaternionTest, EulerAnglesReadBackInRangeAndRoundTrip) {
  const float pitches[] = {-89, -60, -45, -10, 0, 10, 30, 45, 60, 89.5f};
  const float others[] = {-350, -180, -90, -45.5f, -1, 0, 1, 37, 90, 179, 180, 181, 270, 359, 720};
  for (float x : pitches) {
    for (float y : others) {
      for (float z : others) {
        const Vector3 e = Quaternion::Euler(x, y, z).eulerAngles();
        for (float c : {e.x, e.y, e.z}) {
          ASSERT_GE(c, 0.0f);
          ASSERT_LT(c, 360.0f);
        }
        // Inside (-90, 90) the pitch has one reading, so each angle comes back itself.
        ASSERT_LT(CircleGap(e.x, x), 1e-3) << x << " " << y << " " << z;
        ASSERT_LT(CircleGap(e.y, y), 1e-3) << x << " " << y << " " << z;
        ASSERT_LT(CircleGap(e.z, z), 1e-3) << x << " " << y << " " << z;
      }
    }
  }
}

TEST(QuaternionTest, EulerAnglesOfAnyRotationRebuildIt) {
  // Pitches past the vertical and at it: the angles read back differ from the input, but
  // they describe the same rotation.
  const float pitches[] = {-270, -180, -135, -90, 90, 100, 135, 180, 225, 270, 300};
  const float others[] = {-200, -90, -30, 0, 15, 90, 180, 333};
  for (float x : pitches) {
    for (float y : others) {
      for (float z : others) {
        const Quaternion q = Quaternion::Euler(x, y, z);
        const Vector3 e = q.eulerAngles();
        ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.01f)) << x << " " << y << " " << z;
        for (float c : {e.x, e.y, e.z}) {
          ASSERT_GE(c, 0.0f);
          ASSERT_LT(c, 360.0f);
        }
      }
    }
  }
}

TEST(QuaternionTest, StraightUpOrDownPutsTheWholeTurnInY) {
  struct Case {
    Vector3 in;
    Vector3 expected;
  };
  const Case cases[] = {
      {{90, 30, 0}, {90, 30, 0}},
      {{90, 30, 20}, {90, 10, 0}},    // nose down: y and z turn oppositely
      {{-90, 30, 20}, {270, 50, 0}},  // nose up: they add
      {{270, -40, 10}, {270, 330, 0}},
      {{90, 0, 0}, {90, 0, 0}},
  };
  for (const Case& c : cases) {
    const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    EXPECT_LT(CircleGap(e.x, c.expected.x), 1e-3) << c.in.x << " " << c.in.y << " " << c.in.z;
    EXPECT_LT(CircleGap(e.y, c.expected.y), 1e-3) << c.in.x << " " << c.in.y << " " << c.in.z;
    EXPECT_EQ(e.z, 0.0f);
  }
  // Tiny disturbances around the vertical give nearby readings, not jumps.
  const Vector3 base = Quaternion::Euler(90, 30, 0).eulerAngles();
  for (float dx : {-1e-3f, 1e-3f}) {
    const Vector3 e = Quaternion::Euler(90 + dx, 30, 0).eulerAngles();
    EXPECT_LT(CircleGap(e.y, base.y), 0.01) << dx;
    EXPECT_LT(CircleGap(e.z, base.z), 0.01) << dx;
  }
}

TEST(QuaternionTest, PitchNodeReadsTheCarsNoseDownAngle) {
  // A car facing world +X has root rotation Euler(0, 90, 0); its right axis is world -Z.
  // Pitching it by t about that axis and reading a child with local Euler(0, 90, 0) gives t
  // back as the child's world Euler z, all the way round.
  const Quaternion facingX = Quaternion::Euler(0, 90, 0);
  const Vector3 rootRight = facingX * Vector3::right();
  ASSERT_TRUE(Near(facingX * Vector3::forward(), Vector3::right(), 1e-6f));
  ASSERT_TRUE(Near(rootRight, Vector3::back(), 1e-6f));
  std::vector<float> thetas;
  for (float t = -360; t <= 720; t += 7.5f)
    thetas.push_back(t);
  for (float t : {0.001f, 89.999f, 90.001f, 179.99f, 269.999f, 359.999f})
    thetas.push_back(t);
  for (float theta : thetas) {
    const Quaternion root = Quaternion::AngleAxis(theta, rootRight) * facingX;
    const Quaternion node = root * Quaternion::Euler(0, 90, 0);
    const Vector3 e = node.eulerAngles();
    ASSERT_LT(CircleGap(e.z, theta), 1e-3) << "theta " << theta << " read " << e.z;
    ASSERT_GE(e.z, 0.0f);
    ASSERT_LT(e.z, 360.0f);
  }
  // The named positions: level, nose down, roof, nose up.
  struct Named {
    float theta;
    Vector3 nose;
    Vector3 roof;
  };
  const Named named[] = {{0, Vector3::right(), Vector3::up()},
                         {90, Vector3::down(), Vector3::right()},
                         {180, Vector3::left(), Vector3::down()},
                         {270, Vector3::up(), Vector3::left()}};
  for (const Named& n : named) {
    const Quaternion root = Quaternion::AngleAxis(n.theta, rootRight) * facingX;
    EXPECT_TRUE(Near(root * Vector3::forward(), n.nose, 1e-5f)) << n.theta;
    EXPECT_TRUE(Near(root * Vector3::up(), n.roof, 1e-5f)) << n.theta;
    EXPECT_NEAR((root * Quaternion::Euler(0, 90, 0)).eulerAngles().z, n.theta, 1e-3f);
  }
}

TEST(QuaternionTest, AngleBetweenRotations) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  struct Case {
    Quaternion other;
    float expected;
  };
  const Case cases[] = {
      {q, 0},
      {Quaternion{-q.x, -q.y, -q.z, -q.w}, 0},  // the same rotation
      {Quaternion::AngleAxis(1, Vector3::up()) * q, 1},
      {Quaternion::AngleAxis(120, Vector3{1, 1, 0}) * q, 120},
      {Quaternion::AngleAxis(180, Vector3::right()) * q, 180},
      // So close that the dot product rounds above 0.999999: reported as no turn at all.
      {Quaternion::AngleAxis(0.05f, Vector3::up()) * q, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Quaternion::Angle(q, c.other), c.expected, 2e-3f);
}

TEST(QuaternionTest, InterpolationTakesTheShortWayAndClampsUnlessUnclamped) {
  const Quaternion a = Quaternion::identity();
  const Quaternion b = Quaternion::AngleAxis(90, Vector3::up());
  const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  struct Case {
    float t;
    float clampedDegrees;
    float unclampedDegrees;
  };
  const Case cases[] = {
      {0, 0, 0}, {0.25f, 22.5f, 22.5f}, {1, 90, 90}, {1.5f, 90, 135}, {-0.5f, 0, -45}};
  for (const Case& c : cases) {
    for (Quaternion to : {b, negB}) {
      const Quaternion clamped = Quaternion::AngleAxis(c.clampedDegrees, Vector3::up());
      const Quaternion unclamped = Quaternion::AngleAxis(c.unclampedDegrees, Vector3::up());
      EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, to, c.t), clamped, 1e-3f)) << c.t;
      EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, to, c.t), unclamped, 1e-3f)) << c.t;
    }
  }
  // Lerp meets Slerp at the ends and the middle, and returns unit quaternions.
  const Quaternion far = Quaternion::AngleAxis(170, Vector3{1, 1, 1});
  for (float t : {0.0f, 0.5f, 1.0f}) {
    const Quaternion l = Quaternion::Lerp(a, far, t);
    EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-5f);
    EXPECT_TRUE(SameRotation(l, Quaternion::Slerp(a, far, t), 1e-2f)) << t;
  }
}

TEST(QuaternionTest, RotateTowardsStepsWithoutPassing) {
  const Quaternion from = Quaternion::Euler(0, 0, 0);
  const Quaternion to = Quaternion::Euler(0, 100, 0);
  EXPECT_TRUE(
      SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 30, 0), 1e-3f));
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 200), to);
  EXPECT_EQ(Quaternion::RotateTowards(to, to, 5), to);
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpUpright) {
  const Vector3 forwards[] = {{1, 0, 0}, {0, 0, -3}, {1, 1, 1}, {-2, 0.5f, 0.1f}, {0, -1, 0.01f}};
  for (Vector3 f : forwards) {
    const Quaternion q = Quaternion::LookRotation(f);
    EXPECT_TRUE(Near(q * Vector3::forward(), f.normalized(), 1e-5f));
    const Vector3 up = q * Vector3::up();
    EXPECT_NEAR(Vector3::Dot(up, f.normalized()), 0.0f, 1e-5f);
    EXPECT_GT(up.y, 0.0f);                               // the up axis leans to world up
    EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f);  // no roll
  }
  EXPECT_TRUE(
      SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0), 1e-3f));
  // Degenerate inputs still give a rotation that looks the right way, or none.
  EXPECT_TRUE(
      Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up(), 1e-5f));
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
  // A custom up: looking along +X with up -Y is upside down.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::right(), Vector3::down()) * Vector3::up(),
                   Vector3::down(), 1e-5f));
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionOntoAnother) {
  struct Case {
    Vector3 from;
    Vector3 to;
  };
  const Case cases[] = {{{1, 0, 0}, {0, 1, 0}},     {{0, 0, 2}, {0, 0, 5}},
                        {{1, 2, 3}, {-3, 1, 0.5f}}, {{1, 0, 0}, {-1, 0, 0}},
                        {{0, 1, 0}, {0, -4, 0}},    {{1, 1, 0}, {-1, -1, 0}}};
  for (const Case& c : cases) {
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized(), 1e-5f))
        << c.from.x << " " << c.from.y << " " << c.from.z;
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(QuaternionTest, AngleAxisRoundTrips) {
  struct Case {
    float degrees;
    Vector3 axis;
  };
  const Case cases[] = {{30, {0, 1, 0}}, {179, {1, 1, 0}}, {270, {0, 0, 1}}, {0.5f, {1, 2, 3}}};
  for (const Case& c : cases) {
    float degrees = 0;
    Vector3 axis;
    Quaternion::AngleAxis(c.degrees, c.axis).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, c.degrees, 1e-2f);
    EXPECT_TRUE(Near(axis, c.axis.normalized(), 1e-3f));
  }
  float degrees = -1;
  Vector3 axis;
  Quaternion::identity().ToAngleAxis(degrees, axis);
  EXPECT_EQ(degrees, 0.0f);
  EXPECT_EQ(axis, Vector3::right());
}

// A quaternion whose squared length overflows a float still has a direction, and one with an
// infinite or missing component has none: normalising gives a unit rotation either way, never
// a zero or NaN one that would spread through every transform below it.
TEST(QuaternionTest, NormalizeAlwaysGivesAUnitRotation) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    Quaternion q;
    Quaternion expected;
  };
  const Case cases[] = {
      {{1e30f, 0, 0, 1e30f}, Quaternion::AngleAxis(90, Vector3::right())},
      {{0, -3e38f, 0, 3e38f}, Quaternion::AngleAxis(-90, Vector3::up())},
      {{0, 0, 2, 0}, {0, 0, 1, 0}},
      {{inf, 0, 0, 1}, Quaternion::identity()},
      {{0, std::nanf(""), 0, 1}, Quaternion::identity()},
      {{0, 0, 0, 0}, Quaternion::identity()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.q.x << " " << c.q.y << " " << c.q.z << " " << c.q.w);
    const Quaternion n = Quaternion::Normalize(c.q);
    EXPECT_NEAR(Quaternion::Dot(n, n), 1.0f, 1e-6f);
    EXPECT_TRUE(SameRotation(n, c.expected, 1e-3f));
  }
}

}  // namespace
}  // namespace fw
