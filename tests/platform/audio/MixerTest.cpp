/*
 * Checks the arithmetic of loudness and speed: decibels to gain, the mixer's named parameters, and
 * how source, group and listener settings combine. EffectiveGain and EffectivePitch give the
 * combined value directly, and after an Update the same value must appear in the voice handed to
 * the null output. The parameter test uses a mixer of its own, while the MixTest cases share
 * AudioMixer::Main(), so their tables reset it before each row.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>
#include <limits>

#include "AudioTestUtil.h"
#include "platform/audio/AudioPlayback.h"
#include "platform/audio/Decibels.h"

namespace fw {
namespace {

// Gain is 10^(dB/20), so -20 dB gives 0.1. At -80 dB that formula would still give 0.0001, but
// from there down the result must be exactly 0, while -79.9 dB still gives 1.0115e-4.
TEST(DecibelsTest, ConvertToGainWithMinusEightyAsExactSilence) {
  struct Case {
    float db;
    float gain;
  };
  const Case cases[] = {
      {0.0f, 1.0f},
      {-6.0206f, 0.5f},
      {-20.0f, 0.1f},
      {-60.0f, 0.001f},
      {-79.9f, 1.0115e-4f},
      {-80.0f, 0.0f},
      {-200.0f, 0.0f},
      {6.0206f, 2.0f},
      {40.0f, 10.0f},  // held at +20 dB
      {std::numeric_limits<float>::quiet_NaN(), 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.db);
    // Silence is compared exactly, because the relative tolerance used below would be zero for it.
    // The NaN row also takes this branch.
    if (c.gain == 0.0f) {
      EXPECT_EQ(DecibelsToGain(c.db), 0.0f);
    } else {
      EXPECT_NEAR(DecibelsToGain(c.db), c.gain, c.gain * 1e-3f);
      // The way back is tested up to the maximum only: 40 dB is held to a gain of 10, which
      // converts back to 20 dB and not to 40.
      if (c.db <= kMaxDecibels) {
        EXPECT_NEAR(GainToDecibels(c.gain), c.db, 1e-3f);
      }
    }
  }
  EXPECT_EQ(GainToDecibels(0.0f), kSilentDecibels);
}

TEST(AudioMixerTest, ExposesExactlyTheGameParameters) {
  AudioMixer m;
  struct Case {
    const char* name;
    float set;
    float read;
  };
  // The first rows must read back unchanged; the last four are out of range and read back as the
  // nearest limit, such as -500 dB as -80. The rows share one mixer, so a later row replaces an
  // earlier value of the same name.
  const Case cases[] = {
      {"music_volume", -12.0f, -12.0f},
      {"music_pitch", 0.25f, 0.25f},
      {"other_volume", -30.0f, -30.0f},
      {"other_pitch", 0.05f, 0.05f},
      {"ui_volume", -80.0f, -80.0f},
      {"explosion_volume", -3.0f, -3.0f},
      {"explosion_pitch", 0.01f, 0.01f},
      {"music_volume", -500.0f, -80.0f},
      {"other_pitch", 0.0f, AudioMixer::kMinPitch},
      {"explosion_pitch", 50.0f, AudioMixer::kMaxPitch},
      {"ui_volume", 35.0f, 20.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(m.SetFloat(c.name, c.set));
    // Starts at a value that no row expects, so a GetFloat that reports success without writing is
    // noticed.
    float value = 123.0f;
    EXPECT_TRUE(m.GetFloat(c.name, value));
    EXPECT_FLOAT_EQ(value, c.read);
  }
  for (const char* unknown : {"ui_pitch", "master_volume", "Music_Volume", ""}) {
    SCOPED_TRACE(unknown);
    float value = 7.0f;
    EXPECT_FALSE(m.SetFloat(unknown, -10.0f));
    EXPECT_FALSE(m.GetFloat(unknown, value));
    // A failed GetFloat must leave the caller's variable as it was.
    EXPECT_EQ(value, 7.0f);
  }
  // A NaN pitch must not freeze a group; a NaN volume silences it rather than blasting.
  m.SetFloat("music_pitch", 0.5f);
  m.SetFloat("music_pitch", std::numeric_limits<float>::quiet_NaN());
  // The NaN pitch is dropped, so the 0.5 set just before it stays.
  EXPECT_EQ(m.pitch(AudioGroup::Music), 0.5f);
  m.SetFloat("music_volume", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(m.gain(AudioGroup::Music), 0.0f);
}

TEST(AudioMixerTest, GroupNamesRoundTrip) {
  for (AudioGroup g :
       {AudioGroup::Music, AudioGroup::Other, AudioGroup::Ui, AudioGroup::Explosion}) {
    EXPECT_EQ(AudioGroupFromName(AudioGroupName(g)), g);
  }
  EXPECT_FALSE(AudioGroupFromName("sfx").has_value());
}

class MixTest : public AudioTest {};

TEST_F(MixTest, EffectiveGainCombinesSourceGroupAndListener) {
  struct Case {
    AudioGroup group;
    const char* parameter;
    float db;
    float sourceVolume;
    float listenerVolume;
    bool mute;
    float expected;
  };
  // The gain is source volume times group gain times listener volume. In the third row -20 dB is
  // 0.1, so 0.8 * 0.1 * 0.5 = 0.04. The product is held to 1: 20 dB alone would give 10.
  const Case cases[] = {
      {AudioGroup::Music, "music_volume", 0.0f, 1.0f, 1.0f, false, 1.0f},
      {AudioGroup::Music, "music_volume", -6.0206f, 0.5f, 1.0f, false, 0.25f},
      {AudioGroup::Other, "other_volume", -20.0f, 0.8f, 0.5f, false, 0.04f},
      {AudioGroup::Ui, "ui_volume", -80.0f, 1.0f, 1.0f, false, 0.0f},
      {AudioGroup::Explosion, "explosion_volume", -30.0f, 1.0f, 1.0f, false, 0.031623f},
      {AudioGroup::Other, "other_volume", 20.0f, 1.0f, 1.0f, false, 1.0f},  // never above full
      {AudioGroup::Other, "other_volume", 0.0f, 3.0f, 1.0f, false, 1.0f},   // volume held to 1
      {AudioGroup::Other, "other_volume", 0.0f, -1.0f, 1.0f, false, 0.0f},
      {AudioGroup::Music, "music_volume", 0.0f, 1.0f, 1.0f, true, 0.0f},
  };
  const AudioClipPtr clip = ClipOfSeconds(10.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameter);
    // Clears the group volume left by the row before; the listener volume is set anew in each row.
    mixer().Reset();
    AudioSystem::Main().SetListenerVolume(c.listenerVolume);
    AudioPlayback source;
    source.clip = clip;
    source.outputGroup = c.group;
    source.volume = c.sourceVolume;
    source.mute = c.mute;
    mixer().SetFloat(c.parameter, c.db);
    EXPECT_NEAR(AudioSystem::Main().EffectiveGain(source), c.expected, 1e-5f);
    source.Play();
    Update(0.01);
    // Rows with a gain of 0 must pass this too: a silent or muted source still runs and is still
    // handed to the output.
    ASSERT_NE(VoiceOf(clip), nullptr);
    EXPECT_NEAR(VoiceOf(clip)->gain, c.expected, 1e-5f);
  }
}

// Neither source has a clip or is played, so the effective values are worked out from the settings
// alone.
TEST_F(MixTest, GroupsAreIndependent) {
  AudioPlayback music, effect;
  music.outputGroup = AudioGroup::Music;
  effect.outputGroup = AudioGroup::Other;
  mixer().SetFloat("other_volume", -80.0f);
  mixer().SetFloat("other_pitch", 0.25f);
  EXPECT_EQ(AudioSystem::Main().EffectiveGain(effect), 0.0f);
  EXPECT_EQ(AudioSystem::Main().EffectiveGain(music), 1.0f);
  EXPECT_EQ(AudioSystem::Main().EffectivePitch(music), 1.0f);
  EXPECT_EQ(AudioSystem::Main().EffectivePitch(effect), 0.25f);
}

TEST_F(MixTest, PitchCombinesSourceAndGroupAndDrivesPlaybackSpeed) {
  struct Case {
    AudioGroup group;
    const char* parameter;  // null: the group's pitch stays 1
    float groupPitch;
    float sourcePitch;
    float expected;
  };
  // The pitch is source pitch times group pitch, as in 2.0 * 0.25 = 0.5. A negative product is
  // held to 0 and a large one to kMaxPitch.
  const Case cases[] = {
      {AudioGroup::Other, nullptr, 1.0f, 1.0f, 1.0f},
      {AudioGroup::Other, "other_pitch", 0.25f, 2.0f, 0.5f},   // slow motion on a revving engine
      {AudioGroup::Music, "music_pitch", 0.01f, 1.0f, 0.01f},  // the pause screen
      {AudioGroup::Explosion, "explosion_pitch", 0.05f, 1.0f, 0.05f},
      {AudioGroup::Ui, nullptr, 1.0f, 1.5f, 1.5f},
      {AudioGroup::Other, nullptr, 1.0f, 3.6f, 3.6f},   // top of the rev range
      {AudioGroup::Other, nullptr, 1.0f, -1.0f, 0.0f},  // no playing backwards
      {AudioGroup::Other, nullptr, 1.0f, 50.0f, AudioMixer::kMaxPitch},
  };
  // The clip is long enough that even the fastest row does not reach its end within the second
  // played below.
  const AudioClipPtr clip = ClipOfSeconds(100.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sourcePitch);
    mixer().Reset();
    if (c.parameter) mixer().SetFloat(c.parameter, c.groupPitch);
    AudioPlayback source;
    source.clip = clip;
    source.outputGroup = c.group;
    source.pitch = c.sourcePitch;
    source.Play();
    EXPECT_FLOAT_EQ(AudioSystem::Main().EffectivePitch(source), c.expected);
    for (int i = 0; i < 10; ++i)
      Update(0.1);
    // Ten updates of 0.1 s make one second, so the position in seconds equals the pitch: at 0.5
    // the source has reached 0.5 s.
    EXPECT_NEAR(source.time(), c.expected * 1.0f, 1e-4f);
    ASSERT_NE(VoiceOf(clip), nullptr);
    EXPECT_FLOAT_EQ(VoiceOf(clip)->pitch, c.expected);
    // A pitch of 0 leaves the source playing but standing still, so its voice is handed over as
    // inaudible.
    EXPECT_EQ(VoiceOf(clip)->audible, c.expected > 0.0f);
  }
}

}  // namespace
}  // namespace fw
