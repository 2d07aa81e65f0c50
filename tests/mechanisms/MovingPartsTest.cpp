// The moving parts on their own: a swing that stops at its angle, a turning body that carries
// what it turns, a lift that shuttles or goes once, and a roller ramp that pushes the car only
// while it touches it.
#include <gtest/gtest.h>

#include <cmath>

#include "MechanismWorld.h"
#include "mechanisms/RollRamp.h"
#include "mechanisms/SimpleRotate.h"
#include "mechanisms/SlideAndLift.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/SphereCollider.h"

namespace fw::game::testing {
namespace {

/// One physics step per frame.
void Steps(LevelWorld& w, int n) {
  for (int i = 0; i < n; ++i)
    w.world.Tick(Time::fixedDeltaTime());
}

float AngleBetween(Quaternion a, Quaternion b) {
  return Quaternion::Angle(a, b);
}

struct SwingCase {
  const char* name;
  float rotPower, defaultRot, maxAngle;
  bool toTheLeft;
  int steps;  ///< physics steps until it stops
};

class Swing : public ::testing::TestWithParam<SwingCase> {};

TEST_P(Swing, EndsAtItsAngleAndSwitchesItselfOff) {
  const SwingCase c = GetParam();
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(kRoad)));
  GameObject* gate = Make("Gate", {20, 5, 0});
  gate->transform()->SetRotation(Quaternion::AngleAxis(c.defaultRot, Vector3::forward()));
  KinematicBox(gate, {4, 0.5f, 4});
  auto* swing = gate->AddComponent<SimpleRotate>();
  swing->isPhysics = true;
  swing->physycalAnim = true;
  swing->rotPower = c.rotPower;
  swing->defaultRot = c.defaultRot;
  swing->maxAngle = c.maxAngle;
  swing->toTheLeft = c.toTheLeft;
  swing->toTheRight = !c.toTheLeft;
  swing->direction = AxisToRotate::Forward;
  const Quaternion end = Quaternion::AngleAxis(c.maxAngle, Vector3::forward());

  float fastest = 0.0f;
  int steps = 0;
  while (swing->enabled() && steps < 1000) {
    Steps(w, 1);
    ++steps;
    fastest = std::max(fastest, std::fabs(gate->GetComponent<Rigidbody>()->angularVelocity().z));
  }
  EXPECT_FALSE(swing->enabled());
  EXPECT_EQ(steps, c.steps);
  EXPECT_LT(AngleBetween(gate->transform()->rotation(), end), 1e-3f);
  EXPECT_EQ(swing->physPower, c.defaultRot) << "ready to swing again from the start";
  if (c.steps > 1) {
    // Turned by kinematic moves, at rotPower × 100 degrees a second: it pushes what it meets.
    EXPECT_NEAR(fastest, std::fabs(c.rotPower) * 100.0f * Mathf::Deg2Rad, 0.03f);
  }
}

INSTANTIATE_TEST_SUITE_P(Swings, Swing,
                         ::testing::Values(
                             // One degree a step: 40 steps up to 40, and the 41st finds it there.
                             SwingCase{"up", 1.0f, 0.0f, 40.0f, false, 41},
                             SwingCase{"down", -1.5f, 10.0f, -20.0f, true, 21},
                             // Already at its angle: it ends at its first step without turning.
                             SwingCase{"already there", 1.0f, 25.0f, 25.0f, false, 1}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST(Rotator, AContinuousDrumTurnsByMovesAndAFrameGearByItsTransform) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(kRoad)));
  GameObject* drum = Make("Drum", {20, 5, 0});
  KinematicBox(drum, {2, 2, 2});
  auto* turning = drum->AddComponent<SimpleRotate>();
  turning->isPhysics = true;
  turning->rotPower = 0.5f;  // 50 degrees a second
  turning->direction = AxisToRotate::Back;
  GameObject* gear = Make("Gear", {30, 5, 0});
  auto* spinning = gear->AddComponent<SimpleRotate>();
  spinning->rotPower = 90.0f;
  spinning->rotDirection = {0, 0, 1};
  Steps(w, 100);
  EXPECT_NEAR(turning->physPower, 50.0f, 1e-3f);
  EXPECT_LT(
      AngleBetween(drum->transform()->rotation(), Quaternion::AngleAxis(50.0f, Vector3::back())),
      1e-3f);
  EXPECT_NEAR(drum->GetComponent<Rigidbody>()->angularVelocity().z, -50.0f * Mathf::Deg2Rad, 0.02f);
  EXPECT_NEAR(gear->transform()->localEulerAngles().z, 90.0f, 0.01f);
}

// The lift's height every step, and whether it was still on.
struct Ride {
  std::vector<float> heights;
  bool alwaysOn = true;
};

Ride RideLift(LevelWorld& w, SlideAndLift* lift, int steps) {
  Ride r;
  for (int i = 0; i < steps; ++i) {
    Steps(w, 1);
    r.heights.push_back(lift->transform()->position().y);
    r.alwaysOn = r.alwaysOn && lift->enabled();
  }
  return r;
}

/// Seconds spent at `height` in the first stay there after `from`.
float Stay(const Ride& r, float height, size_t from = 0) {
  size_t i = from;
  while (i < r.heights.size() && std::fabs(r.heights[i] - height) > 1e-4f)
    ++i;
  size_t j = i;
  while (j < r.heights.size() && std::fabs(r.heights[j] - height) <= 1e-4f)
    ++j;
  return static_cast<float>(j - i) * Time::fixedDeltaTime();
}

SlideAndLift* Lift(Vector3 from, Vector3 to) {
  GameObject* platform = Make("Lift", from);
  KinematicBox(platform, {6, 0.5f, 6});
  auto* lift = platform->AddComponent<SlideAndLift>();
  lift->destination = to;
  lift->startSpeed = lift->middleSpeed = lift->endSpeed = 1.0f;  // one travel a second
  return lift;
}

TEST(Lift, ARepeatingLiftShuttlesForEverAndWaitsItsPauseAtEachEnd) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(kRoad)));
  SlideAndLift* lift = Lift({20, 1, 0}, {20, 6, 0});
  lift->repeat = true;
  lift->pauseTime = 0.5f;
  const Ride r = RideLift(w, lift, 500);
  EXPECT_TRUE(r.alwaysOn) << "even standing exactly at its destination";
  // The pause, and the steps that arrive and leave.
  const float top = Stay(r, 6.0f);
  EXPECT_GE(top, 0.5f);
  EXPECT_LE(top, 0.5f + 0.035f);
  // Back down, and the wait at the bottom once it gets there.
  size_t left = 0;
  while (left < r.heights.size() && r.heights[left] < 6.0f - 1e-4f)
    ++left;
  while (left < r.heights.size() && r.heights[left] >= 6.0f - 1e-4f)
    ++left;
  const float bottom = Stay(r, 1.0f, left);
  EXPECT_GE(bottom, 0.5f);
  EXPECT_LE(bottom, 0.5f + 0.035f);
  EXPECT_LT(*std::min_element(r.heights.begin(), r.heights.end()), 1.0f + 1e-4f);
}

TEST(Lift, AOneWayLiftStopsAtItsDestinationWithItsGears) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(kRoad)));
  SlideAndLift* lift = Lift({20, 1, 0}, {20, 4, 0});
  auto* gear = Make("Gear", {25, 4, 0})->AddComponent<SimpleRotate>();
  gear->SetEnabled(false);
  lift->gears = {gear};
  lift->SetEnabled(false);
  Steps(w, 5);
  lift->SetEnabled(true);  // as its trigger does
  Steps(w, 1);
  EXPECT_TRUE(gear->enabled()) << "the winding gear turns while it travels";
  const Ride r = RideLift(w, lift, 150);
  EXPECT_FALSE(lift->enabled());
  EXPECT_FALSE(gear->enabled());
  EXPECT_NEAR(lift->transform()->position().y, 4.0f, 1e-5f);
  EXPECT_NEAR(Stay(r, 4.0f), 0.5f, 0.5f) << "it got there within the second";
}

// A flat roller ramp whose up axis points along the road (+x), and the car lying on it.
struct Roller {
  RollRamp* ramp = nullptr;
};

Roller RollerWithCar(LevelWorld& w, float carHeight) {
  EXPECT_TRUE(w.Load(LevelText(kRoad)));
  GameObject* ramp = Make("Roller", {60, 2, 0});
  ramp->transform()->SetRotation(Quaternion::Euler(0, 0, -90));
  auto* box = ramp->AddComponent<BoxCollider>();
  box->SetSize({0.5f, 20, 8});  // 20 m along the road, 0.5 m thick
  box->SetFriction(0.0f);
  Roller r;
  r.ramp = ramp->AddComponent<RollRamp>();
  r.ramp->manualControl = true;
  r.ramp->active = true;
  r.ramp->power = 10.0f;
  // No friction: what moves the car along is the push alone.
  for (auto* c : w.carRoot()->gameObject()->GetComponentsInChildren<Collider>())
    c->SetFriction(0.0f);
  w.body()->SetUseGravity(carHeight < 1.0f);
  w.PlaceCar({60, 2.25f + carHeight, 0});
  w.Seconds(0.3f);  // settle on the ramp (or hang above it)
  return r;
}

float SpeedAlongAfter(LevelWorld& w, float seconds) {
  w.body()->SetVelocity(Vector3::zero());
  w.Seconds(seconds);
  return w.body()->velocity().x;
}

TEST(RollerRamp, PushesOnlyWhileTheCarTouchesItAndHalfAsHardInABurnout) {
  float normal = 0, burnout = 0;
  {
    LevelWorld w;
    RollerWithCar(w, 0.75f);  // resting on its wheels
    normal = SpeedAlongAfter(w, 0.5f);
    w.level()->burnOut = true;
    burnout = SpeedAlongAfter(w, 0.5f);
  }
  // Four times power a second, less the stand-in car's drag.
  EXPECT_NEAR(normal, 40.0f * 0.5f, 2.0f);
  EXPECT_NEAR(burnout / normal, 0.5f, 0.02f);

  LevelWorld w;
  Roller r = RollerWithCar(w, 3.0f);  // hanging over it
  EXPECT_EQ(SpeedAlongAfter(w, 0.5f), 0.0f);
  EXPECT_FALSE(r.ramp->isForceActive);
  r.ramp->active = false;
  w.body()->SetUseGravity(true);
  w.Seconds(1.0f);
  EXPECT_TRUE(r.ramp->isForceActive) << "touching";
  EXPECT_NEAR(SpeedAlongAfter(w, 0.5f), 0.0f, 1e-3f) << "but stopped: no push";
}

TEST(RollerRamp, AlternatesPhasesOfFiveToSevenSecondsWithTheClockRunningDown) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(kRoad)));
  GameObject* ramp = Make("Roller", {60, 2, 0});
  GameObject* hand = Make("Hand", {60, 6, 0});
  auto* roller = ramp->AddComponent<RollRamp>();
  roller->clock_Arrow = hand;
  w.Frames(1);
  std::vector<float> phases;
  bool was = roller->active;
  float since = 0;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    w.Frames(1);
    since += kFrame;
    if (roller->active != was) {
      phases.push_back(since);
      since = 0;
      was = roller->active;
    }
    const float angle = hand->transform()->localEulerAngles().z;
    ASSERT_GE(angle, roller->minClockAngle - 0.01f);
    ASSERT_LE(angle, roller->maxClockAngle + 0.01f);
  }
  ASSERT_GE(phases.size(), 5u);
  for (size_t i = 1; i < phases.size(); ++i) {  // the first was under way when counting began
    const float seconds = std::round(phases[i]);
    EXPECT_TRUE(seconds == 5 || seconds == 6 || seconds == 7) << phases[i];
  }
}

}  // namespace
}  // namespace fw::game::testing
