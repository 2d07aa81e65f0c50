// The rules of a body's own motion: drag, force modes, gravity, caps, freezes, centre of mass,
// exact fast spins.

#include <gtest/gtest.h>

#include <cmath>

#include "WorldFixture.h"

namespace fw {
namespace {

using testing::WorldFixture;

struct DragCase {
  float drag;
  float dt;
};

class DragTest : public ::testing::TestWithParam<DragCase> {};

// The car's numbers rely on v *= 1 - drag * dt per step, at every step length.
TEST_P(DragTest, FollowsTheClosedFormAtEveryStep) {
  const DragCase c = GetParam();
  WorldFixture f;
  f.dt = c.dt;
  BodyParams p = WorldFixture::Floating();
  p.drag = c.drag;
  p.angularDrag = c.drag;
  BodyHandle b = f.Body({0, 0, 0}, p);
  f.world.SetVelocity(b, {10, 0, 0});
  f.world.SetAngularVelocity(b, {0, 0, 5});
  const int steps = static_cast<int>(std::lround(0.5f / c.dt));
  f.Steps(steps);
  const double factor = std::pow(std::max(0.0, 1.0 - double{c.drag} * c.dt), steps);
  EXPECT_NEAR(f.world.Velocity(b).x, 10.0 * factor, 1e-3 * 10.0 * factor + 1e-5);
  EXPECT_NEAR(f.world.AngularVelocity(b).z, 5.0 * factor, 1e-3 * 5.0 * factor + 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Coefficients, DragTest,
                         ::testing::Values(DragCase{0.1f, 0.01f}, DragCase{0.1f, 0.005f},
                                           DragCase{0.1f, 0.001f}, DragCase{1, 0.01f},
                                           DragCase{1, 0.005f}, DragCase{1, 0.001f},
                                           DragCase{3, 0.01f}, DragCase{3, 0.005f},
                                           DragCase{3, 0.001f}, DragCase{14, 0.01f},
                                           DragCase{14, 0.005f}, DragCase{14, 0.001f}));

struct ModeCase {
  ForceMode mode;
  float expectedLinear;   // dv for a push of 10 on a 2 kg body in one 0.01 s step
  float expectedAngular;  // dw for a twist of 10 (inertia 0.2)
};

class ForceModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ForceModeTest, ChangesVelocityByTheModesRule) {
  const ModeCase c = GetParam();
  WorldFixture f;
  BodyParams p = WorldFixture::Floating();
  p.mass = 2.0f;
  // A ball of radius 0.5 and 2 kg: inertia 0.4 * 2 * 0.25 = 0.2 about every axis.
  BodyHandle b = f.Body({0, 0, 0}, p);
  ASSERT_NEAR(f.world.InertiaTensor(b).x, 0.2f, 1e-6f);
  f.world.AddForce(b, {10, 0, 0}, c.mode);
  f.world.AddTorque(b, {0, 10, 0}, c.mode);
  f.Steps(1);
  EXPECT_NEAR(f.world.Velocity(b).x, c.expectedLinear, 1e-5f);
  EXPECT_NEAR(f.world.AngularVelocity(b).y, c.expectedAngular, 1e-4f);
  // Gathered forces are spent by the step that used them.
  f.Steps(1);
  EXPECT_NEAR(f.world.Velocity(b).x, c.expectedLinear, 1e-5f);
  EXPECT_NEAR(f.world.AngularVelocity(b).y, c.expectedAngular, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModeTest,
    ::testing::Values(ModeCase{ForceMode::Force, 10.0f / 2 * 0.01f, 10.0f / 0.2f * 0.01f},
                      ModeCase{ForceMode::Acceleration, 10.0f * 0.01f, 10.0f * 0.01f},
                      ModeCase{ForceMode::Impulse, 10.0f / 2, 10.0f / 0.2f},
                      ModeCase{ForceMode::VelocityChange, 10.0f, 10.0f}));

TEST(BodyMotion, ForcesOfAStepAddUpAcrossModes) {
  WorldFixture f;
  BodyParams p = WorldFixture::Floating();
  p.mass = 4.0f;
  BodyHandle b = f.Body({0, 0, 0}, p);
  f.world.AddForce(b, {40, 0, 0}, ForceMode::Force);          // 0.1
  f.world.AddForce(b, {0, 2, 0}, ForceMode::Impulse);         // 0.5
  f.world.AddForce(b, {1, 0, 0}, ForceMode::VelocityChange);  // 1
  f.world.AddForce(b, {0, 0, 100}, ForceMode::Acceleration);  // 1
  f.Steps(1);
  const Vector3 v = f.world.Velocity(b);
  EXPECT_NEAR(v.x, 1.1f, 1e-5f);
  EXPECT_NEAR(v.y, 0.5f, 1e-5f);
  EXPECT_NEAR(v.z, 1.0f, 1e-5f);
}

TEST(BodyMotion, GravityIsPerBodyAndFollowsTheWorldSetting) {
  WorldFixture f;
  f.world.SetGravity({0, -20, 0});
  BodyParams falling;
  falling.angularDrag = 0;
  BodyParams floating = falling;
  floating.useGravity = false;
  BodyHandle a = f.Body({0, 0, 0}, falling);
  BodyHandle b = f.Body({5, 0, 0}, floating);
  f.Seconds(0.5f);
  EXPECT_NEAR(f.world.Velocity(a).y, -10.0f, 1e-3f);
  EXPECT_EQ(f.world.Velocity(b), Vector3::zero());
  EXPECT_EQ(f.world.BodyPose(b).position, Vector3(5, 0, 0));
}

struct CapCase {
  bool angular;
  float cap;  // < 0: leave the default
  float expected;
};

class SpeedCapTest : public ::testing::TestWithParam<CapCase> {};

TEST_P(SpeedCapTest, ScalesSpeedDownToTheCap) {
  const CapCase c = GetParam();
  WorldFixture f;
  BodyParams p;
  p.useGravity = false;
  p.angularDrag = 0;
  if (c.cap >= 0) (c.angular ? p.maxAngularVelocity : p.maxLinearVelocity) = c.cap;
  BodyHandle b = f.Body({0, 0, 0}, p);
  if (c.angular) {
    f.world.AddTorque(b, {30, 40, 0}, ForceMode::VelocityChange);
  } else {
    f.world.AddForce(b, {30, 40, 0}, ForceMode::VelocityChange);
  }
  f.Steps(3);
  const Vector3 v = c.angular ? f.world.AngularVelocity(b) : f.world.Velocity(b);
  EXPECT_NEAR(v.magnitude(), c.expected, 1e-3f);
  // Scaled, not clipped per axis: the direction is kept.
  EXPECT_NEAR(v.x / v.y, 0.75f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Caps, SpeedCapTest,
                         ::testing::Values(CapCase{true, -1, 7.0f},  // the default
                                           CapCase{true, 20, 20.0f}, CapCase{true, 100, 50.0f},
                                           CapCase{false, -1, 50.0f}, CapCase{false, 12, 12.0f}));

TEST(BodyMotion, FreezesHoldTheirWorldAxes) {
  WorldFixture f;
  BodyParams p;
  p.constraints = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                  RigidbodyConstraints::FreezeRotationY;
  p.maxAngularVelocity = kPhysicsInfinity;
  BodyHandle b = f.Body({0, 0, 0}, p, ShapeDesc::Box({0.5f, 0.5f, 0.5f}));
  f.world.AddForce(b, {1, 1, 1}, ForceMode::VelocityChange);
  f.world.AddTorque(b, {1, 1, 1}, ForceMode::VelocityChange);
  f.Seconds(0.5f);
  const Pose pose = f.world.BodyPose(b);
  EXPECT_FLOAT_EQ(pose.position.z, 0.0f);
  EXPECT_GT(pose.position.x, 0.4f);
  EXPECT_EQ(f.world.AngularVelocity(b).x, 0.0f);
  EXPECT_EQ(f.world.AngularVelocity(b).y, 0.0f);
  EXPECT_NEAR(f.world.AngularVelocity(b).z, 1.0f * std::pow(1 - 0.05f * 0.01f, 50), 1e-4f);
}

// A long body turned off the world axes has an inertia that couples them: a torque about the
// free axis must still not turn it about the frozen ones.
TEST(BodyMotion, FreezesHoldALongBodyTurnedOffTheAxes) {
  WorldFixture f;
  BodyParams p = WorldFixture::Floating();
  p.constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY;
  const Quaternion start = Quaternion::Euler(30, 40, 20);
  BodyHandle b = f.world.CreateBody({{0, 0, 0}, start}, p);
  ColliderDesc d;
  d.shape = ShapeDesc::Box({2.0f, 0.2f, 0.5f});
  f.world.CreateCollider(d, b);
  for (int i = 0; i < 50; ++i) {
    f.world.AddTorque(b, {0, 0, 2}, ForceMode::Force);
    f.Steps(1);
  }
  EXPECT_EQ(f.world.AngularVelocity(b).x, 0.0f);
  EXPECT_EQ(f.world.AngularVelocity(b).y, 0.0f);
  EXPECT_GT(std::abs(f.world.AngularVelocity(b).z), 0.1f);
  // What turned is a turn about world Z only.
  const Quaternion turn = f.world.BodyPose(b).rotation * Quaternion::Inverse(start);
  const Vector3 forward = turn * Vector3::forward();
  EXPECT_NEAR(forward.z, 1.0f, 1e-4f);
}

struct LateFreezeCase {
  const char* name;
  uint32_t freeze;
  bool spin;  ///< the body turns (about world Z) rather than moves (along world Z)
};

class LateFreezeTest : public ::testing::TestWithParam<LateFreezeCase> {};

// A level start holds the car's pitch while the car may still be turning: a freeze set on a
// body that moves or turns along that axis stops it there.
TEST_P(LateFreezeTest, FreezingAMovingAxisStopsIt) {
  const LateFreezeCase c = GetParam();
  WorldFixture f;
  BodyHandle b = f.Body({0, 0, 0}, WorldFixture::Floating(), ShapeDesc::Box({0.5f, 0.5f, 0.5f}));
  if (c.spin) {
    f.world.SetAngularVelocity(b, {0, 0, 3});
  } else {
    f.world.SetVelocity(b, {1, 0, 3});
  }
  f.Steps(5);
  BodyParams p = f.world.GetBodyParams(b);
  p.constraints = c.freeze;
  f.world.SetBodyParams(b, p);
  const Pose held = f.world.BodyPose(b);
  f.Steps(20);
  const Pose after = f.world.BodyPose(b);
  if (c.spin) {
    EXPECT_EQ(f.world.AngularVelocity(b).z, 0.0f);
    EXPECT_LT(Quaternion::Angle(held.rotation, after.rotation), 1e-3f);
  } else {
    EXPECT_EQ(f.world.Velocity(b).z, 0.0f);
    EXPECT_FLOAT_EQ(after.position.z, held.position.z);
    EXPECT_NEAR(after.position.x - held.position.x, 0.2f, 1e-4f);  // the free axis goes on
  }
}

INSTANTIATE_TEST_SUITE_P(
    Axes, LateFreezeTest,
    ::testing::Values(LateFreezeCase{"Position", RigidbodyConstraints::FreezePositionZ, false},
                      LateFreezeCase{"Rotation", RigidbodyConstraints::FreezeRotationZ, true},
                      LateFreezeCase{"All", RigidbodyConstraints::FreezeAll, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BodyMotion, TorqueTurnsTheBodyAboutItsCentreOfMass) {
  WorldFixture f;
  BodyParams p = WorldFixture::Floating();
  p.automaticCenterOfMass = false;
  p.centerOfMass = {1, 0, 0};
  BodyHandle b = f.Body({0, 0, 0}, p, ShapeDesc::Box({0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(f.world.WorldCenterOfMass(b), Vector3(1, 0, 0));
  f.world.AddTorque(b, {0, 0, 3.14159265f}, ForceMode::VelocityChange);  // half a turn a second
  f.Seconds(1.0f);
  // The centre stays; the origin swings round it to the other side.
  EXPECT_LT((f.world.WorldCenterOfMass(b) - Vector3(1, 0, 0)).magnitude(), 1e-3f);
  EXPECT_LT((f.world.BodyPose(b).position - Vector3(2, 0, 0)).magnitude(), 2e-3f);
}

TEST(BodyMotion, PushAtTheOriginOfAnOffCentreBodySpinsIt) {
  WorldFixture f;
  BodyParams p = WorldFixture::Floating();
  p.automaticCenterOfMass = false;
  p.centerOfMass = {0, -1, 0};  // below the origin
  BodyHandle b = f.Body({0, 0, 0}, p, ShapeDesc::Box({0.5f, 0.5f, 0.5f}));
  f.world.AddForceAtPosition(b, {10, 0, 0}, f.world.BodyPose(b).position, ForceMode::Impulse);
  f.Steps(1);
  // Arm (0, 1, 0) from the centre, push +x: r x F = (0, 0, -10).
  const Vector3 w = f.world.AngularVelocity(b);
  EXPECT_LT(w.z, -1.0f);
  EXPECT_NEAR(w.x, 0.0f, 1e-5f);
  EXPECT_NEAR(w.y, 0.0f, 1e-5f);
  // A push through the centre of mass does not turn it.
  WorldFixture g;
  BodyHandle c = g.Body({0, 0, 0}, p, ShapeDesc::Box({0.5f, 0.5f, 0.5f}));
  g.world.AddForceAtPosition(c, {10, 0, 0}, g.world.WorldCenterOfMass(c), ForceMode::Impulse);
  g.Steps(1);
  EXPECT_LT(g.world.AngularVelocity(c).magnitude(), 1e-5f);
}

TEST(BodyMotion, CentreOfMassOfSeveralCollidersIsTheirVolumeWeightedCentre) {
  WorldFixture f;
  BodyHandle b = f.world.CreateBody({{10, 0, 0}, Quaternion::identity()}, WorldFixture::Floating());
  ColliderDesc big;
  big.shape = ShapeDesc::Box({1, 1, 1});  // volume 8
  big.pose.position = {0, 0, 0};
  ColliderDesc small = big;
  small.shape = ShapeDesc::Box({0.5f, 0.5f, 0.5f});  // volume 1
  small.pose.position = {9, 0, 0};
  f.world.CreateCollider(big, b);
  f.world.CreateCollider(small, b);
  EXPECT_NEAR(f.world.LocalCenterOfMass(b).x, 1.0f, 1e-5f);
  EXPECT_NEAR(f.world.WorldCenterOfMass(b).x, 11.0f, 1e-5f);
  // Adding colliders does not move the body.
  EXPECT_EQ(f.world.BodyPose(b).position, Vector3(10, 0, 0));
}

TEST(BodyMotion, FastSpinsTurnByTheirFullAngle) {
  WorldFixture f;
  BodyParams p = WorldFixture::Floating();
  BodyHandle b = f.Body({0, 0, 0}, p, ShapeDesc::Box({0.5f, 0.2f, 0.2f}));
  f.world.SetAngularVelocity(b, {0, 0, 100});  // 1 rad per step, above Bullet's per-step limit
  f.Steps(1);
  float degrees;
  Vector3 axis;
  f.world.BodyPose(b).rotation.ToAngleAxis(degrees, axis);
  EXPECT_NEAR(degrees, 57.29578f, 1e-2f);
  EXPECT_NEAR(f.world.AngularVelocity(b).z, 100.0f, 1e-3f);
}

TEST(BodyMotion, PointVelocityAddsTheSpin) {
  WorldFixture f;
  BodyHandle b = f.Body({0, 0, 0}, WorldFixture::Floating());
  f.world.SetVelocity(b, {1, 0, 0});
  f.world.SetAngularVelocity(b, {0, 0, 2});
  // At (0, 1, 0): w x r = (0, 0, 2) x (0, 1, 0) = (-2, 0, 0).
  const Vector3 v = f.world.PointVelocity(b, {0, 1, 0});
  EXPECT_NEAR(v.x, -1.0f, 1e-6f);
  EXPECT_NEAR(v.y, 0.0f, 1e-6f);
}

}  // namespace
}  // namespace fw
