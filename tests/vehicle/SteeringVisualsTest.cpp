// The front tyres turn to the drift's steering angle: about the car's up axis, eased by
// slerpTime each frame, whatever the roll of the wheels they sit on. The rear tyres never
// turn.

#include <gtest/gtest.h>

#include <cmath>

#include "CarWorld.h"
#include "vehicle/DriftSystem.h"

namespace fw::game::testing {
namespace {

/// How far a tyre is turned from its wheel, about the car's up axis, in degrees.
float Turned(const CarWorld& w, const Transform* tyre) {
  return Vector3::SignedAngle(tyre->parent()->right(), tyre->right(), w.root()->up());
}

Transform* RearTyre(const CarWorld& w) {
  return w.car()->RL->transform()->GetChild(0);
}

// The tests set the steering angle themselves: the drift logic, which would put it back to 0
// outside a drift zone, stays out of it.
void HoldSteer(CarWorld& w) {
  w.level->driftSystem->SetEnabled(false);
}

TEST(SteeringVisuals, TheFrontTyresEaseTowardsTheSteeringAngleBySlerpTime) {
  CarWorld w;
  HoldSteer(w);
  w.Steps(5);
  const float slerp = w.car()->slerpTime;
  ASSERT_GT(slerp, 0.0f);
  ASSERT_LT(slerp, 1.0f);
  w.level->frontWheelSteerAngle = 30;
  int done = 0;
  for (const int frames : {1, 2, 5, 40}) {  // frames since the angle was set
    w.Steps(frames - done);
    done = frames;
    const float expected = 30.0f * (1.0f - std::pow(1.0f - slerp, static_cast<float>(frames)));
    for (const Ref<Transform>& tyre : w.car()->TurnTires) {
      SCOPED_TRACE(tyre->name() + " after " + std::to_string(frames));
      EXPECT_NEAR(Turned(w, tyre.get()), expected, 0.05f);
    }
  }
  EXPECT_FLOAT_EQ(w.car()->TurnAngle, 30);
  EXPECT_EQ(RearTyre(w)->localRotation(), Quaternion::identity());

  // And back again.
  w.level->frontWheelSteerAngle = 0;
  w.Steps(60);
  for (const Ref<Transform>& tyre : w.car()->TurnTires)
    EXPECT_NEAR(Turned(w, tyre.get()), 0.0f, 0.05f);
}

TEST(SteeringVisuals, ARollingTyreTurnsAboutTheCarsUpAndDoesNotWobble) {
  CarWorld w;
  HoldSteer(w);
  w.Steps(5);
  w.level->frontWheelSteerAngle = -25;
  w.Steps(60);
  w.Triggers(0, 1);
  float rolled = 0;
  Quaternion last = w.car()->FL->transform()->rotation();
  for (int i = 0; i < 200; ++i) {
    w.Steps(1);
    const Quaternion now = w.car()->FL->transform()->rotation();
    rolled += Quaternion::Angle(last, now);
    last = now;
    for (const Ref<Transform>& tyre : w.car()->TurnTires) {
      // Turned by the angle about the car's up, whatever the roll: the turn tilts the axle
      // no more than the wheel's own axle is tilted.
      const Vector3 up = w.root()->up();
      ASSERT_NEAR(Vector3::Dot(tyre->right(), up), Vector3::Dot(tyre->parent()->right(), up), 1e-4f)
          << i;
      ASSERT_NEAR(Turned(w, tyre.get()), -25.0f, 0.1f) << i;
    }
  }
  EXPECT_GT(rolled, 720.0f) << "the wheels rolled a few turns";
}

TEST(SteeringVisuals, StraightTyresAreLeftExactlyAsTheyWere) {
  CarWorld w;
  w.Triggers(0, 1);
  w.Steps(200);
  for (const Ref<Transform>& tyre : w.car()->TurnTires)
    EXPECT_EQ(tyre->localRotation(), Quaternion::identity());
}

}  // namespace
}  // namespace fw::game::testing
