// The forces of the drive step and the drag it manages, measured on a car floating with no
// gravity and nothing under it: the test sets the wheel flags and the pitch itself, so each
// rule is seen alone. A force shows as the change of the whole car's momentum (body and
// wheels: the joints between them cancel out) over one step.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CarWorld.h"
#include "vehicle/DriftSystem.h"
#include "vehicle/GravityCustom.h"
#include "vehicle/MaxVelocity.h"

namespace fw::game::testing {
namespace {

struct Flags {
  bool fl, fr, rl, rr;
};
constexpr Flags kAll{true, true, true, true};
constexpr Flags kNone{false, false, false, false};
constexpr Flags kRear{false, false, true, true};
constexpr Flags kFront{true, true, false, false};

/// A car in empty space that keeps still unless its own forces move it.
class FloatingCar {
 public:
  FloatingCar() : w("Diziveru", false) {
    for (auto* gravity : w.root()->GetComponentsInChildren<GravityCustom>())
      gravity->gravity = 0;
    for (auto* body : Bodies())
      body->SetDrag(0);
    // A dead car leaves its drag alone, so no drag eats into what is measured.
    w.car()->isDead = true;
    // The pitch is the test's to choose.
    w.root()->GetComponentInChildren<FlipBonus>()->SetEnabled(false);
  }

  std::vector<Rigidbody*> Bodies() const { return w.root()->GetComponentsInChildren<Rigidbody>(); }
  void SetFlags(Flags f) {
    CarController* car = w.car();
    car->isFLgrounded = f.fl, car->isFRgrounded = f.fr;
    car->isRLgrounded = f.rl, car->isRRgrounded = f.rr;
  }
  void SetVelocity(Vector3 v) {
    for (auto* body : Bodies()) {
      body->SetVelocity(v);
      body->SetAngularVelocity({});
    }
  }
  Vector3 Momentum() const {
    Vector3 p;
    for (auto* body : Bodies())
      p += body->velocity() * body->mass();
    return p;
  }
  /// Holds the car in a state for a few steps from rest (the frame's wheel check, the step's
  /// own grounded flag and the down-press strength settle), then measures one step from rest:
  /// the net force on the car, its spin about the car's right axis, and the down-press
  /// strength that step used.
  float Measure(float pitch, float throttle, Flags flags, Vector3& force, float& spin) {
    w.level->angleCarEulerY = pitch;
    w.car()->InputValue = throttle;
    SetFlags(flags);
    for (int i = 0; i < 3; ++i) {
      SetVelocity({});
      w.Steps(1);
    }
    SetVelocity({});
    const float strength = w.car()->spherePower;
    w.Steps(1);
    force = Momentum() / kStep;
    spin = Vector3::Dot(w.body()->angularVelocity(), w.root()->right());
    return strength;
  }

  CarWorld w;
};

struct PressCase {
  const char* name;
  float pitch;
  float throttle;
  Flags flags;
  /// The force along the car's up axis, as a multiple of the down-press strength, or as a
  /// lift in newtons when `lift` is set.
  float up;
  bool lift;
  int spin;  ///< sign of the turn about the right axis (+1 nose down), 0 when not checked
};

class CarPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(CarPress, DownPressAndLiftByPitch) {
  const PressCase& c = GetParam();
  FloatingCar rig;
  Vector3 force;
  float spin = 0;
  const float strength = rig.Measure(c.pitch, c.throttle, c.flags, force, spin);
  const float expected = c.lift ? c.up : c.up * strength;
  EXPECT_NEAR(Vector3::Dot(force, rig.w.root()->up()), expected, 10.0f);
  if (c.spin != 0) {
    EXPECT_EQ(spin > 0 ? 1 : -1, c.spin) << spin;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CarPress,
    ::testing::Values(
        // Level and driving: full down-press behind the middle, the tail goes down.
        PressCase{"LevelForward", 0, 1, kAll, -1, false, -1},
        PressCase{"LevelReversing", 0, -1, kAll, -1, false, 1},
        PressCase{"ThirdAtThirty", 30, 1, kAll, -1.0f / 3, false, -1},
        PressCase{"ThirdAtThreeThirty", 330, 1, kAll, -1.0f / 3, false, -1},
        PressCase{"NoneUpsideDown", 180, 1, kAll, 0, false, 0},
        PressCase{"NoneWithoutThrottle", 0, 0, kAll, 0, false, 0},
        PressCase{"NoneUnlessAllFourTouch", 0, 1, kRear, 0, false, 0},
        // Lift: 5 x 500 N at each wheel of one pair, along the car's up.
        PressCase{"NoseDownLiftsTheRear", 90, 0, kAll, 5000, true, 1},
        PressCase{"NoseUpLiftsTheFront", 270, 0, kAll, 5000, true, -1},
        PressCase{"OneWheelIsEnoughForLift", 90, 0, kFront, 5000, true, 1},
        PressCase{"NoLiftInTheAir", 90, 0, kNone, 0, true, 0},
        PressCase{"NoLiftUpsideDown", 180, 0, kAll, 0, true, 0}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return info.param.name; });

TEST(CarPress, StrengthFallsWithSpeed) {
  struct Case {
    float speed, strength;
  };
  for (const Case c : {Case{0, 15000}, Case{10, 10000}, Case{20, 5000}, Case{40, 0}, Case{70, 0}}) {
    SCOPED_TRACE(c.speed);
    FloatingCar rig;
    rig.w.level->maxVelocity->maxVelocity = 100;
    rig.w.Steps(1);
    rig.SetVelocity({c.speed, 0, 0});
    rig.w.Steps(1);
    EXPECT_NEAR(rig.w.car()->spherePower, c.strength, 1.0f);
  }
}

TEST(CarDrive, FullDriveWithTheDrivenAxleDownHalfWithout) {
  struct Case {
    const char* name;
    float throttle;
    Flags flags;
    float share;
  };
  const Case cases[] = {
      {"forward, rear down", 1, kRear, 1},
      {"forward, front only", 1, kFront, 0.5f},
      {"reverse, front down", -1, kFront, -1},
      {"reverse, rear only", -1, kRear, -0.5f},
      {"coasting", 0, kAll, 0},
      {"in the air", 1, kNone, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FloatingCar rig;
    Vector3 force;
    float spin = 0;
    rig.Measure(0, c.throttle, c.flags, force, spin);
    const CarController* car = rig.w.car();
    // At rest the drive is the whole throttle: speed x 20 x carPowerCoefficient.
    const float full = car->speed * 20.0f * car->carPowerCoefficient * car->speedCurve.Evaluate(0);
    EXPECT_NEAR(Vector3::Dot(force, rig.w.root()->forward()), c.share * full, 10.0f);
  }
}

TEST(CarDrive, TiltTurnsTheNoseDownForPositiveInputAndLessWhileDriftingNearLevel) {
  struct Case {
    const char* name;
    float turnInput;
    float steer;  ///< the drift's front-wheel angle
    float pitch;
    float share;  ///< of the plain tilt
  };
  const Case cases[] = {
      {"plain", 1, 0, 0, 1},
      {"backwards", -1, 0, 0, -1},
      {"drifting level", 1, 10, 0, 0.3f},
      {"drifting nose up", 1, -10, 330, 0.3f},
      {"drifting steep", 1, 10, 90, 1},
  };
  float plain = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FloatingCar rig;
    rig.w.car()->turnInput = c.turnInput;
    // The angle is the case's: the drift logic would put it back to 0 outside a zone.
    rig.w.level->driftSystem->SetEnabled(false);
    rig.w.level->frontWheelSteerAngle = c.steer;
    Vector3 force;
    float spin = 0;
    rig.Measure(c.pitch, 0, kNone, force, spin);
    if (plain == 0) plain = spin;
    EXPECT_GT(plain, 0);
    EXPECT_NEAR(spin, plain * c.share, std::fabs(plain) * 0.02f);
  }
}

struct DragCase {
  const char* name;
  float speed;
  float throttle;
  Flags flags;
  bool roofDrag;
  bool dead;
  float drag;  ///< < 0: the accelerationCurve at this speed
};

class CarDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(CarDrag, ManagedDrag) {
  const DragCase& c = GetParam();
  FloatingCar rig;
  CarController* car = rig.w.car();
  car->roofDrag = c.roofDrag;
  car->isDead = c.dead;
  car->InputValue = c.throttle;
  rig.SetFlags(c.flags);
  rig.w.body()->SetDrag(7);  // what a dead car keeps
  rig.SetVelocity(rig.w.root()->forward() * c.speed);
  rig.w.Steps(1);
  const float expected = c.drag < 0 ? car->accelerationCurve.Evaluate(c.speed) : c.drag;
  EXPECT_NEAR(rig.w.body()->drag(), expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CarDrag,
    ::testing::Values(DragCase{"ParkedStaysParked", 0, 0, kAll, false, false, 5},
                      DragCase{"CreepingWithoutThrottleStops", 0.5f, 0, kRear, false, false, 5},
                      DragCase{"ThrottleBelowTwentyFollowsTheCurve", 10, 1, kAll, false, false, -1},
                      DragCase{"ReverseBelowTwentyFollowsTheCurve", 5, -1, kAll, false, false, -1},
                      DragCase{"CoastingSlowsDown", 10, 0, kAll, false, false, 1},
                      DragCase{"FastUnderThrottle", 25, 1, kAll, false, false, 0.1f},
                      DragCase{"ThrottleFromRest", 0.5f, 1, kAll, false, false, 0.1f},
                      DragCase{"Airborne", 10, 0, kNone, false, false, 0.1f},
                      DragCase{"AirborneWithRoofDrag", 10, 0, kNone, true, false, 3},
                      DragCase{"DeadOnTheGroundKeepsItsDrag", 0, 0, kAll, false, true, 7},
                      DragCase{"DeadInTheAirKeepsItsDrag", 10, 0, kNone, true, true, 7}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return info.param.name; });

TEST(CarDrag, ShallowWaterHoldsTheCar) {
  FloatingCar rig;
  rig.w.car()->smallWater = true;
  rig.SetFlags(kAll);
  rig.w.car()->InputValue = 1;
  rig.w.Steps(1);
  EXPECT_FLOAT_EQ(rig.w.body()->drag(), 3);
  EXPECT_FLOAT_EQ(rig.w.body()->angularDrag(), 10);
}

TEST(CarSpeedCap, CapIsMaxVelocityAndAHundredOnceTheLevelIsFailed) {
  FloatingCar rig;
  rig.SetVelocity({60, 0, 0});
  rig.w.Steps(20);
  EXPECT_FLOAT_EQ(rig.w.body()->maxLinearVelocity(), 40.0f);
  EXPECT_NEAR(rig.w.body()->velocity().magnitude(), 40.0f, 1.0f);
  rig.w.level->maxVelocity->maxVelocity = 1000;  // whatever it holds
  rig.w.level->failed = true;
  rig.SetVelocity({160, 0, 0});
  rig.w.Steps(20);
  EXPECT_FLOAT_EQ(rig.w.body()->maxLinearVelocity(), 100.0f);
  EXPECT_NEAR(rig.w.body()->velocity().magnitude(), 100.0f, 2.0f);
}

TEST(CarGravity, OwnGravityReplacesTheEnginesScaledByMass) {
  CarWorld w("Diziveru", false);
  struct Case {
    float gravity;
    float mass;
  };
  for (const Case c : {Case{-23, 1}, Case{-23, 500}, Case{-30, 2}, Case{0, 3}}) {
    SCOPED_TRACE(c.gravity);
    GameObject* prop = GameObject::Create("Prop");
    prop->transform()->SetPosition({100, 0, 0});
    auto* rb = prop->AddComponent<Rigidbody>();
    rb->SetMass(c.mass);
    prop->AddComponent<BoxCollider>();
    prop->AddComponent<GravityCustom>()->gravity = c.gravity;
    w.Steps(50);
    EXPECT_FALSE(rb->useGravity());
    EXPECT_NEAR(rb->velocity().y, c.gravity * 0.5f, 1e-3f);
    DestroyImmediate(prop);
  }
}

TEST(CarAirTime, CountsWhileNoWheelTouchesAndALandingResetsIt) {
  CarWorld w;
  w.Steps(50);
  EXPECT_FLOAT_EQ(w.car()->inAir_time, 0);
  w.root()->SetPosition(w.root()->position() + Vector3(0, 6, 0));
  w.Steps(30);
  EXPECT_FALSE(w.car()->grounded);
  EXPECT_NEAR(w.car()->inAir_time, 0.29f, 0.011f);
  w.Seconds(2);
  EXPECT_TRUE(w.car()->grounded);
  EXPECT_FLOAT_EQ(w.car()->inAir_time, 0);
}

}  // namespace
}  // namespace fw::game::testing
