// The slow-motion jump and the level's time-scale changes: a zone of the "slowmo" piece
// crossed by the stand-in car flying level at a set speed (no gravity, no drag), so its
// speed in the zone is exactly the one given.
#include <gtest/gtest.h>

#include "LevelWorld.h"
#include "audio/SoundManager.h"
#include "level/SlowMoEvent.h"
#include "level/SlowMotion.h"
#include "level/SlowMotionTrigger.h"
#include "level/lvl2SlowMoFix.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/Prefs.h"

namespace fw::game::testing {
namespace {

constexpr float kZoneStart = 50.0f;
constexpr float kZoneEnd = 90.0f;
// Half the stand-in car's length: its body overlaps the zone until its middle is this far
// past the zone's end.
constexpr float kHalfCar = 2.0f;

std::string SlowMotionLevel(std::string_view extra = "") {
  return LevelText(std::string(R"({"type": "road", "id": "road", "x": -10, "length": 300},
      {"type": "slowmo", "id": "jump", "x": 50, "length": 40)") +
                   std::string(extra) + "}");
}

void Fly(LevelWorld& w, float speed, float from) {
  w.body()->SetUseGravity(false);
  w.body()->SetDrag(0);
  w.PlaceCar({from, 2.0f, 0}, {speed, 0, 0});
}

// Loads the level and returns the zone's object, found while it is still active (a
// switched-off object is not found by name).
Ref<GameObject> LoadJump(LevelWorld& w, std::string_view extra = "") {
  if (!w.Load(SlowMotionLevel(extra))) return nullptr;
  return GameObject::Find("jump");
}

bool Slowed() {
  return Time::timeScale() == SlowMotion::kJumpTimeScale &&
         Time::fixedDeltaTime() == SlowMotion::kJumpStep;
}
bool Normal() {
  return Time::timeScale() == 1.0f && Time::fixedDeltaTime() == Time::kDefaultFixedDeltaTime;
}

float Mixer(const char* name) {
  float value = 0;
  EXPECT_TRUE(AudioMixer::Main().GetFloat(name, value)) << name;
  return value;
}

TEST(SlowMotionJump, AFastCarFliesThroughAtAQuarterSpeedUntilItLeaves) {
  LevelWorld w;
  Ref<GameObject> zone = LoadJump(w);
  ASSERT_TRUE(zone);
  SoundManager* sounds = SoundManager::Instance.get();
  ASSERT_TRUE(sounds && sounds->heart && sounds->slowMotionEnter);
  Fly(w, 20, kZoneStart - 5.0f);
  w.RunUntil(Slowed, 1.0f);
  ASSERT_TRUE(Slowed()) << "slowed on the way in";
  EXPECT_TRUE(sounds->heart->isPlaying());
  EXPECT_TRUE(sounds->slowMotionEnter->isPlaying());
  EXPECT_EQ(Mixer("other_pitch"), 0.25f);
  EXPECT_EQ(Mixer("other_volume"), -30.0f);
  EXPECT_EQ(Mixer("music_pitch"), 0.01f);

  // Slow all the way through, and normal again within one frame of the car leaving.
  int framesOut = 0;
  while (framesOut < 3 && Time::time() < 20.0) {
    w.Frames(1);
    const bool out = w.carRoot()->position().x - kHalfCar > kZoneEnd;
    if (!out) {
      ASSERT_TRUE(Slowed()) << "slow motion ended in the zone, at x " << w.carRoot()->position().x;
      continue;
    }
    ++framesOut;
    if (framesOut >= 2) {
      EXPECT_TRUE(Normal()) << framesOut << " frames after leaving";
    }
  }
  EXPECT_TRUE(Normal());
  EXPECT_FALSE(sounds->heart->isPlaying());
  EXPECT_EQ(Mixer("other_pitch"), 1.0f);
  EXPECT_EQ(Mixer("other_volume"), 0.0f);
  EXPECT_EQ(Mixer("music_pitch"), 1.0f);
  EXPECT_FALSE(zone->activeSelf()) << "one slow motion in the zone's life";

  // Back through it, fast: nothing more.
  Fly(w, -25, kZoneEnd + 5.0f);
  w.Seconds(2.5f);
  EXPECT_TRUE(Normal());
}

TEST(SlowMotionJump, EndsWithinAFrameOfTheCarDroppingToFifteen) {
  LevelWorld w;
  Ref<GameObject> zone = LoadJump(w);
  ASSERT_TRUE(zone);
  Fly(w, 20, kZoneStart - 5.0f);
  w.RunUntil([&] { return w.carRoot()->position().x > kZoneStart + 10.0f; }, 3.0f);
  ASSERT_TRUE(Slowed());
  w.body()->SetVelocity({15.5f, 0, 0});
  w.Frames(3);
  EXPECT_TRUE(Slowed()) << "still faster than 15";

  w.body()->SetVelocity({15.0f, 0, 0});
  // The new speed shows from the next physics step, and at a quarter speed a frame may pass
  // without one: the end comes one frame after the first step at 15.
  const int64_t steps = Time::fixedStepCount();
  w.RunUntil([&] { return Time::fixedStepCount() > steps; }, 1.0f);
  if (Slowed()) w.Frames(1);
  EXPECT_TRUE(Normal());
  EXPECT_LT(w.carRoot()->position().x + kHalfCar, kZoneEnd) << "ended inside the zone";
  EXPECT_FALSE(zone->activeSelf());
}

TEST(SlowMotionJump, ACarAtFifteenOrSlowerSwitchesTheZoneOff) {
  for (float speed : {15.0f, 8.0f}) {
    SCOPED_TRACE(speed);
    LevelWorld w;
    Ref<GameObject> zone = LoadJump(w);
    ASSERT_TRUE(zone);
    Fly(w, speed, kZoneStart - 3.0f);
    bool slowed = false;
    w.RunUntil(
        [&] {
          slowed = slowed || !Normal();
          return !zone->activeSelf();
        },
        2.0f);
    EXPECT_FALSE(zone->activeSelf());
    EXPECT_FALSE(slowed) << "not even for a frame";
    EXPECT_FALSE(zone->GetComponent<SlowMotionTrigger>()->isStarted);
    EXPECT_FALSE(SoundManager::Instance->heart->isPlaying());

    // This pass got none, and the zone gives none later either.
    Fly(w, 30, kZoneStart - 3.0f);
    w.Seconds(1.0f);
    EXPECT_TRUE(Normal());
  }
}

TEST(SlowMotionJump, AStoppedZoneNoLongerStarts) {
  LevelWorld w;
  Ref<GameObject> zone = LoadJump(w, R"(, "stopAt": -20)");
  ASSERT_TRUE(zone);
  Fly(w, 25, kZoneStart - 30.0f);
  w.RunUntil([&] { return w.carRoot()->position().x > kZoneStart + 5.0f; }, 3.0f);
  EXPECT_TRUE(zone->GetComponent<SlowMotionTrigger>()->isEventEnd);
  EXPECT_TRUE(Normal());
  EXPECT_TRUE(zone->activeSelf()) << "a stopped zone only stops starting";
}

TEST(SlowMotionJump, LevelTwosGuardTakesTheZoneAwayOnlyInNormalTime) {
  {
    // The guard's own zone, passed before the jump: the jump is gone.
    LevelWorld w;
    Ref<GameObject> zone = LoadJump(w, R"(, "fixAt": -20)");
    ASSERT_TRUE(zone);
    Fly(w, 25, kZoneStart - 30.0f);
    w.RunUntil([&] { return w.carRoot()->position().x > kZoneStart + 5.0f; }, 3.0f);
    EXPECT_FALSE(zone->activeSelf());
    EXPECT_TRUE(Normal());
  }
  // Called while the slow motion runs, it leaves the zone alone.
  LevelWorld w;
  Ref<GameObject> zone = LoadJump(w, R"(, "fixAt": 20)");
  ASSERT_TRUE(zone);
  Fly(w, 25, kZoneStart - 3.0f);
  w.RunUntil([&] { return w.carRoot()->position().x > kZoneStart + 25.0f; }, 3.0f);
  EXPECT_TRUE(Slowed());
  EXPECT_TRUE(zone->activeSelf());
  auto* fix = GameObject::FindObjectOfType<lvl2SlowMoFix>();
  ASSERT_TRUE(fix && fix->slowMoTrigger.get() == zone.get());
  fix->DisableSlowmo();
  EXPECT_TRUE(zone->activeSelf());
  w.RunUntil(Normal, 3.0f);
  EXPECT_TRUE(Normal()) << "the slow motion ends as usual";
}

// The time-scale table of SlowMotion, with the player's sounds on and off.
TEST(SlowMotion, MutedSoundsChangeOnlyTheClockAndTheMusic) {
  LevelWorld w;
  Prefs::SetInt("ss", 80);
  ASSERT_TRUE(w.Load(SlowMotionLevel()));
  w.Frames(1);
  SlowMotion* slow = w.level()->slowMotion.get();
  ASSERT_TRUE(slow);
  EXPECT_EQ(slow->sound, -80);
  EXPECT_EQ(Mixer("other_volume"), -80.0f) << "the level starts with the player's level";
  AudioMixer::Main().SetFloat("other_pitch", 1.0f);

  slow->SlowmoON();
  EXPECT_TRUE(Slowed());
  EXPECT_EQ(Mixer("other_volume"), -80.0f);
  EXPECT_EQ(Mixer("other_pitch"), 1.0f);
  EXPECT_EQ(Mixer("music_pitch"), 0.01f);
  slow->SlowmoOFF();
  EXPECT_TRUE(Normal());
  EXPECT_EQ(Mixer("music_pitch"), 1.0f);
}

TEST(SlowMotion, OffLeavesTheSoundsOfAShownResultsPanel) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(SlowMotionLevel()));
  w.Frames(1);
  SlowMotion* slow = w.level()->slowMotion.get();
  slow->SlowmoON();
  w.level()->gameoverUI->SetActive(true);
  AudioMixer::Main().SetFloat("other_volume", -55.0f);
  slow->SlowmoOFF();
  EXPECT_TRUE(Normal());
  EXPECT_EQ(Mixer("other_volume"), -55.0f);
  EXPECT_EQ(Mixer("other_pitch"), 1.0f);
}

TEST(SlowMotion, TheDeathSlowMotionOnlyWhileTheExplosionRunsIt) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(SlowMotionLevel()));
  w.Frames(1);
  SlowMotion* slow = w.level()->slowMotion.get();
  w.level()->carExplosionManager->explo = false;
  slow->SlowmotionDeath();
  EXPECT_TRUE(Normal());
  w.level()->carExplosionManager->explo = true;
  slow->SlowmotionDeath();
  EXPECT_EQ(Time::timeScale(), 0.05f);
  EXPECT_EQ(Time::fixedDeltaTime(), 0.001f);
  EXPECT_EQ(Mixer("other_pitch"), 0.05f);
  EXPECT_EQ(Mixer("other_volume"), -30.0f);
}

}  // namespace
}  // namespace fw::game::testing
