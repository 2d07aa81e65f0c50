#include "audio/RandomMusic.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "../camera/LevelStandIn.h"
#include "MusicObject.h"
#include "bootstrap/PlatformManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Random.h"

namespace fw::game {
namespace {

using testing::AddMusicObject;
using testing::LevelStandIn;
using testing::MusicObject;

TEST(RandomMusic, PickNeverRepeatsTheLastTrackAndReachesEveryOther) {
  struct Case {
    int count;
    // The last track may lie outside the list: with -1 or 7 against three tracks nothing is
    // excluded and all three must turn up, while {5, 3} must give the other four.
    int last;
  } cases[] = {{2, 0}, {2, 1}, {3, 0}, {3, 2}, {5, 3}, {3, -1}, {3, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << " tracks, last " << c.last);
    Random::InitState(11);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
      const int pick = RandomMusic::PickTrack(c.count, c.last);
      ASSERT_NE(pick, c.last);
      ASSERT_GE(pick, 0);
      ASSERT_LT(pick, c.count);
      seen.insert(pick);
    }
    const bool lastInList = c.last >= 0 && c.last < c.count;
    EXPECT_EQ(static_cast<int>(seen.size()), lastInList ? c.count - 1 : c.count);
  }
}

TEST(RandomMusic, PickWithOneOrNoTrackEndsAtOnce) {
  EXPECT_EQ(RandomMusic::PickTrack(1, 0), 0);  // the one track again, rather than hang
  EXPECT_EQ(RandomMusic::PickTrack(1, 4), 0);
  EXPECT_EQ(RandomMusic::PickTrack(0, 0), -1);
}

// The tracks that a chain of level loads plays, from one seed.
std::vector<int> TracksOfLevels(int seed, int levels) {
  LevelStandIn level;
  Random::InitState(seed);
  std::vector<int> played;
  for (int i = 0; i < levels; ++i) {
    MusicObject m = AddMusicObject();
    level.Run(1);
    EXPECT_EQ(PlatformManager::musicNumber, m.music->curentMusic);
    EXPECT_EQ(m.source->clip, m.tracks->musicList.at(static_cast<size_t>(m.music->curentMusic)));
    played.push_back(m.music->curentMusic);
    Destroy(m.object);
    level.Run(1);
  }
  return played;
}

TEST(RandomMusic, LevelAfterLevelTheTrackChangesAndTheChainReplays) {
  // With a single track PickTrack returns it again, so neighbours could not differ below.
  ASSERT_GE(GameMusicList::LevelTracks().size(), 2u);
  const std::vector<int> played = TracksOfLevels(5, 30);
  for (size_t i = 1; i < played.size(); ++i)
    EXPECT_NE(played[i], played[i - 1]) << i;
  EXPECT_EQ(std::set<int>(played.begin(), played.end()).size(),
            GameMusicList::LevelTracks().size());
  EXPECT_EQ(TracksOfLevels(5, 30), played);
}

TEST(RandomMusic, FadeInCurveRisesOverTheFirstSecondAndHolds) {
  const Curve curve = RandomMusic::FadeInCurve();
  // The volumes follow 0.1 + 0.75 * (3t² - 2t³) with t held within 0 to 1: at 0.25 s the bracket
  // is 0.15625, which gives 0.2171875.
  struct Case {
    float seconds, volume;
  } cases[] = {{-1, 0.1f},          {0, 0.1f},  {0.25f, 0.2171875f}, {0.5f, 0.475f},
               {0.75f, 0.7328125f}, {1, 0.85f}, {3, 0.85f}};
  for (const Case& c : cases)
    EXPECT_NEAR(curve.Evaluate(c.seconds), c.volume, 1e-6f) << c.seconds;
}

TEST(RandomMusic, FirstInputStartsTheLevelThenTheTrackFadesIn) {
  // Either input alone has to start the level, and a negative tilt counts as well as a positive
  // throttle.
  for (bool tilt : {false, true}) {
    SCOPED_TRACE(tilt ? "tilt" : "throttle");
    LevelStandIn level;
    MusicObject m = AddMusicObject();
    level.Seconds(1);
    EXPECT_FALSE(m.music->enableMusic);
    EXPECT_FALSE(m.source->isPlaying());
    EXPECT_FALSE(m.startEvent->activeSelf());
    EXPECT_FALSE(m.startAnimation->enabled());

    (tilt ? level.controller->centreizontal : level.controller->speedInput) = tilt ? -1 : 4000;
    level.Run(1);
    EXPECT_TRUE(m.music->enableMusic);
    EXPECT_TRUE(m.startEvent->activeSelf());
    EXPECT_TRUE(m.startAnimation->enabled());
    EXPECT_FALSE(m.source->isPlaying());  // the track starts from the next frame

    level.Run(1);
    ASSERT_TRUE(m.source->isPlaying());
    EXPECT_FLOAT_EQ(m.source->volume, 0.1f);
    float last = m.source->volume;
    // Ninety frames must outlast the one-second fade, because full volume is compared exactly
    // after them.
    for (int frame = 0; frame < 90; ++frame) {
      level.Run(1);
      EXPECT_GE(m.source->volume, last);
      last = m.source->volume;
    }
    EXPECT_EQ(m.source->volume, RandomMusic::kFullVolume);
    level.controller->speedInput = level.controller->centreizontal = 0;
    level.Seconds(2);
    EXPECT_TRUE(m.source->isPlaying());
    EXPECT_EQ(m.source->volume, RandomMusic::kFullVolume);
  }
}

TEST(RandomMusic, MusicOffStillStartsTheLevelButStaysSilent) {
  LevelStandIn level;
  // Stored before the music object exists, so the setting is in place when that object starts.
  Prefs::SetInt(PlayerPrefsHelper::MusicID, 80);
  MusicObject m = AddMusicObject();
  level.Seconds(0.5);
  level.controller->speedInput = 4000;
  level.Seconds(2);
  EXPECT_TRUE(m.music->enableMusic);
  EXPECT_TRUE(m.startEvent->activeSelf());
  EXPECT_TRUE(m.startAnimation->enabled());
  EXPECT_FALSE(m.hold->enabled());  // the car is released
  EXPECT_FALSE(m.source->isPlaying());
}

TEST(RandomMusic, ResultsPanelFadesMusicAndEffectsOnlyWithSoundOn) {
  struct Case {
    const char* name;
    bool soundOn;
    bool win;
  } cases[] = {
      {"win, sound on", true, true},
      {"game over, sound on", true, false},
      {"win, sound off", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelStandIn level;
    // Each case sets both the preference and the mixer level, since the fade in an earlier case
    // drives the mixer's value down.
    Prefs::SetInt(PlayerPrefsHelper::SoundID, c.soundOn ? 0 : 80);
    AudioMixer::Main().SetFloat("other_volume", c.soundOn ? 0 : -80);
    MusicObject m = AddMusicObject();
    level.Run(1);
    level.controller->speedInput = 4000;
    level.Seconds(2);
    ASSERT_EQ(m.source->volume, RandomMusic::kFullVolume);

    (c.win ? level.level->winUI : level.level->gameoverUI)->SetActive(true);
    level.Seconds(3);
    EXPECT_TRUE(m.music->isDead);
    float effects = 0;
    ASSERT_TRUE(AudioMixer::Main().GetFloat("other_volume", effects));
    if (c.soundOn) {
      // If the volume closes on zero by half the frame time per frame, about e^-1.5 = 0.22 of it
      // is left after 3 seconds: 0.85 becomes 0.19. At the full frame time it would be near 0.04,
      // which the lower bound rejects.
      EXPECT_LT(m.source->volume, 0.25f);
      EXPECT_GT(m.source->volume, 0.1f);  // half the frame time per frame: slower than effects
      EXPECT_LT(effects, -79);
    } else {
      EXPECT_EQ(m.source->volume, RandomMusic::kFullVolume);
      EXPECT_EQ(effects, -80);
    }
  }
}

TEST(RandomMusic, ALevelThatEndsBeforeTheFirstInputNeverStarts) {
  LevelStandIn level;
  MusicObject m = AddMusicObject();
  level.Run(2);
  // The panel gets one frame to be noticed before the throttle is touched; that order is what sets
  // this case apart from a normal start.
  level.level->gameoverUI->SetActive(true);
  level.Run(1);
  level.controller->speedInput = 4000;
  level.Seconds(1);
  EXPECT_FALSE(m.music->enableMusic);
  EXPECT_FALSE(m.startEvent->activeSelf());
  EXPECT_FALSE(m.source->isPlaying());
}

}  // namespace
}  // namespace fw::game
