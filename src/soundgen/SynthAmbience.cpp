// Loops of the world: wind, a police siren, a conveyor, a heartbeat and the sea. Each is
// built to repeat: its slow movements divide the loop's length, and whatever rings past the
// end is folded or cross-faded back into the start.

#include <cmath>

#include "platform/audio/SynthEnvelope.h"
#include "platform/audio/SynthFilter.h"
#include "platform/audio/SynthNoise.h"
#include "platform/audio/SynthOscillator.h"
#include "soundgen/SynthRecipes.h"

namespace fw::game {
namespace {

constexpr int kRate = kSynthRate;

SampleBuffer MakeWind() {
  const double seconds = 6.0;
  NoiseGenerator noise(0x3D);
  Svf body, whistle;
  SampleBuffer out = GenerateLoop(seconds, 0.3, [&](double t) {
    const double w = kTwoPi * t / seconds;
    const double gust =
        0.6 + 0.25 * std::sin(w) + 0.12 * std::sin(2.0 * w + 1.3) + 0.08 * std::sin(5.0 * w + 0.4);
    const float n = noise.Pink();
    float v = body.Process(n, 300.0 + 350.0 * gust, 1.2, kRate).band * 2.0f;
    v +=
        whistle.Process(n, 700.0 + 400.0 * gust, 9.0, kRate).band * 0.6f * static_cast<float>(gust);
    return v * static_cast<float>(gust);
  });
  NormalizePeak(out, 0.75f);
  return out;
}

// The wail of a siren: a horn tone rising and falling. Its mean pitch is a whole number of
// cycles over the loop, so the tone itself lines up at the seam.
SampleBuffer MakeSiren() {
  const double seconds = 2.0;
  Oscillator sq(Waveform::Square), saw(Waveform::Saw);
  Biquad horn(Biquad::Kind::Peak, 1500.0, 1.0, kRate, 6.0);
  Biquad top(Biquad::Kind::LowPass, 4500.0, 0.7, kRate);
  SampleBuffer out = GenerateLoop(seconds, 0.05, [&](double t) {
    const double f = 950.0 + 420.0 * std::sin(kTwoPi * t / seconds - kTwoPi / 4.0);
    const float v = 0.5f * sq.Next(f, kRate, 0.5f) + 0.4f * saw.Next(f, kRate);
    return SoftClip(1.5f * top.Process(horn.Process(v)));
  });
  NormalizePeak(out, 0.7f);
  return out;
}

// A conveyor: the motor's hum, the rollers clacking past and the belt's hiss.
SampleBuffer MakeConveyor() {
  const double seconds = 2.0;
  static constexpr double kHum[][2] = {{50, 0.5},   {100, 0.8},  {150, 0.3},
                                       {200, 0.35}, {300, 0.15}, {400, 0.1}};
  SampleBuffer out = Generate(seconds, [&](double t) {
    double v = 0.0;
    for (const auto& h : kHum)
      v += h[1] * std::sin(kTwoPi * h[0] * t);
    return static_cast<float>(v * 0.3 * (1.0 + 0.1 * std::sin(kTwoPi * 2.0 * t)));
  });
  NoiseGenerator noise(0xC0E7);
  const int clacks = 16;
  for (int k = 0; k < clacks; ++k) {
    Biquad tone(Biquad::Kind::BandPass, noise.Range(1100.0, 1500.0), 4.0, kRate);
    const SampleBuffer clack = Generate(0.06, [&](double t) {
      return tone.Process(noise.White()) * Percussive(t, 0.0005, 0.008) * 1.2f;
    });
    const double at = seconds * k / clacks + noise.Range(0.0, 0.008);
    MixInto(out, clack, out.FramesFor(at), static_cast<float>(0.7 + 0.3 * noise.Uniform()), 0.0f,
            true);
  }
  Biquad belt(Biquad::Kind::BandPass, 3000.0, 0.6, kRate);
  MixInto(out,
          GenerateLoop(seconds, 0.1, [&](double) { return belt.Process(noise.White()) * 0.12f; }),
          0);
  NormalizePeak(out, 0.7f);
  return out;
}

// "Lub-dub" at 72 beats a minute; one beat is the loop.
constexpr double kHeartSeconds = 60.0 / 72.0;

SampleBuffer MakeHeartbeat() {
  SampleBuffer out = SampleBuffer::Seconds(1, kHeartSeconds);
  NoiseGenerator noise(0x4EA27);
  auto thump = [&](double at, double hz, double tau, float level) {
    Biquad soft(Biquad::Kind::LowPass, 180.0, 0.7, kRate);
    PitchDrop body(hz * 1.4, hz, 0.02, kRate);
    SampleBuffer beat = Generate(0.4, [&](double t) {
      return body.Next() * Percussive(t, 0.006, tau) +
             soft.Process(noise.White()) * Percussive(t, 0.003, 0.02) * 0.8f;
    });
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
  struct Wave {
    double at, level, pan;
  };
  static constexpr Wave kWaves[] = {
      {0.0, 1.0, -0.3}, {6.4, 0.8, 0.4}, {12.7, 1.1, 0.1}, {19.3, 0.75, -0.5}, {25.6, 0.95, 0.3}};
  constexpr double kRise = 2.4, kWash = 4.5;
  for (int w = 0; w < 5; ++w) {
    for (int c = 0; c < 2; ++c) {
      NoiseGenerator noise(0x5EA + 17 * w + c);
      Svf surf;
      SampleBuffer side = Generate(kRise + kWash * 2.0, [&](double t) {
        const float env = t < kRise ? SmoothStep(0.0, kRise, t) : Decay(t - kRise, kWash * 0.45);
        return surf.Process(noise.White(), 250.0 + 2600.0 * env, 0.6, kRate).low * env;
      });
      FadeOut(side, 0.5);
      const float sideGain = static_cast<float>(
          kWaves[w].level * (c ? 1.0 + 0.5 * kWaves[w].pan : 1.0 - 0.5 * kWaves[w].pan));
      SampleBuffer placed(2, side.frames());
      for (int64_t i = 0; i < side.frames(); ++i)
        placed.at(i, c) = side.at(i, 0);
      MixInto(out, placed, out.FramesFor(kWaves[w].at), sideGain, 0.0f, true);
    }
  }
  for (int c = 0; c < 2; ++c) {
    NoiseGenerator noise(0xBED + c);
    Biquad low(Biquad::Kind::LowPass, 450.0, 0.7, kRate);
    const SampleBuffer bed =
        GenerateLoop(seconds, 1.0, [&](double) { return low.Process(noise.Pink()) * 0.5f; });
    for (int64_t i = 0; i < bed.frames(); ++i)
      out.at(i, c) += bed.at(i, 0);
  }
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
