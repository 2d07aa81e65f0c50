// Loops of the world: wind, a police siren, a conveyor, a heartbeat and the sea. Each is
// built to repeat: its slow movements divide the loop's length, and whatever rings past the
// end is folded or cross-faded back into the start.

#include <cmath>
#include <numbers>

#include "audio/SynthRecipes.h"
#include "platform/audio/SynthEnvelope.h"
#include "platform/audio/SynthFilter.h"
#include "platform/audio/SynthNoise.h"
#include "platform/audio/SynthOscillator.h"

namespace fw::game {
namespace {

constexpr int kRate = SampleBuffer::kDefaultRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

double TimeOf(int64_t frame) {
  return static_cast<double>(frame) / kRate;
}

// A loop of `seconds` made from `fade` more, the extra cross-faded into the start.
SampleBuffer CrossfadedLoop(int channels, double seconds, double fade) {
  return SampleBuffer::Seconds(channels, seconds + fade);
}
void CloseLoop(SampleBuffer& buffer, double seconds) {
  CrossfadeLoop(buffer, buffer.frames() - buffer.FramesFor(seconds));
}

SampleBuffer MakeWind() {
  const double seconds = 6.0;
  SampleBuffer out = CrossfadedLoop(1, seconds, 0.3);
  NoiseGenerator noise(0x3D);
  Svf body, whistle;
  for (int64_t i = 0; i < out.frames(); ++i) {
    const double t = TimeOf(i);
    const double w = kTwoPi * t / seconds;
    const double gust =
        0.6 + 0.25 * std::sin(w) + 0.12 * std::sin(2.0 * w + 1.3) + 0.08 * std::sin(5.0 * w + 0.4);
    const float n = noise.Pink();
    float v = body.Process(n, 300.0 + 350.0 * gust, 1.2, kRate).band * 2.0f;
    v +=
        whistle.Process(n, 700.0 + 400.0 * gust, 9.0, kRate).band * 0.6f * static_cast<float>(gust);
    out.at(i, 0) = v * static_cast<float>(gust);
  }
  CloseLoop(out, seconds);
  NormalizePeak(out, 0.75f);
  return out;
}

// The wail of a siren: a horn tone rising and falling. Its mean pitch is a whole number of
// cycles over the loop, so the tone itself lines up at the seam.
SampleBuffer MakeSiren() {
  const double seconds = 2.0;
  SampleBuffer out = CrossfadedLoop(1, seconds, 0.05);
  Oscillator sq(Waveform::Square), saw(Waveform::Saw);
  Biquad horn(Biquad::Kind::Peak, 1500.0, 1.0, kRate, 6.0);
  Biquad top(Biquad::Kind::LowPass, 4500.0, 0.7, kRate);
  for (int64_t i = 0; i < out.frames(); ++i) {
    const double t = TimeOf(i);
    const double f = 950.0 + 420.0 * std::sin(kTwoPi * t / seconds - std::numbers::pi / 2.0);
    const float v = 0.5f * sq.Next(f, kRate, 0.5f) + 0.4f * saw.Next(f, kRate);
    out.at(i, 0) = SoftClip(1.5f * top.Process(horn.Process(v)));
  }
  CloseLoop(out, seconds);
  NormalizePeak(out, 0.7f);
  return out;
}

// A conveyor: the motor's hum, the rollers clacking past and the belt's hiss.
SampleBuffer MakeConveyor() {
  const double seconds = 2.0;
  SampleBuffer out = SampleBuffer::Seconds(1, seconds);
  static constexpr double kHum[][2] = {{50, 0.5},   {100, 0.8},  {150, 0.3},
                                       {200, 0.35}, {300, 0.15}, {400, 0.1}};
  for (int64_t i = 0; i < out.frames(); ++i) {
    const double t = TimeOf(i);
    double v = 0.0;
    for (const auto& h : kHum)
      v += h[1] * std::sin(kTwoPi * h[0] * t);
    out.at(i, 0) = static_cast<float>(v * 0.3 * (1.0 + 0.1 * std::sin(kTwoPi * 2.0 * t)));
  }
  NoiseGenerator noise(0xC0E7);
  const int clacks = 16;
  for (int k = 0; k < clacks; ++k) {
    SampleBuffer clack = SampleBuffer::Seconds(1, 0.06);
    Biquad tone(Biquad::Kind::BandPass, noise.Range(1100.0, 1500.0), 4.0, kRate);
    for (int64_t i = 0; i < clack.frames(); ++i) {
      clack.at(i, 0) = tone.Process(noise.White()) * Percussive(TimeOf(i), 0.0005, 0.008) * 1.2f;
    }
    const double at = seconds * k / clacks + noise.Range(0.0, 0.008);
    MixInto(out, clack, out.FramesFor(at), static_cast<float>(0.7 + 0.3 * noise.Uniform()), 0.0f,
            true);
  }
  SampleBuffer hiss = CrossfadedLoop(1, seconds, 0.1);
  Biquad belt(Biquad::Kind::BandPass, 3000.0, 0.6, kRate);
  for (int64_t i = 0; i < hiss.frames(); ++i)
    hiss.at(i, 0) = belt.Process(noise.White()) * 0.12f;
  CloseLoop(hiss, seconds);
  MixInto(out, hiss, 0);
  NormalizePeak(out, 0.7f);
  return out;
}

// "Lub-dub" at 72 beats a minute; one beat is the loop.
constexpr double kHeartSeconds = 60.0 / 72.0;

SampleBuffer MakeHeartbeat() {
  SampleBuffer out = SampleBuffer::Seconds(1, kHeartSeconds);
  NoiseGenerator noise(0x4EA27);
  auto thump = [&](double at, double hz, double tau, float level) {
    SampleBuffer beat = SampleBuffer::Seconds(1, 0.4);
    Biquad soft(Biquad::Kind::LowPass, 180.0, 0.7, kRate);
    double phase = 0.0;
    for (int64_t i = 0; i < beat.frames(); ++i) {
      const double t = TimeOf(i);
      phase += hz * (1.0 + 0.4 * std::exp(-t / 0.02)) / kRate;
      beat.at(i, 0) = static_cast<float>(std::sin(kTwoPi * phase)) * Percussive(t, 0.006, tau) +
                      soft.Process(noise.White()) * Percussive(t, 0.003, 0.02) * 0.8f;
    }
    FadeOut(beat, 0.05);
    MixInto(out, beat, out.FramesFor(at), level, 0.0f, true);
  };
  thump(0.0, 52.0, 0.08, 1.0f);
  thump(0.27, 64.0, 0.06, 0.7f);
  NormalizePeak(out, 0.85f);
  return out;
}

// The sea: waves rolling in and washing out over a low bed of surf, left and right apart.
SampleBuffer MakeSea() {
  const double seconds = 32.0;
  SampleBuffer out = SampleBuffer::Seconds(2, seconds);
  static constexpr double kWaves[][3] = {
      {0.0, 1.0, -0.3}, {6.4, 0.8, 0.4}, {12.7, 1.1, 0.1}, {19.3, 0.75, -0.5}, {25.6, 0.95, 0.3}};
  for (int w = 0; w < 5; ++w) {
    const double rise = 2.4, wash = 4.5;
    SampleBuffer wave = SampleBuffer::Seconds(2, rise + wash * 2.0);
    for (int c = 0; c < 2; ++c) {
      NoiseGenerator noise(0x5EA + 17 * w + c);
      Svf surf;
      for (int64_t i = 0; i < wave.frames(); ++i) {
        const double t = TimeOf(i);
        const float env = t < rise ? SmoothStep(0.0, rise, t) : Decay(t - rise, wash * 0.45);
        const double cutoff = 250.0 + 2600.0 * env;
        wave.at(i, c) = surf.Process(noise.White(), cutoff, 0.6, kRate).low * env;
      }
    }
    FadeOut(wave, 0.5);
    const float pan = static_cast<float>(kWaves[w][2]);
    for (int64_t i = 0; i < wave.frames(); ++i) {
      wave.at(i, 0) *= 1.0f - 0.5f * pan;
      wave.at(i, 1) *= 1.0f + 0.5f * pan;
    }
    MixInto(out, wave, out.FramesFor(kWaves[w][0]), static_cast<float>(kWaves[w][1]), 0.0f, true);
  }
  SampleBuffer bed = CrossfadedLoop(2, seconds, 1.0);
  for (int c = 0; c < 2; ++c) {
    NoiseGenerator noise(0xBED + c);
    Biquad low(Biquad::Kind::LowPass, 450.0, 0.7, kRate);
    for (int64_t i = 0; i < bed.frames(); ++i)
      bed.at(i, c) = low.Process(noise.Pink()) * 0.5f;
  }
  CloseLoop(bed, seconds);
  MixInto(out, bed, 0);
  NormalizePeak(out, 0.7f);
  return out;
}

const SoundRecipe kAmbience[] = {
    {"wind", 1, 6.0, true, MakeWind},         {"siren", 1, 2.0, true, MakeSiren},
    {"conveyor", 1, 2.0, true, MakeConveyor}, {"heartbeat", 1, kHeartSeconds, true, MakeHeartbeat},
    {"ambience_sea", 2, 32.0, true, MakeSea},
};

}  // namespace

std::span<const SoundRecipe> AmbienceSounds() {
  return kAmbience;
}

}  // namespace fw::game
