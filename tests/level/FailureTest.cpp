// Fail traps (tests/fixtures/levels/traps.json): the car is caught, the countdown waits for it
// to come down, and the explosion follows unless the level is already finished.
#include <gtest/gtest.h>

#include "LevelWorld.h"
#include "camera/SmoothFollow.h"
#include "level/CarExplosionManager.h"
#include "vehicle/CarController.h"
#include "vehicle/FlipBonus.h"

namespace fw::game::testing {
namespace {

// Drops the car into a trap zone from above, in the air (gravity off, so it hangs inside).
void Catch(LevelWorld& w, float x) {
  w.body()->SetUseGravity(false);
  w.PlaceCar({x, 5.0f, 0});
  w.RunUntil([&] { return w.level()->failed; }, 1.0f);
}

struct TrapCase {
  const char* name;
  float x;
  float countdown;
};

class TrapCountdown : public ::testing::TestWithParam<TrapCase> {};

TEST_P(TrapCountdown, ACarCaughtInTheAirBlowsUpOnlyAfterItLands) {
  const TrapCase c = GetParam();
  LevelWorld w;
  ASSERT_TRUE(w.LoadFixture("traps"));
  Catch(w, c.x);
  ASSERT_TRUE(w.level()->failed);
  EXPECT_TRUE(w.level()->cameraFollow->cameraLock);

  // Still flying: the countdown has not begun, however long it takes.
  w.Seconds(c.countdown + 2.0f);
  EXPECT_FALSE(w.ExplosionStarted());

  w.car()->grounded = true;  // it lands
  w.Seconds(c.countdown - 0.1f);
  EXPECT_FALSE(w.ExplosionStarted());
  w.Seconds(0.2f);
  EXPECT_TRUE(w.ExplosionStarted());
}

INSTANTIATE_TEST_SUITE_P(Traps, TrapCountdown,
                         ::testing::Values(TrapCase{"pit", 42, 1.0f}, TrapCase{"saw", 82, 3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The real car dropped on its roof into a trap: its wheels never touch, so only the body's
// own contact (Sparcles) tells the trap it is down, and the run ends in the explosion.
TEST(Trap, ACarLandingOnItsRoofInATrapBlowsUp) {
  LevelWorld w("Diziveru");
  ASSERT_TRUE(w.LoadFixture("traps"));
  w.Seconds(0.3f);
  w.PlaceCar({42, 3.0f, 0});
  w.body()->SetRotation(Quaternion::Euler(0, 90, 0) * Quaternion::Euler(0, 0, 180));
  bool down = false;
  w.RunUntil(
      [&] {
        down = down || w.level()->flipBonus->isOnRoof;
        return w.ExplosionStarted();
      },
      4.0f);
  EXPECT_TRUE(w.level()->failed) << "it fell into the trap";
  EXPECT_TRUE(down) << "the body's contact counts as down";
  EXPECT_FALSE(w.car()->grounded);
  ASSERT_TRUE(w.ExplosionStarted());
  EXPECT_TRUE(w.level()->carExplosionManager->CarBody) << "the wreck in its place";
}

TEST(Trap, ASawThrowsTheCarAlongItsOwnAxis) {
  LevelWorld w;
  ASSERT_TRUE(w.LoadFixture("traps"));
  Catch(w, 82);
  w.Frames(1);  // the push lands in the next physics step
  // 10000 N s on a 400 kg body, along the trap's x (the level's +x).
  EXPECT_NEAR(w.body()->velocity().x, 25.0f, 0.5f);
}

TEST(Trap, ATrapAfterTheFinishNeverEndsTheLevelBadly) {
  LevelWorld w;
  ASSERT_TRUE(w.LoadFixture("traps"));
  w.level()->finished = true;  // the car has crossed the line
  Catch(w, 42);
  ASSERT_TRUE(w.level()->failed);
  w.car()->grounded = true;
  w.Seconds(6.0f);
  EXPECT_FALSE(w.ExplosionStarted());
  EXPECT_FALSE(w.GameOverShown());
}

TEST(Trap, AFinishMarkerFailsWithoutACountdown) {
  LevelWorld w;
  ASSERT_TRUE(w.LoadFixture("traps"));
  Catch(w, 122);
  ASSERT_TRUE(w.level()->failed);
  w.car()->grounded = true;
  w.Seconds(4.0f);
  EXPECT_FALSE(w.ExplosionStarted());
}

TEST(Trap, ABlockFailsTheCarThatRunsIntoIt) {
  LevelWorld w;
  ASSERT_TRUE(w.LoadFixture("traps"));
  w.PlaceCar({150, 0.8f, 0}, {15, 0, 0});
  w.RunUntil([&] { return w.level()->failed; }, 2.0f);
  ASSERT_TRUE(w.level()->failed) << "the car hit the block";
  w.car()->grounded = true;
  w.Seconds(1.1f);
  EXPECT_TRUE(w.ExplosionStarted());
}

TEST(Trap, APitAtTheBottomOfAGapCatchesTheCarThatFallsIn) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(R"({"type": "road", "id": "a", "x": -10, "length": 30},
      {"type": "gap", "id": "gap", "length": 10},
      {"type": "road", "id": "b", "length": 30})")));
  w.PlaceCar({25, 1.0f, 0});
  w.RunUntil([&] { return w.level()->failed; }, 5.0f);
  EXPECT_TRUE(w.level()->failed);
}

}  // namespace
}  // namespace fw::game::testing
