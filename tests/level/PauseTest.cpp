// The pause: time frozen, the world's sounds silenced and given back at the player's own
// levels, the requests that must change nothing, the controls tutorial, and the window's
// focus and minimise as the application's pause.

#include <gtest/gtest.h>

#include "PauseWorld.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/ApplicationEvents.h"
#include "platform/prefs/Prefs.h"

namespace fw::game::testing {
namespace {

// Sets unequal music and sound levels so that a resume which reset the mixer to 0 dB, or mixed up
// the two, would fail. The mixer is read three times: before the pause, during it and after it.
TEST(Pause, FreezesGameTimeAndGivesThePlayersLevelsBack) {
  PauseWorld w;
  // The player turned music down to -20 dB and sounds to -10 dB.
  Prefs::SetInt(PlayerPrefsHelper::MusicID, 20);
  // Preferences hold the attenuation as a positive number, so 10 reads back as -10 dB. Both are
  // set before the load, because the level takes them up as it starts.
  Prefs::SetInt(PlayerPrefsHelper::SoundID, 10);
  ASSERT_TRUE(w.Load(PauseLevel()));
  w.Frames(5);
  EXPECT_EQ(w.Mixer("music_volume"), -20.0f);
  EXPECT_EQ(w.Mixer("other_volume"), -10.0f);

  w.Key(Key::P);
  ASSERT_TRUE(w.PauseMenuShown());
  EXPECT_TRUE(w.level()->paused);
  EXPECT_FALSE(w.level()->controlsUI->activeSelf());
  EXPECT_FALSE(w.level()->pause->activeSelf()) << "the pause button hides";
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // Taken after the pause has set the time scale to 0, so exact equality is right further down: 60
  // frames at scale 0 add nothing to game time and move no body.
  const double frozen = Time::time();
  const Vector3 car = w.carRoot()->position();
  w.Frames(60);
  EXPECT_EQ(Time::time(), frozen);
  EXPECT_EQ(w.carRoot()->position(), car);
  for (const char* volume : {"music_volume", "other_volume", "explosion_volume"}) {
    EXPECT_EQ(w.Mixer(volume), -80.0f) << volume;
  }
  for (const char* pitch : {"music_pitch", "other_pitch", "explosion_pitch"}) {
    EXPECT_FLOAT_EQ(w.Mixer(pitch), 0.01f) << pitch;
  }
  // The interface channel follows the sound preference (10 gives -10 dB) and is left out of the
  // muting.
  EXPECT_EQ(w.Mixer("ui_volume"), -10.0f) << "the menu's own sounds stay";

  w.Key(Key::P);  // the same key resumes
  EXPECT_FALSE(w.level()->paused);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(Time::fixedDeltaTime(), 0.01f);
  EXPECT_EQ(w.Mixer("music_volume"), -20.0f) << "the player's level, not 0";
  EXPECT_EQ(w.Mixer("other_volume"), -10.0f);
  EXPECT_EQ(w.Mixer("explosion_volume"), -10.0f);
  for (const char* pitch : {"music_pitch", "other_pitch", "explosion_pitch"}) {
    EXPECT_EQ(w.Mixer(pitch), 1.0f) << pitch;
  }
  EXPECT_EQ(w.Mixer("ui_volume"), -10.0f);
  // The clock and the mixer come back in the frames of the key press, but the menu object stays
  // active until its exit has played. The same 0.6 s of running time carries the clock past frozen
  // + 0.5.
  w.Seconds(0.6f);
  EXPECT_FALSE(w.PauseMenuShown()) << "after its exit";
  EXPECT_TRUE(w.level()->pause->activeSelf());
  EXPECT_TRUE(w.level()->controlsUI->activeSelf());
  EXPECT_GT(Time::time(), frozen + 0.5);
}

// The name becomes the suffix of the test's name, so it may hold only letters and digits. The
// setter is a plain function pointer, so its lambdas can't capture anything.
struct Refusal {
  const char* name;
  void (*set)(PauseWorld&);
};

class PauseRefused : public ::testing::TestWithParam<Refusal> {};

TEST_P(PauseRefused, NoKeyNorCallNorFocusLossOpensTheMenu) {
  PauseWorld w;
  ASSERT_TRUE(w.Load(PauseLevel()));
  w.Frames(5);
  // Comes before the scale is read: the tutorial case has already frozen time at 0, so the test
  // asks for an unchanged scale, not for 1.
  GetParam().set(w);
  const float scale = Time::timeScale();
  w.Key(Key::P);
  w.Key(Key::Escape);
  w.pause()->Paused();
  ApplicationEvents::SetFocus(false);
  w.Frames(3);
  // The menu object, the controller's flag and the level's flag are separate states, and a refused
  // request must leave all three alone.
  EXPECT_FALSE(w.PauseMenuShown());
  EXPECT_FALSE(w.pause()->paused);
  EXPECT_FALSE(w.level()->paused);
  EXPECT_EQ(Time::timeScale(), scale);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PauseRefused,
    ::testing::Values(Refusal{"AfterTheFinish", [](PauseWorld& w) { w.level()->finished = true; }},
                      Refusal{"WithTheWinPanel",
                              [](PauseWorld& w) { w.level()->winUI->SetActive(true); }},
                      Refusal{"WithTheGameOverPanel",
                              [](PauseWorld& w) { w.level()->gameoverUI->SetActive(true); }},
                      Refusal{"DuringTheTutorial",
                              [](PauseWorld& w) {
                                w.pause()->StartTraining();
                                w.Frames(2);
                                ASSERT_TRUE(w.level()->training->activeSelf());
                              }}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

// With gravity off the car flies level at y 2. From x 194 at 20 m/s it needs about 0.3 s for the 6
// m to the finish at 200, well inside the 2 s limit.
TEST(Pause, LosingTheFocusDuringTheFinishLeavesTheFinishAlone) {
  PauseWorld w;
  ASSERT_TRUE(w.Load(PauseLevel()));
  w.body()->SetUseGravity(false);
  w.PlaceCar({194, 2, 0}, {20, 0, 0});
  w.RunUntil([&] { return w.level()->finished; }, 2.0f);
  ASSERT_TRUE(w.level()->finished);
  ApplicationEvents::SetFocus(false);
  EXPECT_TRUE(AudioListener::pause()) << "the sound holds while another window has the focus";
  w.Seconds(1.2f);
  EXPECT_FALSE(w.PauseMenuShown());
  EXPECT_FALSE(w.level()->paused);
  EXPECT_TRUE(w.WinShown()) << "the finish went on to its panel";
  ApplicationEvents::SetFocus(true);
  EXPECT_FALSE(AudioListener::pause());
}

TEST(Pause, TheWindowGoingAwayPausesAndComingBackStaysInTheMenu) {
  // Each pass builds a new world, so the second starts unpaused with its own menu.
  for (const bool minimise : {false, true}) {
    SCOPED_TRACE(minimise ? "minimised" : "focus lost");
    PauseWorld w;
    ASSERT_TRUE(w.Load(PauseLevel()));
    w.Frames(5);
    if (minimise) {
      ApplicationEvents::SetPaused(true);
    } else {
      ApplicationEvents::SetFocus(false);
    }
    w.Frames(1);
    EXPECT_TRUE(w.PauseMenuShown());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_FALSE(w.menu()->inProgress) << "its buttons answer at once";
    if (minimise) {
      ApplicationEvents::SetPaused(false);
    } else {
      ApplicationEvents::SetFocus(true);
    }
    // Coming back releases only the audio listener. The time scale stays at 0 until the player
    // resumes.
    w.Frames(3);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_TRUE(w.PauseMenuShown()) << "the player resumes when ready";
    EXPECT_EQ(Time::timeScale(), 0.0f);
    w.Key(Key::Enter);  // Resume has the focus
    EXPECT_EQ(Time::timeScale(), 1.0f);
  }
}

TEST(Pause, SomethingElseFreezingTimeBringsThePauseMenu) {
  PauseWorld w;
  ASSERT_TRUE(w.Load(PauseLevel()));
  w.Frames(5);
  // Sets the clock directly, past the pause controller, which has to notice the zero scale within
  // two frames.
  Time::SetTimeScale(0.0f);
  w.Frames(2);
  EXPECT_TRUE(w.PauseMenuShown());
  EXPECT_TRUE(w.level()->paused);
}

TEST(ControlsTutorial, OpensTwoSecondsInOnceAndClosingItPlaysOn) {
  PauseWorld w;
  Prefs::DeleteKey(PlayerPrefsHelper::TrainingID);  // a first start
  ASSERT_TRUE(w.Load(PauseLevel()));
  // Stops 0.1 s short of the two-second mark. The key press adds two frames and the later 0.2 s
  // crosses the mark, at about 2.1 s in all.
  w.Seconds(1.9f);
  EXPECT_FALSE(w.level()->training->activeSelf());
  w.Key(Key::P);
  EXPECT_FALSE(w.PauseMenuShown()) << "no pause before the tutorial has been seen";
  w.Seconds(0.2f);
  ASSERT_TRUE(w.level()->training->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_FALSE(w.level()->pause->activeSelf());
  EXPECT_EQ(w.Mixer("other_volume"), -80.0f);
  EXPECT_EQ(w.Focused(), "Close");

  w.Key(Key::Space);
  w.Seconds(0.5f);
  EXPECT_FALSE(w.level()->training->activeSelf());
  // Closing stores the 1 that marks the tutorial as seen, which lets the next press of P open the
  // pause menu.
  EXPECT_EQ(Prefs::GetInt(PlayerPrefsHelper::TrainingID), 1);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(w.level()->pause->activeSelf());
  EXPECT_EQ(w.Mixer("other_volume"), 0.0f);
  EXPECT_FALSE(w.PauseMenuShown());

  // Opened again from the pause menu, closing it goes back there.
  w.Key(Key::P);
  w.Seconds(0.3f);
  w.Button(w.level()->pauseMenu, "Card/Controls")->Press();
  w.Frames(2);
  ASSERT_TRUE(w.level()->training->activeSelf());
  EXPECT_FALSE(w.PauseMenuShown());
  w.Key(Key::Enter);
  // Time stays frozen through this close, so the way back to the menu can't depend on game time.
  // The first close, with no pause menu behind it, set the scale to 1 instead.
  w.Seconds(0.6f);
  EXPECT_FALSE(w.level()->training->activeSelf());
  EXPECT_TRUE(w.PauseMenuShown());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(w.Focused(), "Resume");
}

}  // namespace
}  // namespace fw::game::testing
