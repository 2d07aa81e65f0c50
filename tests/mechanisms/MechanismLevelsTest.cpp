// The mechanism pieces in small levels (tests/fixtures/levels), driven by the player's keys
// in the starter car: it rides the lift up, the conveyor carries it, the crane lifts it over
// a break and sets it down, the carrying platform ferries it (the camera riding along), and
// at full throttle it crosses a course of the other machines and wins.
#include <gtest/gtest.h>

#include <algorithm>

#include "../level/LevelWorld.h"
#include "camera/SmoothFollow.h"
#include "mechanisms/CraneLift.h"
#include "mechanisms/Parent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "vehicle/CarController.h"

namespace fw::game::testing {
namespace {

constexpr std::string_view kCar = "Diziveru";

class Driver {
 public:
  explicit Driver(LevelWorld& w) : w_(w) {}
  ~Driver() { Release(); }

  void Throttle(bool on) { keys().SetKey(Key::W, on); }
  void Brake(bool on) { keys().SetKey(Key::S, on); }
  void Release() {
    Throttle(false);
    Brake(false);
  }
  float x() const { return w_.carRoot()->position().x; }
  float y() const { return w_.carRoot()->position().y; }
  float speed() const { return w_.body()->velocity().x; }

  /// Full throttle until the car's middle is past x (or the time runs out).
  bool DriveTo(float to, float limit = 10.0f) {
    Throttle(true);
    w_.RunUntil([&] { return x() > to; }, limit);
    Throttle(false);
    return x() > to;
  }
  /// Brakes until the car stands, then lets go.
  void Stop(float limit = 5.0f) {
    Brake(true);
    w_.RunUntil([&] { return std::fabs(speed()) < 0.3f; }, limit);
    Release();
  }

 private:
  static Keyboard& keys() { return InputSystem::Main().keyboardDevice(); }
  LevelWorld& w_;
};

TEST(MechanismLevels, TheCarRidesTheLiftUpAndDrivesOff) {
  LevelWorld w(kCar);
  ASSERT_TRUE(w.LoadFixture("lift"));
  Driver d(w);
  w.Seconds(0.5f);
  // Onto the platform: driving on stops the car dead and sends the lift up.
  ASSERT_TRUE(d.DriveTo(22.0f));
  w.RunUntil([&] { return d.y() > 6.0f; }, 5.0f);
  w.Seconds(2.0f);  // the rest of the way, and settled at the top
  EXPECT_NEAR(d.y(), 8.0f + 0.8f, 0.4f) << "standing on the platform at the upper road";
  EXPECT_GT(d.x(), 20.0f);
  EXPECT_LT(d.x(), 30.0f);
  ASSERT_TRUE(d.DriveTo(45.0f));
  EXPECT_NEAR(d.y(), 8.8f, 0.4f) << "off along the upper road";
  EXPECT_FALSE(w.GameOverShown());
}

TEST(MechanismLevels, ACarHeldAtFullThrottleRidesTheLiftUpAgainstTheShaftWall) {
  // A player who never lets go: the car crosses the platform and meets the wall under the
  // upper road's end, not the ground under the upper deck, and drives off at the top.
  LevelWorld w(kCar);
  ASSERT_TRUE(w.LoadFixture("lift"));
  Driver d(w);
  w.Seconds(0.5f);
  d.Throttle(true);
  float lowest = d.y();
  w.RunUntil(
      [&] {
        lowest = std::min(lowest, d.y());
        return d.x() > 40.0f;
      },
      12.0f);
  d.Release();
  EXPECT_GT(d.x(), 40.0f) << "along the upper road";
  EXPECT_NEAR(d.y(), 8.8f, 0.5f);
  EXPECT_GT(lowest, 0.0f) << "never below the lower road";
  EXPECT_FALSE(w.GameOverShown());
}

TEST(MechanismLevels, TheConveyorCarriesAStandingCar) {
  LevelWorld w(kCar);
  ASSERT_TRUE(w.LoadFixture("conveyor"));
  Driver d(w);
  w.Seconds(0.5f);
  ASSERT_TRUE(d.DriveTo(14.0f));
  d.Stop();
  // Hands off: the belt (10 to 50) takes the car along at about its 6 m/s.
  const float from = d.x();
  w.Seconds(3.0f);
  EXPECT_GT(d.speed(), 4.0f);
  EXPECT_LT(d.speed(), 6.5f);
  EXPECT_GT(d.x() - from, 10.0f);
  w.RunUntil([&] { return d.x() > 55.0f; }, 8.0f);
  EXPECT_GT(d.x(), 55.0f) << "carried off the belt's end onto the road";
  EXPECT_NEAR(d.y(), 0.8f, 0.3f);
}

TEST(MechanismLevels, TheCraneLiftsTheCarOverTheBreakAndSetsItDown) {
  LevelWorld w(kCar);
  ASSERT_TRUE(w.LoadFixture("crane"));
  Driver d(w);
  auto* hook = GameObject::FindObjectOfType<CraneLift>(true);
  ASSERT_NE(hook, nullptr);
  w.Seconds(0.5f);
  d.Throttle(true);
  w.RunUntil([&] { return hook->isActive; }, 10.0f);
  d.Release();
  ASSERT_TRUE(hook->isActive) << "the hook took the car on the pad";
  EXPECT_LT(d.x(), 22.0f);
  EXPECT_TRUE(w.level()->noEngineBoost);

  float highest = d.y();
  w.RunUntil(
      [&] {
        highest = std::max(highest, d.y());
        return !hook->isActive;
      },
      10.0f);
  EXPECT_FALSE(hook->isActive) << "dropped";
  EXPECT_GT(highest, 5.0f) << "lifted over the break";
  EXPECT_EQ(w.carRoot()->parent(), nullptr);
  EXPECT_FALSE(w.level()->noEngineBoost);
  w.Seconds(1.0f);
  EXPECT_GT(d.x(), 42.0f) << "on the far road";
  EXPECT_NEAR(d.y(), 2.0f + 0.8f, 0.4f);
  EXPECT_LT(w.body()->velocity().magnitude(), 1.0f) << "set down standing";
  ASSERT_TRUE(d.DriveTo(60.0f));
  EXPECT_FALSE(w.GameOverShown());
}

TEST(MechanismLevels, TheCarryingPlatformFerriesTheCarAndTheCamera) {
  LevelWorld w(kCar);
  ASSERT_TRUE(w.LoadFixture("carrier"));
  Driver d(w);
  auto* deck = GameObject::FindObjectOfType<Parent>();
  ASSERT_NE(deck, nullptr);
  w.Seconds(0.3f);
  // The platform (10 to 20) waits 6 s at this end.
  ASSERT_TRUE(d.DriveTo(5.0f));
  w.RunUntil([&] { return d.x() > 12.5f; }, 3.0f);  // rolling on
  d.Stop();
  ASSERT_EQ(w.carRoot()->parent(), deck->transform()) << "aboard";
  EXPECT_TRUE(w.level()->cameraFollow->cameraLock);
  EXPECT_EQ(w.level()->cameraHolder->parent(), deck->transform());

  const float aboard = d.x();
  const float camera = w.level()->cameraHolder->position().x;
  // The rest of the wait, and the crossing: the platform goes 34 - 10 - 0.3 m.
  const float crossing = 34.0f - 10.0f - 0.3f;
  const float took = w.RunUntil([&] { return d.x() - aboard > crossing - 0.05f; }, 12.0f);
  EXPECT_GT(took, 5.0f);
  EXPECT_LT(took, 9.5f);
  w.Seconds(0.3f);
  EXPECT_NEAR(d.x() - aboard, crossing, 0.3f) << "carried across, standing still aboard";
  EXPECT_NEAR(d.y(), 2.0f + 0.8f, 0.4f);
  EXPECT_NEAR(w.level()->cameraHolder->position().x - camera, d.x() - aboard, 0.5f)
      << "the camera rode along";

  ASSERT_TRUE(d.DriveTo(56.0f, 6.0f));
  EXPECT_NEAR(d.y(), 2.8f, 0.4f) << "on the far road";
  EXPECT_EQ(w.carRoot()->parent(), nullptr) << "off the platform, on its own";
  EXPECT_FALSE(w.level()->cameraFollow->cameraLock);
  EXPECT_EQ(w.level()->cameraHolder->parent(), nullptr);
  EXPECT_FALSE(w.GameOverShown());
}

// Gear, drum and circle ramp turning with it, the hanging bridge, the pontoons, the tilting
// ramp's jump and crates thrown out of its way: the starter car at full throttle gets through
// them all to the finish.
TEST(MechanismLevels, TheStarterCarCrossesEveryMachineAtFullThrottle) {
  LevelWorld w(kCar);
  ASSERT_TRUE(w.LoadFixture("machines"));
  Driver d(w);
  d.Throttle(true);
  float lowest = d.y();
  w.RunUntil(
      [&] {
        lowest = std::min(lowest, d.y());
        return w.WinShown() || w.GameOverShown();
      },
      40.0f);
  EXPECT_TRUE(w.WinShown());
  EXPECT_FALSE(w.level()->failed);
  // Riding the hanging bridge's planks down as they give, the car dips to about 1.8 m below
  // the road; a drop into a pit or the pool goes on well below that.
  EXPECT_GT(lowest, -2.2f) << "it never dropped into a pit or the water";
}

}  // namespace
}  // namespace fw::game::testing
