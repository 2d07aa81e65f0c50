// The tyres' looks and the burnout flag: the tyre meshes roll at the rate their wheel body's
// speed gives, whatever the body's own roll; under throttle at low speed the rear ones spin
// free by the engine power; braking at speed holds them still; and the burnout flag rises
// only with the rear wheels on the ground.

#include <gtest/gtest.h>

#include <cmath>

#include "CarWorld.h"
#include "platform/math/Quaternion.h"
#include "vehicle/WheelVisual.h"

namespace fw::game::testing {
namespace {

struct DecideCase {
  const char* what;
  float power, speed;
  bool brake, grounded;
  bool brakeAfter, burnOut, rearHeld;
};

TEST(WheelVisualDecide, TheBurnoutRuleCaseByCase) {
  const DecideCase cases[] = {
      {"throttle at a standstill with power", 1.5f, 0.5f, false, true, false, true, false},
      {"the same with the rear wheels up", 1.5f, 0.5f, false, false, false, false, false},
      {"a brake at a standstill with power is let go", 1.5f, 0.5f, true, true, false, true, false},
      {"moderate power pulling away", 0.8f, 5.0f, false, true, false, true, false},
      {"moderate power at a standstill", 0.8f, 0.5f, false, true, false, false, false},
      {"exactly 1 m/s is neither standing nor pulling", 1.5f, 1.0f, false, true, false, false,
       false},
      {"power at 15 m/s and over rolls", 2.0f, 15.0f, false, true, false, false, false},
      {"braking at speed holds the rear", 0.0f, 12.0f, true, true, true, false, true},
      {"braking slowly turns into a burnout", 0.0f, 5.0f, true, true, false, true, false},
      {"braking slowly in the air", 0.0f, 5.0f, true, false, false, false, false},
      {"coasting", 0.0f, 5.0f, false, true, false, false, false},
      {"cruising", 0.5f, 12.0f, false, true, false, false, false},
  };
  for (const DecideCase& c : cases) {
    SCOPED_TRACE(c.what);
    const WheelVisual::Decision d = WheelVisual::Decide(c.power, c.speed, c.brake, c.grounded);
    EXPECT_EQ(d.brake, c.brakeAfter);
    EXPECT_EQ(d.burnOut, c.burnOut);
    EXPECT_EQ(d.rearHeld, c.rearHeld);
  }
}

/// A tyre mesh's roll about its axle as the car sees it, degrees in [0, 360).
float Roll(const CarWorld& w, const Transform* look) {
  // Seen from the steering node, with the wheel body's roll taken out.
  const Quaternion relative = Quaternion::Inverse(w.root()->rotation()) * look->rotation();
  const Vector3 f = relative * Vector3::forward();
  // Rolling forwards about +x turns the tyre's forward down.
  float degrees = std::atan2(-f.y, f.z) * Mathf::Rad2Deg;
  return degrees < 0 ? degrees + 360.0f : degrees;
}

float AngleGap(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

struct WheelWorld : CarWorld {
  WheelWorld() {
    visual = root()->GetComponent<WheelVisual>();
    Steps(30);  // settled on its springs
  }
  const Transform* Front() const { return visual->frontWheelMesh[0].get(); }
  const Transform* Rear() const { return visual->backWheelMesh[0].get(); }
  /// One frame with the engine power the engine would give.
  void Step(float power) {
    level->enginePower = power;
    Steps(1);
  }
  WheelVisual* visual = nullptr;
};

TEST(WheelVisual, TheTyresShowTheSetsAnglesAgainstTheWheelsOwnRoll) {
  WheelWorld w;
  ASSERT_TRUE(w.visual);
  ASSERT_EQ(w.visual->frontWheelMesh.size(), 2u);
  ASSERT_EQ(w.visual->backWheelMesh.size(), 2u);
  w.Triggers(0, 1);
  for (int i = 0; i < 200; ++i) {
    w.Step(0);
    // The frame showed the angles on the wheels' poses as drawn; once more on their own.
    w.visual->LateUpdate();
    for (const Ref<Transform>& tyre : w.visual->frontWheelMesh)
      ASSERT_LT(AngleGap(Roll(w, tyre.get()), w.visual->frontAngle), 0.05f) << i;
    for (const Ref<Transform>& tyre : w.visual->backWheelMesh)
      ASSERT_LT(AngleGap(Roll(w, tyre.get()), w.visual->BackAngle), 0.05f) << i;
  }
  // The wheel bodies did roll meanwhile, and the looks did not take that roll as well.
  EXPECT_GT(Quaternion::Angle(w.root()->rotation(), w.car()->FL->transform()->rotation()), 1.0f);
}

TEST(WheelVisual, TheFrontTyresRollAtTheirBodysRate) {
  WheelWorld w;
  w.Triggers(0, 1);
  const float r = w.visual->wheelRadius;
  EXPECT_NEAR(r, 0.39f, 1e-4f) << "Diziveru's wheels";
  for (int i = 0; i < 150; ++i) {
    const float before = w.visual->frontAngle;
    w.Step(0);
    const float forward =
        Vector3::Dot(w.car()->FL->GetComponent<Rigidbody>()->velocity(), w.root()->forward());
    const float expected = forward * kStep / (2.0f * Mathf::PI * r) * 360.0f;
    ASSERT_NEAR(AngleGap(w.visual->frontAngle, before), std::fabs(expected), 0.02f) << i;
  }
  EXPECT_EQ(w.level->wheelsDirection, 1.0f);
}

TEST(WheelVisual, ABurnoutSpinsTheRearTyresWhileTheCarStandsStill) {
  WheelWorld w;
  // A wall just ahead of the nose: the car pushes and stays put.
  GameObject* wall = GameObject::Create("wall");
  wall->SetLayer(GameLayers::kTrack);
  wall->transform()->SetPosition({3.5f, 1.5f, 0});
  wall->AddComponent<BoxCollider>()->SetSize({1, 3, 12});
  w.Triggers(0, 1);
  const float power = 2.0f;
  float spun = 0, frontTurned = 0;
  for (int i = 0; i < 100; ++i) {
    const float before = w.visual->BackAngle, front = w.visual->frontAngle;
    w.Step(power);
    if (w.level->magnitude >= 1.0f) continue;  // rolling up to the wall
    ASSERT_TRUE(w.level->burnOut) << i;
    // 2 (the gain with power) x startCurve(2) x power x dt x 50 degrees a frame.
    const float expected = 2.0f * w.visual->startCurve.Evaluate(power) * power * kStep * 50.0f;
    ASSERT_NEAR(AngleGap(w.visual->BackAngle, before), expected, 1e-3f) << i;
    spun += expected;
    frontTurned += AngleGap(w.visual->frontAngle, front);
  }
  EXPECT_GT(spun, 360.0f) << "the rear tyres spun round while the car stood";
  EXPECT_LT(w.root()->position().x, 1.5f) << "held by the wall";
  EXPECT_LT(frontTurned, 10.0f) << "the front tyres stood with the car";
}

TEST(WheelVisual, BrakingAtSpeedHoldsTheRearTyresAndRollsTheFront) {
  WheelWorld w;
  w.Triggers(0, 1);
  while (w.level->magnitude < 12.0f)
    w.Step(0);
  for (int i = 0; i < 20; ++i) {
    const float rear = w.visual->BackAngle, front = w.visual->frontAngle;
    w.level->brake = true;  // as the engine raises it every frame
    w.Step(0);
    ASSERT_FALSE(w.level->burnOut);
    ASSERT_TRUE(w.level->brake) << "at speed the brake stays";
    ASSERT_EQ(w.visual->BackAngle, rear) << i;
    ASSERT_GT(AngleGap(w.visual->frontAngle, front), 1.0f) << i;
  }
}

TEST(WheelVisual, AtFifteenMetresASecondTheRearTyresRollWhateverThePower) {
  WheelWorld w;
  w.Triggers(0, 1);
  while (w.level->magnitude < 15.5f)
    w.Step(0);
  const float r = w.visual->wheelRadius;
  for (int i = 0; i < 30; ++i) {
    const float before = w.visual->BackAngle;
    w.Step(3.0f);
    const float forward =
        Vector3::Dot(w.car()->RL->GetComponent<Rigidbody>()->velocity(), w.root()->forward());
    ASSERT_NEAR(AngleGap(w.visual->BackAngle, before),
                forward * kStep / (2.0f * Mathf::PI * r) * 360.0f, 0.02f)
        << i;
    ASSERT_FALSE(w.level->burnOut);
  }
}

}  // namespace
}  // namespace fw::game::testing
