// The synthesiser's building blocks, where a fault would be heard as a click at a loop's
// seam, a lost note tail, a wrapped-around sample or noise that changes between runs.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/audio/SynthBuffer.h"
#include "platform/audio/SynthFilter.h"
#include "platform/audio/SynthNoise.h"
#include "platform/audio/SynthOscillator.h"
#include "platform/audio/SynthReverb.h"

namespace fw {
namespace {

SampleBuffer Ramp(int64_t frames, float value = 1.0f) {
  SampleBuffer b(1, frames, 100);
  for (int64_t i = 0; i < frames; ++i)
    b.at(i, 0) = value;
  return b;
}

TEST(SynthBufferTest, MixIntoPlacesClipsAndWrapsTailsOnlyWhenAsked) {
  SampleBuffer target(1, 10, 100);
  MixInto(target, Ramp(4), 8);  // the last two frames are dropped
  EXPECT_EQ(target.at(8, 0), 1.0f);
  EXPECT_EQ(target.at(9, 0), 1.0f);
  EXPECT_EQ(target.at(0, 0), 0.0f);
  MixInto(target, Ramp(4, 2.0f), 8, 0.5f, 0.0f, true);  // ...unless it is a loop
  EXPECT_EQ(target.at(9, 0), 2.0f);
  EXPECT_EQ(target.at(0, 0), 1.0f);
  EXPECT_EQ(target.at(1, 0), 1.0f);
  EXPECT_EQ(target.at(2, 0), 0.0f);
  MixInto(target, Ramp(3), -2);  // starts before the buffer
  EXPECT_EQ(target.at(0, 0), 2.0f);
  EXPECT_EQ(target.at(1, 0), 1.0f);
  // Longer than the loop: it goes round again.
  SampleBuffer loop(1, 3, 100);
  MixInto(loop, Ramp(7), 0, 1.0f, 0.0f, true);
  EXPECT_EQ(loop.at(0, 0), 3.0f);
  EXPECT_EQ(loop.at(2, 0), 2.0f);
}

TEST(SynthBufferTest, MonoIntoStereoPansWithEqualPower) {
  SampleBuffer stereo(2, 1, 100);
  MixInto(stereo, Ramp(1), 0, 1.0f, 0.0f);
  EXPECT_EQ(stereo.at(0, 0), 1.0f);
  EXPECT_EQ(stereo.at(0, 1), 1.0f);
  SampleBuffer right(2, 1, 100);
  MixInto(right, Ramp(1), 0, 1.0f, 1.0f);
  EXPECT_NEAR(right.at(0, 0), 0.0f, 1e-6f);
  EXPECT_NEAR(right.at(0, 1), std::numbers::sqrt2_v<float>, 1e-6f);
  SampleBuffer half(2, 1, 100);
  MixInto(half, Ramp(1), 0, 1.0f, 0.5f);
  const float l = half.at(0, 0), r = half.at(0, 1);
  EXPECT_LT(l, r);
  EXPECT_NEAR(l * l + r * r, 2.0f, 1e-5f);  // the same power wherever it is
}

TEST(SynthBufferTest, FoldTailCarriesRingingIntoTheStart) {
  SampleBuffer b(1, 10, 100);
  for (int64_t i = 0; i < 10; ++i)
    b.at(i, 0) = static_cast<float>(i);
  FoldTail(b, 6);
  ASSERT_EQ(b.frames(), 6);
  EXPECT_EQ(b.at(0, 0), 0.0f + 6.0f);
  EXPECT_EQ(b.at(3, 0), 3.0f + 9.0f);
  EXPECT_EQ(b.at(4, 0), 4.0f);
}

TEST(SynthBufferTest, CrossfadeLoopJoinsTheEndToTheStart) {
  // A sine that does not fit its buffer a whole number of times: cut plainly, it would jump.
  SampleBuffer b(1, 1100, 1000);
  for (int64_t i = 0; i < b.frames(); ++i)
    b.at(i, 0) = static_cast<float>(std::sin(0.0123 * i));
  CrossfadeLoop(b, 100);
  ASSERT_EQ(b.frames(), 1000);
  // Across the seam the step is no bigger than a step inside.
  const float seam = std::fabs(b.at(0, 0) - b.at(999, 0));
  EXPECT_LT(seam, 0.0123f * 1.1f);
}

TEST(SynthBufferTest, Pcm16RoundsAndSaturates) {
  SampleBuffer b(1, 5, 100);
  b.data() = {0.0f, 0.5f, -1.0f, 1.7f, -3.0f};
  EXPECT_EQ(ToPcm16(b), (std::vector<int16_t>{0, 16384, -32767, 32767, -32767}));
}

TEST(SynthBufferTest, FadesEndAtZero) {
  SampleBuffer b = Ramp(50);
  FadeIn(b, 0.1);
  FadeOut(b, 0.1);
  EXPECT_EQ(b.at(0, 0), 0.0f);
  EXPECT_EQ(b.at(49, 0), 0.0f);
  EXPECT_EQ(b.at(25, 0), 1.0f);
}

TEST(SynthNoiseTest, SeededAndIndependent) {
  NoiseGenerator a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const float x = a.White();
    EXPECT_EQ(x, b.White());
    EXPECT_GE(x, -1.0f);
    EXPECT_LT(x, 1.0f);
    differs |= x != c.White();
  }
  EXPECT_TRUE(differs);
  NoiseGenerator zero(0);  // a zero seed must not stick at zero
  EXPECT_NE(zero.NextBits(), zero.NextBits());
}

// Energy of a signal at one frequency (Goertzel).
double PowerAt(const std::vector<float>& x, double hz, int rate) {
  const double w = 2.0 * std::numbers::pi * hz / rate;
  double s1 = 0, s2 = 0;
  for (float v : x) {
    const double s = v + 2.0 * std::cos(w) * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  return s1 * s1 + s2 * s2 - 2.0 * std::cos(w) * s1 * s2;
}

TEST(SynthOscillatorTest, BandLimitedSawKeepsAliasesDown) {
  // A 3.5 kHz saw at 44.1 kHz: its 7th harmonic (24.5 kHz) folds back to 19.6 kHz, a whistle
  // that has nothing to do with the note.
  const int rate = 44100;
  Oscillator saw(Waveform::Saw);
  std::vector<float> smooth(rate / 4), naive(rate / 4);
  double phase = 0.0;
  for (size_t i = 0; i < smooth.size(); ++i) {
    smooth[i] = saw.Next(3500.0, rate);
    naive[i] = static_cast<float>(2.0 * phase - 1.0);
    phase += 3500.0 / rate;
    phase -= std::floor(phase);
  }
  const double fundamental = PowerAt(smooth, 3500.0, rate);
  const double alias = PowerAt(smooth, 44100.0 - 7 * 3500.0, rate);
  EXPECT_LT(alias, fundamental * 0.01);  // 20 dB down at least
  EXPECT_LT(alias, PowerAt(naive, 44100.0 - 7 * 3500.0, rate) / 5.0);
}

TEST(SynthOscillatorTest, FixedSineMatchesSin) {
  FixedSine sine(440.0, 44100, 0.25);
  for (int i = 0; i < 44100; ++i) {
    const double expected = std::sin(2.0 * std::numbers::pi * (440.0 * i / 44100.0 + 0.25));
    ASSERT_NEAR(sine.Next(), expected, 1e-6) << i;
  }
}

TEST(SynthFilterTest, LowPassKeepsLowsAndCutsHighs) {
  struct Case {
    double hz;
    bool kept;
  };
  for (const Case& c : {Case{100.0, true}, Case{8000.0, false}}) {
    Biquad biquad(Biquad::Kind::LowPass, 1000.0, 0.707, 44100);
    Svf svf;
    double inPower = 0, biquadPower = 0, svfPower = 0;
    for (int i = 0; i < 44100; ++i) {
      const float x = static_cast<float>(std::sin(2.0 * std::numbers::pi * c.hz * i / 44100.0));
      const float y1 = biquad.Process(x);
      const float y2 = svf.Process(x, 1000.0, 0.707, 44100).low;
      if (i < 4410) continue;  // past the filters' start
      inPower += x * x;
      biquadPower += y1 * y1;
      svfPower += y2 * y2;
    }
    SCOPED_TRACE(c.hz);
    EXPECT_EQ(biquadPower > 0.5 * inPower, c.kept);
    EXPECT_EQ(svfPower > 0.5 * inPower, c.kept);
    if (!c.kept) {
      EXPECT_LT(biquadPower, 0.02 * inPower);
    }
  }
}

TEST(SynthReverbTest, LoopedEffectsRingAcrossTheSeam) {
  // One click at the end of a loop: with the loop closed, its echo is heard at the start.
  for (bool looped : {false, true}) {
    SampleBuffer b(1, 44100, 44100);
    b.at(44000, 0) = 1.0f;
    ApplyEcho(b, {0.05, 0.5f, 1.0f, false, 20000.0}, looped);
    // The first repeat lands 0.05 s after the click: 2205 frames on, 2105 into the start.
    float start = 0.0f;
    for (int64_t i = 2000; i < 2300; ++i)
      start = std::max(start, std::fabs(b.at(i, 0)));
    SCOPED_TRACE(looped);
    EXPECT_EQ(start > 0.1f, looped);
  }
}

}  // namespace
}  // namespace fw
