// Deep water, shallow water and lava (tests/fixtures/levels), with the stand-in car dropped or
// driven in.
#include <gtest/gtest.h>

#include "LevelWorld.h"
#include "camera/SmoothFollow.h"
#include "level/DeadWater.h"
#include "level/Splash.h"
#include "platform/physics/BoxCollider.h"
#include "vehicle/CarController.h"

namespace fw::game::testing {
namespace {

// Looks at scene roots alone and wants the exact name, so a splash parented under another object
// is not counted. Splashes remove themselves after a while, so the number is of those alive now
// and has to be read soon after the entry.
int Splashes(std::string_view name) {
  int n = 0;
  for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (root->name() == name) ++n;
  }
  return n;
}

DeadWater* Water() {
  return GameObject::FindObjectOfType<DeadWater>();
}

// Reads the flags of the level's DeadWater without a null check, so a fixture with water must be
// loaded before this is called or passed to RunUntil.
bool LeftWheelsIn() {
  return Water()->fl_inWater && Water()->rl_inWater;
}

// Drops the car into the pool of deep_water.json (x 20 to 40); true once both left wheels
// are under.
bool DropIntoPool(LevelWorld& w) {
  if (!w.LoadFixture("deep_water")) return false;
  w.PlaceCar({30, 1.0f, 0});
  // RunUntil also ends when its two seconds run out, so the condition is asked again below to tell
  // success from a timeout.
  w.RunUntil(LeftWheelsIn, 2.0f);
  return LeftWheelsIn();
}

TEST(DeepWater, ACarThatSinksShowsTheGameOverPanelThreeSecondsLater) {
  LevelWorld w;
  ASSERT_TRUE(DropIntoPool(w)) << "the car fell into the water";
  // The clock starts with both left wheels under. RunUntil's results are added up, so a splash
  // after 0.1 s and a panel 2.9 s later make 3.0.
  float sunk = w.RunUntil([&] { return Splashes("WaterSplash") > 0; }, 0.5f);
  EXPECT_EQ(Splashes("WaterSplash"), 1) << "the body follows the wheels in, and splashes";

  sunk += w.RunUntil([&] { return w.GameOverShown(); }, 6.0f);
  EXPECT_NEAR(sunk, 3.0f, 0.1f);
  EXPECT_FALSE(w.level()->player->activeSelf());
  EXPECT_FALSE(w.level()->controlsUI->activeSelf());
}

TEST(DeepWater, SinkingSlowsTheCarAndStopsTheCamera) {
  LevelWorld w;
  ASSERT_TRUE(DropIntoPool(w));
  // One second is well inside the three-second countdown, so this is the state of a car still
  // sinking.
  w.Seconds(1.0f);
  EXPECT_TRUE(w.level()->inWater);
  EXPECT_TRUE(w.car()->isDead);
  EXPECT_EQ(w.body()->drag(), 5.0f);
  EXPECT_EQ(w.body()->angularDrag(), 5.0f);
  EXPECT_EQ(w.level()->cameraFollow->camSpeed, 0.0f);
}

TEST(DeepWater, DrivingOutInTimeRestoresTheCar) {
  LevelWorld w;
  ASSERT_TRUE(DropIntoPool(w));
  w.Seconds(1.5f);
  // The timer counts down from 3. Being under 2 here proves it was running, which gives the reset
  // to 3 below its meaning.
  ASSERT_LT(Water()->timer, 2.0f);

  w.PlaceCar({50, 1.0f, 0});  // out on the far bank
  w.Frames(3);
  EXPECT_FALSE(w.level()->inWater);
  // The linear drag tells the two states apart, 5 while sinking and 0.33 once out; the angular
  // drag is 5 in both.
  EXPECT_EQ(w.body()->drag(), 0.33f);
  EXPECT_EQ(w.body()->angularDrag(), 5.0f);
  EXPECT_FALSE(w.car()->isDead);
  EXPECT_EQ(w.level()->cameraFollow->camSpeed, 2.0f);
  EXPECT_EQ(Water()->timer, 3.0f);
  // Longer than a whole countdown, so one left running would have brought up the panel by now.
  w.Seconds(5.0f);
  EXPECT_FALSE(w.GameOverShown());
}

TEST(DeepWater, WaterIgnoresTheCarOnceTheLevelIsFinished) {
  LevelWorld w;
  ASSERT_TRUE(w.LoadFixture("deep_water"));
  // Set before the car is placed, so it is the wheels' entry itself that has to be ignored.
  w.level()->finished = true;
  w.PlaceCar({30, 1.0f, 0});
  w.Seconds(5.0f);
  EXPECT_FALSE(Water()->fl_inWater);
  EXPECT_FALSE(w.GameOverShown());
}

TEST(ShallowWater, NeverDrownsTheCar) {
  LevelWorld w;
  ASSERT_TRUE(w.LoadFixture("shallow_water"));
  w.PlaceCar({30, 1.0f, 0});  // in the ford (x 20 to 40), standing on the road under it
  w.Seconds(1.0f);
  EXPECT_TRUE(LeftWheelsIn());
  EXPECT_TRUE(w.car()->smallWater);
  // Nine seconds in the ford altogether, three times what deep water allows.
  w.Seconds(8.0f);
  EXPECT_FALSE(w.GameOverShown());
  EXPECT_FALSE(w.car()->isDead);
  EXPECT_TRUE(w.level()->player->activeSelf());

  w.PlaceCar({60, 1.0f, 0});
  w.Frames(3);
  EXPECT_FALSE(w.car()->smallWater);
}

struct Entry {
  const char* name;
  bool grounded;
  float speed;
  bool splashes;
};

class WaterEntry : public ::testing::TestWithParam<Entry> {};

TEST_P(WaterEntry, TheCarSplashesWhenItComesInFromTheAirOrFast) {
  const Entry e = GetParam();
  LevelWorld w;
  ASSERT_TRUE(w.LoadFixture("shallow_water"));
  // Without gravity or drag the car keeps the row's speed over the 6 m from x 14 to the ford at x
  // 20; even at 10 m/s that takes about 0.6 s of the 3 s allowed.
  w.body()->SetUseGravity(false);
  w.body()->SetDrag(0);
  w.car()->grounded = e.grounded;
  w.PlaceCar({14, 0.8f, 0}, {e.speed, 0, 0});
  w.RunUntil(LeftWheelsIn, 3.0f);
  ASSERT_TRUE(LeftWheelsIn());
  EXPECT_EQ(Splashes("WaterSplash"), e.splashes ? 1 : 0);
}

// On the road 20 stays dry and 25 splashes, so the limit is not below 20 and 20 itself does not
// pass it. From the air even 10 splashes.
INSTANTIATE_TEST_SUITE_P(Entries, WaterEntry,
                         ::testing::Values(Entry{"FromTheAir", false, 10, true},
                                           Entry{"SlowOnTheRoad", true, 15, false},
                                           Entry{"AtTwentyOnTheRoad", true, 20, false},
                                           Entry{"FastOnTheRoad", true, 25, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Water, PropsThatFallInSplashAndSlowDown) {
  LevelWorld w;
  ASSERT_TRUE(w.LoadFixture("deep_water"));
  GameObject* crate = GameObject::Create("Crate");
  crate->SetTag("props");
  crate->transform()->SetPosition({25, 1.0f, 2.0f});
  auto* body = crate->AddComponent<Rigidbody>();
  crate->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
  // Stops at the first frame with the new drag, so the splash is counted while it still exists.
  // The drag is checked again because the wait may have timed out.
  w.RunUntil([&] { return body->drag() == 5.0f; }, 2.0f);
  EXPECT_EQ(body->drag(), 5.0f);
  EXPECT_EQ(body->angularDrag(), 5.0f);
  EXPECT_EQ(Splashes("WaterSplash"), 1);
}

TEST(Lava, BlowsTheCarUpTwoSecondsAfterTheSplash) {
  LevelWorld w;
  ASSERT_TRUE(w.LoadFixture("lava"));
  w.PlaceCar({28, 1.0f, 0}, {0, -2, 0});  // over the lava (x 20 to 36)
  w.RunUntil([&] { return Splashes("LavaSplash") > 0; }, 2.0f);
  ASSERT_GT(Splashes("LavaSplash"), 0);
  EXPECT_TRUE(w.car()->isDead);
  EXPECT_TRUE(w.level()->cameraFollow->cameraLock);
  EXPECT_EQ(w.level()->cameraFollow->camSpeed, 0.0f);
  EXPECT_EQ(w.body()->drag(), 14.0f);

  // 1.9 s and then 0.2 s more put the explosion between 1.9 and 2.1 s after the splash.
  w.Seconds(1.9f);
  EXPECT_FALSE(w.ExplosionStarted());
  w.Seconds(0.2f);
  EXPECT_TRUE(w.ExplosionStarted());
}

TEST(Splash, DropsFlyUpOutOfTheSurface) {
  LevelWorld w;
  ASSERT_TRUE(w.LoadFixture("deep_water"));
  GameObject* splash =
      PlaceSplash(w.level()->waterParticle, {0, 0, 0}, Quaternion::Euler(90, 0, 0));
  ASSERT_TRUE(splash);
  // Emitters send their particles along their own z.
  EXPECT_GT(splash->transform()->GetChild(0)->forward().y, 0.99f);
  w.Seconds(3.5f);
  EXPECT_EQ(Splashes("WaterSplash"), 0) << "a splash removes itself";
}

}  // namespace
}  // namespace fw::game::testing
