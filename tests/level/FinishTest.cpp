// The finish line and its variants, crossed by the stand-in car flying level at a set speed
// (no gravity, no drag), so the speed at the line is exactly the one given.
#include <gtest/gtest.h>

#include "LevelWorld.h"
#include "camera/SmoothFollow.h"
#include "level/CanvasGameController.h"
#include "level/EpicFinish.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"

namespace fw::game::testing {
namespace {

constexpr float kLine = 100.0f;

std::string FinishLevel(std::string_view finish) {
  return LevelText(std::string(R"({"type": "road", "id": "road", "x": -10, "length": 300},
      {"type": "finish", "id": "finish", "x": 100)") +
                   std::string(finish) + "}");
}

// Sends the car at the line from a few metres before it, level with the gate.
void Fly(LevelWorld& w, float speed, float from = kLine - 6.0f) {
  w.body()->SetUseGravity(false);
  w.body()->SetDrag(0);
  w.PlaceCar({from, 2.0f, 0}, {speed, 0, 0});
}

struct Arrival {
  float speed;
  bool fast;
};

class FinishArrival : public ::testing::TestWithParam<Arrival> {};

TEST_P(FinishArrival, FastCarsDriveThroughAndWaitLongerForThePanel) {
  const Arrival a = GetParam();
  LevelWorld w;
  ASSERT_TRUE(w.Load(FinishLevel("")));
  Fly(w, a.speed);
  w.RunUntil([&] { return w.level()->finished; }, 2.0f);
  ASSERT_TRUE(w.level()->finished);

  EXPECT_EQ(w.level()->finishLine, a.fast);
  EXPECT_EQ(w.level()->finishDirection, a.fast ? 1 : 0);
  const float delay = a.fast ? 3.0f : 1.0f;
  w.Seconds(delay - 0.1f);
  EXPECT_FALSE(w.WinShown());
  w.Seconds(0.2f);
  EXPECT_TRUE(w.WinShown());
}

INSTANTIATE_TEST_SUITE_P(Speeds, FinishArrival,
                         ::testing::Values(Arrival{12.0f, false}, Arrival{29.9f, false},
                                           Arrival{30.0f, true}, Arrival{38.0f, true}));

TEST(Finish, CrossingFinishesTheLevelForEveryone) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(FinishLevel("")));
  LevelState* level = w.level();
  w.Frames(1);
  EXPECT_EQ(Prefs::GetInt("ls"), kFixtureScene - 1) << "the level menu opens at this level";
  Fly(w, 20);
  w.RunUntil([&] { return level->finished; }, 2.0f);
  ASSERT_TRUE(level->finished);
  float otherVolume = 0;
  ASSERT_TRUE(level->masterVolume->GetFloat("other_volume", otherVolume));
  EXPECT_EQ(otherVolume, -80.0f);
  EXPECT_TRUE(level->noEngineBoost);
  EXPECT_FALSE(level->controlsUI->activeSelf());
  EXPECT_EQ(level->cameraFollow->camSpeed, 0.0f);
  EXPECT_TRUE(level->cameraFollow->cameraLock);
  // The arch celebrates.
  GameObject* arch = GameObject::Find("finish arch");
  ASSERT_TRUE(arch);
  w.Frames(2);
  EXPECT_TRUE(arch->GetComponent<Animator>()->IsInState("Celebrate"));
}

TEST(Finish, AChallengeNeverHandsTheCarToTheDriveThrough) {
  for (float speed : {15.0f, 30.0f, 45.0f}) {
    SCOPED_TRACE(speed);
    LevelWorld w;
    ASSERT_TRUE(w.Load(FinishLevel(R"(, "variant": "challenge")")));
    Fly(w, speed);
    w.RunUntil([&] { return w.level()->finished; }, 2.0f);
    ASSERT_TRUE(w.level()->finished);
    w.Seconds(2.9f);
    EXPECT_FALSE(w.level()->finishLine);
    EXPECT_FALSE(w.WinShown());
    w.Seconds(0.2f);
    EXPECT_TRUE(w.WinShown());
  }
}

TEST(Finish, APullPlaneDrawsTheCarInAndSwitchesItOff) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(FinishLevel(R"(, "variant": "pull", "pullTo": 20, "pullRate": 4)")));
  Fly(w, 5);
  w.RunUntil([&] { return w.level()->finished; }, 3.0f);
  const Vector3 entered = w.carRoot()->position();
  w.body()->SetVelocity(Vector3::zero());
  w.Seconds(1.0f);
  // Pulled towards the end point (x 120, y 1) even with no speed of its own.
  EXPECT_GT(w.carRoot()->position().x, entered.x + 5.0f);
  EXPECT_TRUE(w.level()->player->activeSelf());
  w.Seconds(0.6f);
  EXPECT_FALSE(w.level()->player->activeSelf());
}

TEST(Finish, TheCinematicFinishSlowsTimeForAFastCarOnly) {
  {
    LevelWorld w;
    ASSERT_TRUE(w.Load(FinishLevel(R"(, "variant": "cinematic", "lead": 8)")));
    Fly(w, 20, kLine - 14.0f);
    w.RunUntil([&] { return w.level()->finished; }, 3.0f);
    EXPECT_FALSE(w.level()->finishT) << "too slow for the cinematic";
    EXPECT_EQ(Time::timeScale(), 1.0f);
  }
  LevelWorld w;
  ASSERT_TRUE(w.Load(FinishLevel(R"(, "variant": "cinematic", "lead": 8)")));
  GameObject* mainCamera = w.level()->mainCamera->gameObject();
  Fly(w, 40, kLine - 14.0f);
  w.RunUntil([&] { return w.level()->finishT; }, 2.0f);
  ASSERT_TRUE(w.level()->finishT);
  EXPECT_FALSE(mainCamera->activeSelf());
  ASSERT_TRUE(Camera::main());
  EXPECT_EQ(Camera::main()->gameObject()->name(), "Finish Camera");

  // Time eases down to the floor and the physics step follows it...
  float lowest = 1;
  w.RunUntil(
      [&] {
        lowest = std::min(lowest, Time::timeScale());
        EXPECT_NEAR(Time::fixedDeltaTime(), Time::timeScale() / 100.0f, 1e-6f);
        return w.WinShown();
      },
      60.0f);
  EXPECT_NEAR(lowest, 0.05f, 1e-4f);
  // ...and the win panel shows once a second of that slowed time has passed.
  EXPECT_TRUE(w.WinShown());

  auto* epic = GameObject::FindObjectOfType<EpicFinish>();
  ASSERT_TRUE(epic);
  epic->ResetState();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(Time::fixedDeltaTime(), Time::kDefaultFixedDeltaTime);
}

}  // namespace
}  // namespace fw::game::testing
