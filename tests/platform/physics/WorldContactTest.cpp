// How bodies act on each other: kinematic pushes, friction and bounce of touching surfaces,
// explosions.

#include <gtest/gtest.h>

#include <cmath>

#include "WorldFixture.h"

namespace fw {
namespace {

using testing::WorldFixture;

struct CarryCase {
  bool moveWithVelocity;  // MoveBody (true) or setting the pose (false)
  float expectedTravel;   // of the box riding on the platform, after the platform moved 1 m
  float tolerance;
};

class KinematicCarryTest : public ::testing::TestWithParam<CarryCase> {};

TEST_P(KinematicCarryTest, OnlyAMovedPlatformCarriesWhatRidesOnIt) {
  const CarryCase c = GetParam();
  WorldFixture f;
  BodyParams kinematic;
  kinematic.isKinematic = true;
  BodyHandle platform =
      f.Body({0, -0.25f, 0}, kinematic, ShapeDesc::Box({3, 0.25f, 3}), {1.0f, 0.0f});
  BodyHandle box = f.Body({0, 0.5f, 0}, {}, ShapeDesc::Box({0.5f, 0.5f, 0.5f}), {1.0f, 0.0f});
  f.Seconds(0.3f);  // settle
  const float start = f.world.BodyPose(box).position.x;
  for (int i = 1; i <= 100; ++i) {
    const Pose target{{0.01f * i, -0.25f, 0}, Quaternion::identity()};
    if (c.moveWithVelocity) {
      f.world.MoveBody(platform, target);
    } else {
      f.world.SetBodyPose(platform, target);
    }
    f.Steps(1);
  }
  EXPECT_NEAR(f.world.BodyPose(box).position.x - start, c.expectedTravel, c.tolerance);
  if (c.moveWithVelocity) {
    EXPECT_NEAR(f.world.Velocity(platform).x, 1.0f, 1e-3f);
  } else {
    EXPECT_EQ(f.world.Velocity(platform), Vector3::zero());
  }
}

INSTANTIATE_TEST_SUITE_P(Moves, KinematicCarryTest,
                         ::testing::Values(CarryCase{true, 1.0f, 0.05f},
                                           CarryCase{false, 0.0f, 0.05f}));

TEST(WorldContact, KinematicBodyMovedIntoABoxPushesIt) {
  WorldFixture f;
  f.Floor(0.0f, {0.0f, 0.0f});
  BodyParams kinematic;
  kinematic.isKinematic = true;
  BodyHandle wall = f.Body({-1.0f, 1, 0}, kinematic, ShapeDesc::Box({0.25f, 1, 1}), {0, 0});
  BodyHandle box = f.Body({0, 0.5f, 0}, {}, ShapeDesc::Box({0.5f, 0.5f, 0.5f}), {0, 0});
  for (int i = 1; i <= 100; ++i) {
    f.world.MoveBody(wall, {{-1.0f + 0.02f * i, 1, 0}, Quaternion::identity()});
    f.Steps(1);
  }
  // Pushed ahead of the wall at its speed (2 m/s), over nearly the same distance.
  EXPECT_GT(f.world.BodyPose(box).position.x, 1.0f);
  EXPECT_NEAR(f.world.Velocity(box).x, 2.0f, 0.3f);
}

struct SlideCase {
  float frictionA, frictionB;
  float expectedDeceleration;  // average friction * g
};

class FrictionTest : public ::testing::TestWithParam<SlideCase> {};

TEST_P(FrictionTest, SlidingBoxSlowsByTheAverageFriction) {
  const SlideCase c = GetParam();
  WorldFixture f;
  f.Floor(0.0f, {c.frictionA, 0.0f});
  BodyHandle box =
      f.Body({0, 0.5f, 0}, {}, ShapeDesc::Box({0.5f, 0.5f, 0.5f}), {c.frictionB, 0.0f});
  f.Seconds(0.2f);
  f.world.SetVelocity(box, {10, 0, 0});
  f.Steps(1);
  const float v0 = f.world.Velocity(box).x;
  f.Seconds(0.3f);
  const float deceleration = (v0 - f.world.Velocity(box).x) / 0.3f;
  EXPECT_NEAR(deceleration, c.expectedDeceleration, 0.08f * c.expectedDeceleration + 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Pairs, FrictionTest,
                         ::testing::Values(SlideCase{0.6f, 0.6f, 0.6f * 9.81f},
                                           SlideCase{0.2f, 1.0f, 0.6f * 9.81f},
                                           SlideCase{0.0f, 0.5f, 0.25f * 9.81f},
                                           SlideCase{0.0f, 0.0f, 0.0f}));

TEST(WorldContact, BounceUsesTheAverageBounciness) {
  // Restitution 1 on 0 makes 0.5: a ball dropped from 2 m comes back up to about 0.5 m.
  WorldFixture f;
  f.Floor(0.0f, {0.6f, 0.0f});
  BodyParams p;
  p.angularDrag = 0;
  BodyHandle ball = f.Body({0, 2.25f, 0}, p, ShapeDesc::Sphere(0.25f), {0.6f, 1.0f});
  float peak = 0.0f;
  bool landed = false;
  for (int i = 0; i < 200; ++i) {
    f.Steps(1);
    const float y = f.world.BodyPose(ball).position.y - 0.25f;
    if (y < 0.05f) landed = true;
    if (landed) peak = std::max(peak, y);
  }
  EXPECT_NEAR(peak, 0.5f, 0.1f);
}

struct BeltCase {
  float rollingFriction;  // of the belt's surface
  float carried;          // the ball's speed after a second on the belt running at 3 m/s
  float tolerance;
};

class GrippyBeltTest : public ::testing::TestWithParam<BeltCase> {};

// A ball (a free wheel) resting on a belt whose surface moves: without rolling friction it
// only spins where it stands; a surface with rolling friction holds its spin, and the belt
// carries it along.
TEST_P(GrippyBeltTest, RollingFrictionLetsAMovingSurfaceCarryAWheel) {
  const BeltCase c = GetParam();
  WorldFixture f;
  BodyParams kinematic;
  kinematic.isKinematic = true;
  BodyHandle belt = f.Body({0, -0.25f, 0}, kinematic, ShapeDesc::Box({20, 0.25f, 2}),
                           {1.0f, 0.0f, c.rollingFriction});
  BodyParams wheel;
  wheel.angularDrag = 0;
  wheel.maxAngularVelocity = 100;
  BodyHandle ball = f.Body({0, 0.4f, 0}, wheel, ShapeDesc::Sphere(0.4f), {1.0f, 0.0f});
  f.Seconds(0.3f);
  const float dt = 0.01f;
  for (int i = 0; i < 100; ++i) {
    const Vector3 p = f.world.BodyPose(belt).position;
    f.world.SetBodyPose(belt, {p - Vector3(3.0f * dt, 0, 0), Quaternion::identity()});
    f.world.MoveBody(belt, {p, Quaternion::identity()});
    f.Steps(1);
  }
  EXPECT_NEAR(f.world.Velocity(ball).x, c.carried, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, GrippyBeltTest,
                         ::testing::Values(BeltCase{0.0f, 0.85f, 0.2f},  // 2/7 of the belt's 3 m/s
                                           BeltCase{1.0f, 3.0f, 0.1f}));

struct BlastCase {
  float distance;  // from the centre to the ball's near side
  float radius;
  float expectedImpulse;  // strength 100
};

class ExplosionTest : public ::testing::TestWithParam<BlastCase> {};

TEST_P(ExplosionTest, StrengthFallsLinearlyToTheRadius) {
  const BlastCase c = GetParam();
  WorldFixture f;
  BodyParams p = WorldFixture::Floating();
  BodyHandle ball = f.Body({c.distance + 0.5f, 0, 0}, p, ShapeDesc::Sphere(0.5f));
  f.world.AddExplosionForce(ball, 100.0f, {0, 0, 0}, c.radius, 0.0f, ForceMode::Impulse);
  f.Steps(1);
  const Vector3 v = f.world.Velocity(ball);
  EXPECT_NEAR(v.x, c.expectedImpulse, 1e-3f);
  EXPECT_NEAR(v.y, 0.0f, 1e-4f);
  // Pushed at its near side, straight through its centre: no spin.
  EXPECT_LT(f.world.AngularVelocity(ball).magnitude(), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Falloff, ExplosionTest,
                         ::testing::Values(BlastCase{0.0f, 10.0f, 100.0f},
                                           BlastCase{2.5f, 10.0f, 75.0f},
                                           BlastCase{5.0f, 10.0f, 50.0f},
                                           BlastCase{9.0f, 10.0f, 10.0f},
                                           BlastCase{10.5f, 10.0f, 0.0f},
                                           BlastCase{50.0f, 0.0f, 100.0f}));  // no falloff

TEST(WorldContact, ExplosionUpwardModifierLiftsFromBelow) {
  WorldFixture f;
  BodyParams p = WorldFixture::Floating();
  BodyHandle ball = f.Body({3.5f, 0, 0}, p, ShapeDesc::Sphere(0.5f));
  f.world.AddExplosionForce(ball, 10.0f, {0, 0, 0}, 0.0f, 3.0f, ForceMode::VelocityChange);
  f.Steps(1);
  // From (0, -3, 0) towards the ball's nearest point: up and to the right, at full strength.
  const Vector3 v = f.world.Velocity(ball);
  EXPECT_GT(v.y, 0.3f * v.x);
  EXPECT_NEAR(v.magnitude(), 10.0f, 1e-3f);
}

}  // namespace
}  // namespace fw
