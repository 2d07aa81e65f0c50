/*
 * Checks how a source's position moves with time and what play, pause, seek, stop, a change of
 * clip and the end of a clip do to it. Time passes only through the seconds given to Update, so
 * the tests need neither a device nor real waiting. Position and playing state are read from the
 * source and can change at once, while VoiceOf shows what the last Update handed over. The
 * output's stop count tells a deliberate stop from a clip that ran out.
 */
#include "platform/audio/AudioPlayback.h"

#include <limits>

#include "AudioTestUtil.h"

namespace fw {
namespace {

class PlaybackTest : public AudioTest {
 protected:
  // Runs `seconds` of real time in frames of 1/50 s.
  static void Run(double seconds) {
    // The 0.5 rounds to the nearest frame; without it a product just below a whole number would
    // lose one.
    const int frames = static_cast<int>(seconds * 50.0 + 0.5);
    for (int i = 0; i < frames; ++i)
      Update(0.02);
  }
};

TEST_F(PlaybackTest, ListenerPauseHoldsEveryPosition) {
  // VoiceOf matches by clip, and Playing makes a new clip on each call, so the two sources can be
  // told apart in the output.
  auto musicSource = Playing(10.0), clickSource = Playing(10.0);
  AudioPlayback& music = *musicSource;
  AudioPlayback& menuClick = *clickSource;
  menuClick.ignoreListenerPause = true;
  Run(0.5);
  AudioSystem::Main().SetListenerPaused(true);
  Run(1.0);
  EXPECT_NEAR(music.time(), 0.5f, 1e-4f);
  EXPECT_TRUE(music.isPlaying());  // held, not stopped
  EXPECT_FALSE(VoiceOf(music.clip)->audible);
  // The click ignores the pause and runs on for 0.5 + 1.0 = 1.5 s, while the music stays at 0.5.
  EXPECT_NEAR(menuClick.time(), 1.5f, 1e-4f);
  EXPECT_TRUE(VoiceOf(menuClick.clip)->audible);
  // Started while paused: it waits at the start.
  auto lateSource = Playing(10.0);
  AudioPlayback& late = *lateSource;
  Run(0.5);
  EXPECT_EQ(late.time(), 0.0f);
  AudioSystem::Main().SetListenerPaused(false);
  Run(0.5);
  EXPECT_NEAR(music.time(), 1.0f, 1e-4f);
  EXPECT_NEAR(late.time(), 0.5f, 1e-4f);
  EXPECT_TRUE(VoiceOf(music.clip)->audible);
}

TEST_F(PlaybackTest, ReachingTheEndStopsAndALoopWraps) {
  auto onceSource = Playing(1.0), loopingSource = Playing(1.0, true);
  AudioPlayback& once = *onceSource;
  AudioPlayback& looping = *loopingSource;
  Run(0.9);
  EXPECT_TRUE(once.isPlaying());
  Run(0.2);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_EQ(once.time(), 0.0f);
  EXPECT_EQ(VoiceOf(once.clip), nullptr);  // no longer handed to the output
  EXPECT_EQ(output_->stopCount(), 0);      // ended by itself: the output lets it ring out
  Run(1.4);
  EXPECT_TRUE(looping.isPlaying());
  // The loop has run for 0.9 + 0.2 + 1.4 = 2.5 s, which on a clip of 1 s leaves 0.5 after two
  // wraps.
  EXPECT_NEAR(looping.time(), 0.5f, 1e-4f);
  // A long frame wraps more than once.
  Update(2.25);
  // 0.5 + 2.25 = 2.75, so two whole lengths come off in a single update and 0.75 remains.
  EXPECT_NEAR(looping.time(), 0.75f, 1e-4f);
  // A stopped source plays again from the start.
  once.Play();
  Run(0.5);
  EXPECT_NEAR(once.time(), 0.5f, 1e-4f);
}

TEST_F(PlaybackTest, SettingThePlaybackPosition) {
  struct Case {
    const char* what;
    bool playFirst;
    bool loop;
    float set;
    float expectedNow;
    float afterHalfSecond;  // -1: stopped by then
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The clip lasts 2 s. Without a loop a position of 5.0 is held at the end, and the source stops
  // on the next update; with a loop 4.25 becomes 4.25 - 2 * 2 = 0.25. A negative position or NaN
  // becomes 0.
  const Case cases[] = {
      {"seek while playing", true, false, 0.3f, 0.3f, 0.8f},
      {"set, then play", false, false, 0.6f, 0.6f, 1.1f},
      {"past the end", true, false, 5.0f, 2.0f, -1.0f},
      {"past the end of a loop wraps", true, true, 4.25f, 0.25f, 0.75f},
      {"negative", true, false, -1.0f, 0.0f, 0.5f},
      {"not a number", true, false, nan, 0.0f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioPlayback source;
    source.clip = ClipOfSeconds(2.0);
    source.loop = c.loop;
    if (c.playFirst) source.Play();
    source.SetTime(c.set);
    EXPECT_NEAR(source.time(), c.expectedNow, 1e-5f);
    // A position set on a stopped source is kept by Play, which starts from 0.6 in that row and
    // not from the top.
    if (!c.playFirst) source.Play();
    Run(0.5);
    if (c.afterHalfSecond < 0.0f) {
      EXPECT_FALSE(source.isPlaying());
    } else {
      EXPECT_TRUE(source.isPlaying());
      EXPECT_NEAR(source.time(), c.afterHalfSecond, 1e-4f);
    }
  }
}

TEST_F(PlaybackTest, TheOutputIsToldWhereToStartAfterAPlayOrASeek) {
  AudioPlayback source;
  source.clip = ClipOfSeconds(10.0);
  source.Play();
  Update(0.1);
  const VoiceOutput* v = VoiceOf(source.clip);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->restarted);
  EXPECT_EQ(v->startPosition, 0.0);  // from the top, though the frame has already run on
  EXPECT_NEAR(v->position, 0.1, 1e-9);
  Update(0.1);
  // The restart mark lasts for one update, so the output repositions the voice once and then lets
  // it run.
  EXPECT_FALSE(VoiceOf(source.clip)->restarted);
  source.SetTime(4.0f);
  Update(0.1);
  EXPECT_TRUE(VoiceOf(source.clip)->restarted);
  // The start position is the target of the seek itself, without the 0.1 s that this update has
  // already added.
  EXPECT_NEAR(VoiceOf(source.clip)->startPosition, 4.0, 1e-6);
  // Play on a playing source starts it over.
  source.Play();
  Update(0.1);
  EXPECT_TRUE(VoiceOf(source.clip)->restarted);
  EXPECT_NEAR(source.time(), 0.1f, 1e-4f);
}

TEST_F(PlaybackTest, PauseHoldsAndStopRewinds) {
  AudioPlayback source;
  source.clip = ClipOfSeconds(10.0);
  source.Play();
  Run(1.0);
  source.Pause();
  Run(1.0);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_NEAR(source.time(), 1.0f, 1e-4f);
  // A paused source is still handed to the output, marked inaudible, and its position stays where
  // it was.
  EXPECT_FALSE(VoiceOf(source.clip)->audible);
  source.UnPause();
  Run(1.0);
  // One second before the pause and one after it make 2.0; the second spent paused does not count.
  EXPECT_NEAR(source.time(), 2.0f, 1e-4f);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);
  EXPECT_EQ(output_->stopCount(), 1);  // stopped on purpose: silenced at once
  source.UnPause();                    // nothing to resume
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(PlaybackTest, AnotherClipStopsTheOldOne) {
  AudioPlayback source;
  source.clip = ClipOfSeconds(10.0);
  source.Play();
  Run(1.0);
  // Holding the old clip keeps its address from being reused by the new one, which VoiceOf,
  // comparing addresses, could not tell apart.
  const AudioClipPtr old = source.clip;
  source.clip = ClipOfSeconds(10.0);
  // Assigning another clip stops and rewinds the source at once, before the next update. Playing
  // the new clip takes a new Play.
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);
  Update(0.02);
  EXPECT_EQ(VoiceOf(old), nullptr);
  EXPECT_EQ(output_->stopCount(), 1);
  source.Play();
  Run(0.5);
  EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
}

TEST_F(PlaybackTest, OneShotsPlayOverTheClipAndEnd) {
  AudioPlayback source;
  source.clip = ClipOfSeconds(10.0);
  source.volume = 0.5f;
  const AudioClipPtr chime = ClipOfSeconds(0.3);
  source.PlayOneShot(chime, 0.5f);
  EXPECT_TRUE(source.isPlaying());  // a one-shot counts
  EXPECT_EQ(source.time(), 0.0f);   // but has no position of its own
  Update(0.1);
  ASSERT_NE(VoiceOf(chime), nullptr);
  // The one-shot's own scale multiplies the source volume: 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(VoiceOf(chime)->gain, 0.25f, 1e-6f);
  // With the 0.1 s above this makes 0.4 s, past the chime's 0.3 s.
  Run(0.3);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(VoiceOf(chime), nullptr);
  source.Play();
  source.PlayOneShot(chime);
  source.PlayOneShot(nullptr);  // ignored
  Update(0.1);
  // The two voices are the clip and one chime; the null one-shot adds none.
  EXPECT_EQ(output_->lastVoices().size(), 2u);
  source.Stop();  // reaches the one-shots too
  Update(0.1);
  EXPECT_TRUE(output_->lastVoices().empty());
}

TEST_F(PlaybackTest, NothingToPlay) {
  AudioPlayback source;
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  source.SetTime(1.0f);
  // Without a clip there is no length to seek in, so the position stays 0.
  EXPECT_EQ(source.time(), 0.0f);
  source.clip = ClipOfSeconds(0.0);
  source.loop = true;
  source.Play();
  Update(0.1);  // an empty clip ends at once, looping or not
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(PlaybackTest, ADestroyedSourceIsSilencedAndForgotten) {
  // The counts below are compared with this starting value, so the test does not depend on it
  // being zero.
  const size_t before = AudioSystem::Main().playbackCount();
  {
    AudioPlayback source;
    source.clip = ClipOfSeconds(10.0);
    source.Play();
    Update(0.1);
    EXPECT_EQ(AudioSystem::Main().playbackCount(), before + 1);
  }
  EXPECT_EQ(AudioSystem::Main().playbackCount(), before);
  // Leaving the block destroyed the source while it was playing, which counts as a deliberate
  // stop. The output is told at once, before the next update.
  EXPECT_EQ(output_->stopCount(), 1);
  Update(0.1);
  EXPECT_TRUE(output_->lastVoices().empty());
}

}  // namespace
}  // namespace fw
