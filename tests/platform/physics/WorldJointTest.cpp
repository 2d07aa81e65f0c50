// Joints: the sprung linear drive of a wheel, hinges with springs, motors and limits, and
// breaking at the break force.

#include <gtest/gtest.h>

#include <cmath>

#include "WorldFixture.h"

namespace fw {
namespace {

using testing::WorldFixture;

constexpr float kG = 9.81f;
constexpr float kPi = 3.14159265f;

/// A body hanging from a fixed point on a vertical sprung slider.
struct Hanging {
  WorldFixture f;
  BodyHandle body;
  JointHandle joint;

  Hanging(float mass, float spring, float damper, float dt) {
    f.dt = dt;
    BodyParams p;
    p.mass = mass;
    p.angularDrag = 0;
    body = f.Body({0, 0, 0}, p, ShapeDesc::Sphere(0.3f));
    JointDesc d;
    d.body = body;
    // Joint X along world up: the drive works along it.
    d.frame.rotation = Quaternion::FromToRotation(Vector3::right(), Vector3::up());
    d.connectedFrame = d.frame;
    d.linearMotion[0] = JointMotion::Free;
    d.linearDrive[0] = {spring, damper};
    joint = f.world.CreateJoint(d);
  }
  float y() const { return f.world.BodyPose(body).position.y; }
};

struct SettleCase {
  float mass, spring, dt;
};

class SuspensionSettleTest : public ::testing::TestWithParam<SettleCase> {};

TEST_P(SuspensionSettleTest, SettlesAtWeightOverStiffness) {
  const SettleCase c = GetParam();
  // Critically damped, so it settles well within the time.
  Hanging h(c.mass, c.spring, 2.0f * std::sqrt(c.spring * c.mass), c.dt);
  h.f.Seconds(3.0f);
  EXPECT_NEAR(h.y(), -c.mass * kG / c.spring, 0.01f * c.mass * kG / c.spring + 1e-4f);
  EXPECT_NEAR(h.f.world.JointOffset(h.joint).x, -c.mass * kG / c.spring,
              0.02f * c.mass * kG / c.spring);
}

// The stiff cases would be softened by Bullet's default stiffness clamp (k <= m / (16 dt^2)).
INSTANTIATE_TEST_SUITE_P(Springs, SuspensionSettleTest,
                         ::testing::Values(SettleCase{20, 2000, 0.01f},
                                           SettleCase{20, 40000, 0.01f},
                                           SettleCase{20, 40000, 0.005f},
                                           SettleCase{20, 40000, 0.001f},
                                           SettleCase{200, 10000, 0.01f}));

TEST(WorldJoint, LightlyDampedSpringRingsAtItsFrequencyAndDecays) {
  // m 10, k 1000: omega 10 rad/s, period 0.628 s; damper 20: decay rate c / 2m = 1 per second.
  Hanging h(10.0f, 1000.0f, 20.0f, 0.001f);
  const float rest = -10.0f * kG / 1000.0f;
  float previous = h.y();
  std::vector<float> lows;  // times and depths of the troughs
  std::vector<float> times;
  bool falling = true;
  for (int i = 1; i <= 3000; ++i) {
    h.f.Steps(1);
    const float y = h.y();
    if (falling && y > previous) {
      lows.push_back(rest - previous);
      times.push_back(i * 0.001f);
    }
    falling = y <= previous;
    previous = y;
  }
  ASSERT_GE(lows.size(), 3u);
  const float period = (times[2] - times[0]) / 2.0f;
  const float omegaD = std::sqrt(100.0f - 1.0f);  // damped frequency
  EXPECT_NEAR(period, 2.0f * kPi / omegaD, 0.01f);
  // Each swing's depth shrinks by e^(-rate * period).
  EXPECT_NEAR(lows[2] / lows[1], std::exp(-1.0f * period), 0.05f);
}

TEST(WorldJoint, WheelOnSprungDriveHoldsTheCarAtWeightOverStiffness) {
  // A 400 kg body carried by one wheel resting on the ground: the drive compresses by m g / k.
  WorldFixture f;
  f.Floor();
  BodyParams carParams;
  carParams.mass = 400.0f;
  carParams.constraints = RigidbodyConstraints::FreezeRotation |
                          RigidbodyConstraints::FreezePositionX |
                          RigidbodyConstraints::FreezePositionZ;
  BodyHandle car = f.Body({0, 1.0f, 0}, carParams, ShapeDesc::Box({1, 0.2f, 0.5f}));
  BodyParams wheelParams;
  wheelParams.mass = 20.0f;
  BodyHandle wheel = f.Body({0, 0.4f, 0}, wheelParams, ShapeDesc::Sphere(0.4f));
  JointDesc d;
  d.body = wheel;
  d.connectedBody = car;
  d.frame.rotation = Quaternion::FromToRotation(Vector3::right(), Vector3::up());
  d.connectedFrame = {{0, -0.6f, 0}, d.frame.rotation};  // the wheel's place in the car's space
  d.linearMotion[0] = JointMotion::Limited;
  d.linearLimit = 0.5f;
  d.linearDrive[0] = {40000.0f, 2.0f * std::sqrt(40000.0f * 400.0f)};
  d.angularMotion[0] = d.angularMotion[1] = d.angularMotion[2] = JointMotion::Free;
  JointHandle j = f.world.CreateJoint(d);
  f.Seconds(3.0f);
  // The wheel stays on the ground; the car sinks towards it by 400 g / 40000 = 9.8 cm.
  EXPECT_NEAR(f.world.BodyPose(wheel).position.y, 0.4f, 0.02f);
  EXPECT_NEAR(f.world.JointOffset(j).x, 400.0f * kG / 40000.0f, 0.01f);
  EXPECT_NEAR(f.world.BodyPose(car).position.y, 1.0f - 400.0f * kG / 40000.0f, 0.02f);
}

/// A bar on a hinge about world Z at the origin, its centre 1 m out along +X.
struct Bar {
  WorldFixture f;
  BodyHandle body;
  JointHandle joint;
  JointDesc desc;

  explicit Bar(bool gravity = true) {
    f.world.SetGravity(gravity ? Vector3(0, -kG, 0) : Vector3::zero());
    BodyParams p;
    p.mass = 10.0f;
    p.angularDrag = 0;
    p.maxAngularVelocity = kPhysicsInfinity;
    body = f.Body({1, 0, 0}, p, ShapeDesc::Box({1, 0.1f, 0.1f}));
    desc.body = body;
    // Joint X along world Z; anchor at the bar's left end.
    desc.frame = {{-1, 0, 0}, Quaternion::FromToRotation(Vector3::right(), Vector3::forward())};
    desc.connectedFrame = {{0, 0, 0}, desc.frame.rotation};
    desc.angularMotion[0] = JointMotion::Free;
    joint = f.world.CreateJoint(desc);
  }
  /// Degrees of the bar about world Z (positive: its far end up).
  float angle() const {
    const Vector3 along = f.world.BodyPose(body).rotation * Vector3::right();
    return std::atan2(along.y, along.x) * 180.0f / kPi;
  }
};

TEST(WorldJoint, HingeSwingsAboutItsAxisOnly) {
  Bar bar;
  bar.f.Seconds(0.3f);
  const Pose pose = bar.f.world.BodyPose(bar.body);
  // The anchor stays at the origin and the bar stays in its plane.
  EXPECT_LT(pose.TransformPoint({-1, 0, 0}).magnitude(), 0.01f);
  EXPECT_NEAR(pose.position.z, 0.0f, 1e-3f);
  EXPECT_LT(bar.angle(), -10.0f);
  // The joint's own angle reads the same turn (about its X, which is world Z).
  EXPECT_NEAR(bar.f.world.JointAngle(bar.joint) * 180.0f / kPi, bar.angle(), 0.5f);
}

TEST(WorldJoint, HingeSpringPullsToItsTargetAndMotorDrivesAtItsSpeed) {
  Bar spring(false);
  spring.desc.angularDrive = {200.0f, 40.0f};
  spring.desc.angularTarget = 30.0f * kPi / 180.0f;
  spring.f.world.UpdateJoint(spring.joint, spring.desc);
  spring.f.Seconds(4.0f);
  EXPECT_NEAR(spring.angle(), 30.0f, 1.0f);

  Bar motor(false);
  motor.desc.useMotor = true;
  motor.desc.motorTargetVelocity = 2.0f;
  motor.desc.motorForce = 1000.0f;
  motor.f.world.UpdateJoint(motor.joint, motor.desc);
  motor.f.Seconds(0.5f);
  EXPECT_NEAR(motor.f.world.JointAngularVelocity(motor.joint), 2.0f, 0.05f);
  EXPECT_NEAR(motor.f.world.AngularVelocity(motor.body).z, 2.0f, 0.05f);
}

TEST(WorldJoint, HingeLimitsStopTheSwing) {
  Bar bar;
  bar.desc.angularMotion[0] = JointMotion::Limited;
  bar.desc.angularLow[0] = -20.0f * kPi / 180.0f;
  bar.desc.angularHigh[0] = 20.0f * kPi / 180.0f;
  bar.f.world.UpdateJoint(bar.joint, bar.desc);
  bar.f.Seconds(2.0f);
  EXPECT_NEAR(bar.angle(), -20.0f, 1.5f);
}

struct BreakCase {
  float breakForce;
  bool breaks;
};

class HingeBreakTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(HingeBreakTest, BreaksWhenItsForceExceedsTheBreakForce) {
  // A 10 kg weight hangs under a hinge: the hinge holds about its weight, 98.1 N.
  WorldFixture f;
  BodyParams p;
  p.mass = 10.0f;
  BodyHandle weight = f.Body({0, -1, 0}, p, ShapeDesc::Sphere(0.2f));
  JointDesc d;
  d.body = weight;
  d.frame.position = {0, 1, 0};
  d.connectedFrame.position = {0, 0, 0};
  d.angularMotion[0] = JointMotion::Free;
  d.breakForce = GetParam().breakForce;
  JointHandle j = f.world.CreateJoint(d);
  bool reported = false;
  for (int i = 0; i < 50; ++i) {
    f.Steps(1);
    for (const auto& b : f.world.brokenJoints()) {
      EXPECT_EQ(b.joint, j);
      EXPECT_GT(b.force, d.breakForce);
      reported = true;
    }
  }
  EXPECT_EQ(f.world.JointBroken(j), GetParam().breaks);
  EXPECT_EQ(reported, GetParam().breaks);
  EXPECT_EQ(f.world.BodyPose(weight).position.y < -1.5f, GetParam().breaks);
}

INSTANTIATE_TEST_SUITE_P(Forces, HingeBreakTest,
                         ::testing::Values(BreakCase{80.0f, true}, BreakCase{95.0f, true},
                                           BreakCase{105.0f, false},
                                           BreakCase{kPhysicsInfinity, false}));

TEST(WorldJoint, JointWaitsForItsBodyAndFollowsANewConnectedBody) {
  WorldFixture f;
  f.world.SetGravity(Vector3::zero());
  BodyHandle a = f.Body({0, 0, 0}, {}, ShapeDesc::Sphere(0.2f));
  BodyHandle b = f.Body({1, 0, 0}, {}, ShapeDesc::Sphere(0.2f));
  BodyHandle c = f.Body({1, 5, 0}, {}, ShapeDesc::Sphere(0.2f));
  JointDesc d;
  d.body = b;
  d.connectedBody = a;
  d.connectedFrame.position = {1, 0, 0};
  JointHandle j = f.world.CreateJoint(d);
  // Pulled apart along the line between them: locked together, both go at half the speed.
  f.world.SetVelocity(a, {-1, 0, 0});
  f.Seconds(0.5f);
  EXPECT_NEAR(f.world.Velocity(b).x, -0.5f, 1e-3f);
  EXPECT_NEAR(f.world.BodyPose(b).position.x - f.world.BodyPose(a).position.x, 1.0f, 1e-3f);
  // Joined to c instead (c resting, a still moving): b stops following a.
  f.world.SetVelocity(a, {-1, 0, 0});
  f.world.SetVelocity(b, {0, 0, 0});
  d.connectedBody = c;
  d.connectedFrame.position =
      f.world.BodyPose(c).InverseTransformPoint(f.world.BodyPose(b).position);
  f.world.UpdateJoint(j, d);
  f.Seconds(0.5f);
  EXPECT_NEAR(f.world.Velocity(a).x, -1.0f, 1e-4f);
  EXPECT_NEAR(f.world.Velocity(b).x, 0.0f, 1e-4f);
  // Its body gone, the joint holds nothing and waits, unbroken.
  f.world.DestroyBody(c);
  f.Steps(1);
  EXPECT_TRUE(f.world.IsValid(j));
  EXPECT_FALSE(f.world.JointBroken(j));
  EXPECT_EQ(f.world.JointForce(j), Vector3::zero());
}

}  // namespace
}  // namespace fw
