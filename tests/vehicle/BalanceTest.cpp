// Balance and recovery: the righting torque of a car on the two wheels of one side, the
// one-second recovery push, and the single-track balancer. Measured on a car floating still in
// empty space (no gravity, nothing under it, not held to its lane), with the wheel flags and
// the ground normal set by the test, so each rule is seen alone; a torque shows as the spin it
// gives in one step.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "CarWorld.h"
#include "platform/core/Random.h"
#include "vehicle/BalenceOneWheeler.h"
#include "vehicle/GravityCustom.h"
#include "vehicle/RecoverCar.h"
#include "vehicle/VehicleBalence.h"

namespace fw::game::testing {
namespace {

struct Wheels {
  bool fl, fr, rl, rr;
};

class FloatingCar {
 public:
  FloatingCar() : w("Diziveru", false) {
    for (auto* gravity : w.root()->GetComponentsInChildren<GravityCustom>())
      gravity->gravity = 0;
    for (auto* body : Bodies()) {
      body->SetDrag(0);
      body->SetAngularDrag(0);
      // Free to roll: a car in a level keeps to its lane, which holds its roll too.
      body->SetConstraints(RigidbodyConstraints::None);
    }
    w.car()->isDead = true;  // leaves the drag alone
    balance = w.root()->GetComponent<VehicleBalence>();
    recover = w.root()->GetComponent<RecoverCar>();
    w.Steps(1);
  }

  std::vector<Rigidbody*> Bodies() const { return w.root()->GetComponentsInChildren<Rigidbody>(); }
  void Still() {
    for (auto* body : Bodies()) {
      body->SetVelocity({});
      body->SetAngularVelocity({});
    }
  }
  void SetWheels(Wheels f) {
    CarController* car = w.car();
    car->isFLgrounded = f.fl, car->isFRgrounded = f.fr;
    car->isRLgrounded = f.rl, car->isRRgrounded = f.rr;
  }
  /// Rolls the car about its forward axis by `degrees` (positive lifts its right side).
  void Roll(float degrees) {
    Transform* root = w.root();
    root->SetRotation(Quaternion::AngleAxis(degrees, root->forward()) * root->rotation());
  }
  /// The spin about the car's forward axis one step gives the still car, in the sense that
  /// lifts its right side; forward speed `speed`.
  float RollSpin(float speed) {
    Still();
    for (auto* body : Bodies())
      body->SetVelocity(w.root()->forward() * speed);
    w.Steps(1);
    return Vector3::Dot(w.body()->angularVelocity(), w.root()->forward());
  }
  Vector3 Momentum() const {
    Vector3 p;
    for (auto* body : Bodies())
      p += body->velocity() * body->mass();
    return p;
  }

  CarWorld w;
  VehicleBalence* balance = nullptr;
  RecoverCar* recover = nullptr;
};

struct SideCase {
  const char* name;
  Wheels wheels;
  bool rights;  ///< the righting torque acts
};

class OneSideBalance : public ::testing::TestWithParam<SideCase> {};

TEST_P(OneSideBalance, OnlyExactlyTheTwoWheelsOfOneSide) {
  const SideCase& c = GetParam();
  FloatingCar rig;
  rig.balance->LeanTorqueAmount = 1000;
  rig.balance->BalanceTorqueCurve = Curve{{0, 1}, {40, 1}};
  rig.w.car()->normalDir = Vector3::up();
  // Leaning onto the side whose wheels are down: its other side lifted by 20 degrees.
  const bool onRight = c.wheels.fr || c.wheels.rr;
  rig.Roll(onRight ? -20.0f : 20.0f);
  rig.SetWheels(c.wheels);
  const float spin = rig.RollSpin(0);
  EXPECT_NEAR(std::fabs(rig.balance->leanAngle), 20.0f, 0.1f);
  if (c.rights) {
    // Back towards four wheels: the lifted side comes down.
    EXPECT_GT(onRight ? spin : -spin, 0.05f) << spin;
  } else {
    EXPECT_NEAR(spin, 0.0f, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneSideBalance,
    ::testing::Values(SideCase{"LeftPair", {true, false, true, false}, true},
                      SideCase{"RightPair", {false, true, false, true}, true},
                      SideCase{"Diagonal", {true, false, false, true}, false},
                      SideCase{"OtherDiagonal", {false, true, true, false}, false},
                      SideCase{"FrontPair", {true, true, false, false}, false},
                      SideCase{"RearPair", {false, false, true, true}, false},
                      SideCase{"LeftPairAndOneMore", {true, true, true, false}, false},
                      SideCase{"OneWheel", {true, false, false, false}, false},
                      SideCase{"AllFour", {true, true, true, true}, false},
                      SideCase{"InTheAir", {false, false, false, false}, false}),
    [](const ::testing::TestParamInfo<SideCase>& info) { return info.param.name; });

/// The spin about the car's forward axis one step gives a fresh floating car leaning by
/// `lean` on the wheels of that side, at forward speed `speed`: from its balance, with
/// LeanTorqueAmount 100 and a curve from 0.5 at rest to 1 at 20 m/s, or, with `known` set, from
/// that torque alone about its forward axis (N m, lifting the right side) with the balance off.
float LeanSpin(float lean, float speed, float known = 0) {
  FloatingCar rig;
  rig.balance->LeanTorqueAmount = known != 0 ? 0 : 100;
  rig.balance->BalanceTorqueCurve = Curve{{0, 0.5f}, {20, 1}};
  rig.w.car()->normalDir = Vector3::up();
  rig.Roll(lean);
  rig.SetWheels(lean > 0 ? Wheels{true, false, true, false} : Wheels{false, true, false, true});
  if (known != 0) rig.w.body()->AddRelativeTorque({0, 0, known});
  const float spin = rig.RollSpin(speed);
  EXPECT_NEAR(rig.balance->leanAngle, lean, 0.01f);
  return spin;
}

TEST(OneSideBalanceStrength, GrowsWithTheLeanAndWithTheCurveAtTheForwardSpeed) {
  // lean / 90 x LeanTorqueAmount x 10 x the curve at the forward speed, against the lean:
  // the torque is read off the spin it gives against the spin of a known torque.
  struct Case {
    float lean, speed, curve;
  };
  for (const Case c : {Case{10, 0, 0.5f}, Case{20, 0, 0.5f}, Case{35, 0, 0.5f}, Case{10, 20, 1},
                       Case{10, 10, 0.75f}, Case{-25, 20, 1}, Case{-25, 0, 0.5f}}) {
    SCOPED_TRACE(::testing::Message() << c.lean << " degrees at " << c.speed);
    constexpr float kKnown = 1000;
    const float torque = kKnown * LeanSpin(c.lean, c.speed) / LeanSpin(c.lean, c.speed, kKnown);
    const float expected = -c.lean / 90.0f * 100.0f * 10.0f * c.curve;
    EXPECT_NEAR(torque, expected, std::fabs(expected) * 0.01f);
  }
}

TEST(OneSideBalanceStrength, TheLeanIsMeasuredAcrossTheGroundNotTheWorld) {
  // On a road banked by 15 degrees across, a car lying square on it leans by nothing and
  // gets nothing, pitched nose-down or not.
  for (const float pitch : {0.0f, 30.0f}) {
    SCOPED_TRACE(pitch);
    FloatingCar rig;
    rig.balance->LeanTorqueAmount = 1000;
    rig.balance->BalanceTorqueCurve = Curve{{0, 1}, {40, 1}};
    Transform* root = rig.w.root();
    rig.Roll(15);  // square on the bank...
    // ...and pitched about its own right axis, which lies along the bank.
    root->SetRotation(Quaternion::AngleAxis(pitch, root->right()) * root->rotation());
    rig.w.car()->normalDir = Quaternion::AngleAxis(15, Vector3::right()) * Vector3::up();
    rig.SetWheels({true, false, true, false});
    EXPECT_NEAR(rig.RollSpin(0), 0.0f, 1e-3f);
    EXPECT_NEAR(rig.balance->leanAngle, 0.0f, 0.1f);
  }
}

TEST(OneSideBalanceStrength, EveryShippedCarCarriesItsBalance) {
  for (const std::string& name : ObjectsManager::kCarNames) {
    SCOPED_TRACE(name);
    CarWorld w(name);
    const auto* balance = w.root()->GetComponent<VehicleBalence>();
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->vehicleBody.get(), w.body());
    EXPECT_GT(balance->LeanTorqueAmount, 0.0f);
    for (const float speed : {0.0f, 20.0f, 40.0f})
      EXPECT_GT(balance->BalanceTorqueCurve.Evaluate(speed), 0.0f) << speed;
  }
}

TEST(RecoverCar, WaitsSwitchedOffThenHopsAndSpinsForOneSecond) {
  FloatingCar rig;
  RecoverCar* recover = rig.recover;
  ASSERT_NE(recover, nullptr);
  EXPECT_FALSE(recover->enabled()) << "the template leaves it off";
  rig.w.Seconds(0.5f);
  EXPECT_NEAR(rig.Momentum().y, 0.0f, 1e-3f);

  rig.Still();
  const Vector3 right = rig.w.root()->right();
  recover->SetEnabled(true);
  ASSERT_TRUE(recover->direction == -1 || recover->direction == 1);
  int steps = 0;
  float spin = 0;
  while (recover->enabled() && steps < 200) {
    rig.w.Steps(1);
    ++steps;
    if (steps == 10) spin = Vector3::Dot(rig.w.body()->angularVelocity(), right);
  }
  EXPECT_NEAR(steps, 100, 1) << "one second of physics steps";
  EXPECT_FLOAT_EQ(recover->timer, RecoverCar::kDuration) << "re-armed";
  // 0.3 m/s a step added to the body: what the whole car gained, joints and all.
  EXPECT_NEAR(rig.Momentum().y, rig.w.body()->mass() * 0.3f * steps, 1.0f);
  // Ten steps of 15 x 0.01 rad/s about the right axis, the way it picked (the wheels hold
  // some of it back).
  EXPECT_GT(spin * recover->direction, 0.5f) << spin;
  EXPECT_LT(spin * recover->direction, 1.51f) << spin;

  // Then nothing more.
  const float after = rig.Momentum().y;
  rig.w.Seconds(0.5f);
  EXPECT_NEAR(rig.Momentum().y, after, 1.0f);
}

TEST(RecoverCar, WithTheLevelsMagnetItPullsTheCarDown) {
  FloatingCar rig;
  rig.w.level->isMagnet = true;
  rig.Still();
  rig.recover->SetEnabled(true);
  rig.w.Seconds(1.0f);
  EXPECT_LT(rig.Momentum().y, -0.9f * rig.w.body()->mass() * 30.0f);
}

TEST(RecoverCar, EachPushPicksItsWayFromTheGamesRandomNumbers) {
  FloatingCar rig;
  std::vector<int> picked;
  for (int i = 0; i < 16; ++i) {
    rig.recover->SetEnabled(true);
    picked.push_back(rig.recover->direction);
    rig.recover->SetEnabled(false);
  }
  EXPECT_EQ(std::set<int>(picked.begin(), picked.end()), (std::set<int>{-1, 1}));
  // The same seed, the same ways.
  Random::InitState(Random::kDefaultSeed);
  std::vector<int> first;
  for (int i = 0; i < 8; ++i) {
    rig.recover->SetEnabled(true);
    first.push_back(rig.recover->direction);
    rig.recover->SetEnabled(false);
  }
  Random::InitState(Random::kDefaultSeed);
  for (int i = 0; i < 8; ++i) {
    rig.recover->SetEnabled(true);
    EXPECT_EQ(rig.recover->direction, first[static_cast<size_t>(i)]);
    rig.recover->SetEnabled(false);
  }
}

TEST(BalenceOneWheeler, FollowsTheBikeFacesItsLeanAndTwistsItUpright) {
  CarWorld w("Diziveru", false);
  GameObject* bikeObject = GameObject::Create("Bike");
  bikeObject->transform()->SetPosition({3, 4, 0});
  bikeObject->transform()->SetRotation(Quaternion::AngleAxis(20, Vector3::forward()));
  auto* bike = bikeObject->AddComponent<Rigidbody>();
  bike->SetUseGravity(false);
  bike->SetAngularDrag(0);
  bikeObject->AddComponent<BoxCollider>()->SetSize({0.3f, 1.2f, 2});
  auto* balancer = GameObject::Create("Balancer")->AddComponent<BalenceOneWheeler>();
  balancer->Bike = bike;
  balancer->LeanTorqueAmount = 50;
  const Vector3 lean = Vector3::Cross(bikeObject->transform()->up(), Vector3::up());
  w.Steps(1);
  EXPECT_LT(Vector3::Distance(balancer->transform()->position(), bike->position()), 1e-3f);
  EXPECT_LT(Vector3::Distance(balancer->NormalDirection, lean), 1e-3f);
  EXPECT_NEAR(Vector3::Angle(balancer->transform()->forward(), lean), 0.0f, 0.1f);
  // The twist is about the lean's own axis, and turns the bike's up back towards the world's.
  const Vector3 spin = bike->angularVelocity();
  EXPECT_NEAR(Vector3::Angle(spin, lean), 0.0f, 0.5f);
  const Vector3 up = bikeObject->transform()->up();
  EXPECT_LT(Vector3::Angle(up + Vector3::Cross(spin, up) * 0.01f, Vector3::up()),
            Vector3::Angle(up, Vector3::up()));

  // Upright: no lean to face, no twist, and nothing undefined.
  bikeObject->transform()->SetRotation(Quaternion::identity());
  bike->SetAngularVelocity({});
  w.Steps(1);
  EXPECT_EQ(balancer->NormalDirection, Vector3::zero());
  EXPECT_NEAR(bike->angularVelocity().magnitude(), 0.0f, 1e-6f);
  EXPECT_FALSE(std::isnan(balancer->transform()->rotation().w));
}

}  // namespace
}  // namespace fw::game::testing
