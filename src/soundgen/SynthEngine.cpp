// Engine sounds. An engine's note is a stack of harmonics of its firing rate, coloured by the
// resonances of the exhaust and intake, with half-order partials for the lumpy rhythm of
// uneven cylinders and a little combustion noise that pulses with each firing.
//
// The loops are built so they can be pitched from 0.5 to 3.6 by the engine model: every
// partial is a whole number of cycles per second (a one-second loop repeats exactly), and
// nothing lies above the frequency that, at pitch 3.6, would still be under the limit of the
// sample rate, so the top of the rev range stays clean instead of whistling.

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/SynthEnvelope.h"
#include "platform/audio/SynthFilter.h"
#include "platform/audio/SynthNoise.h"
#include "platform/audio/SynthOscillator.h"
#include "soundgen/SynthRecipes.h"

namespace fw::game {
namespace {

constexpr int kRate = kSynthRate;
/// The top pitch the engine model gives the rev loop.
constexpr double kTopPitch = 3.6;
/// Highest partial an engine loop may carry.
constexpr double kEngineBandLimit = 0.92 * (kRate / 2.0) / kTopPitch;

struct Formant {
  double hz, width, gain;
};

struct EngineVoice {
  int cycleHz;  ///< one full engine cycle (two firings), a divisor of the sample rate
  double tilt;  ///< how fast the harmonics fall off: higher is darker
  std::vector<Formant> formants;
  double halfOrder;  ///< weight of the partials between firing harmonics
  uint64_t seed;
};

// One engine cycle, as a table that repeats seamlessly.
std::vector<float> EngineCycle(const EngineVoice& v) {
  const int n = kRate / v.cycleHz;
  std::vector<double> table(static_cast<size_t>(n), 0.0);
  NoiseGenerator noise(v.seed);
  for (int k = 1; k * v.cycleHz < kEngineBandLimit; ++k) {
    const double f = static_cast<double>(k) * v.cycleHz;
    double shape = 0.15;
    for (const Formant& fm : v.formants) {
      const double x = (f - fm.hz) / fm.width;
      shape += fm.gain / (1.0 + x * x);
    }
    const double amp = shape * std::pow(static_cast<double>(k), -v.tilt) *
                       (k % 2 ? v.halfOrder : 1.0) * (0.75 + 0.5 * noise.Uniform());
    const double phase = noise.Uniform();
    for (int i = 0; i < n; ++i) {
      table[static_cast<size_t>(i)] +=
          amp * std::sin(kTwoPi * (k * static_cast<double>(i) / n + phase));
    }
  }
  double peak = 1e-9;
  for (double x : table)
    peak = std::max(peak, std::fabs(x));
  std::vector<float> out(table.size());
  for (size_t i = 0; i < table.size(); ++i)
    out[i] = static_cast<float>(table[i] / peak);
  return out;
}

// Reads a cycle table at any speed (linear interpolation): the engine note at a moving pitch.
class CycleReader {
 public:
  explicit CycleReader(std::vector<float> table) : table_(std::move(table)) {}
  float Next(double cyclesPerSecond) {
    const double pos = phase_ * table_.size();
    const size_t i = static_cast<size_t>(pos) % table_.size();
    const size_t j = (i + 1) % table_.size();
    const float frac = static_cast<float>(pos - std::floor(pos));
    phase_ += cyclesPerSecond / kRate;
    phase_ -= std::floor(phase_);
    return table_[i] + (table_[j] - table_[i]) * frac;
  }

 private:
  std::vector<float> table_;
  double phase_ = 0.0;
};

// Combustion noise: band-limited noise that swells with each firing.
float FiringPulse(double t, double firingHz, double sharpness) {
  const double c = 0.5 + 0.5 * std::cos(kTwoPi * firingHz * t);
  return static_cast<float>(std::pow(c, sharpness));
}

// A seamless engine loop of `seconds` (whole seconds, so every partial and wobble returns to
// where it started): the cycle, a slow breathing of its level, and the firing noise.
SampleBuffer EngineLoop(const EngineVoice& v, int seconds, double noiseLevel, double noiseHz,
                        const std::vector<std::pair<double, double>>& wobbles) {
  const std::vector<float> cycle = EngineCycle(v);
  auto level = [&](double t) {
    double g = 1.0;
    for (const auto& [hz, depth] : wobbles)
      g += depth * std::sin(kTwoPi * hz * t);
    return static_cast<float>(g);
  };
  size_t at = 0;
  SampleBuffer out = Generate(seconds, [&](double t) {
    const float x = cycle[at];
    at = at + 1 == cycle.size() ? 0 : at + 1;
    return x * level(t);
  });
  NoiseGenerator noise(v.seed ^ 0xF1);
  Biquad band(Biquad::Kind::BandPass, noiseHz, 0.8, kRate);
  Biquad top1(Biquad::Kind::LowPass, kEngineBandLimit * 0.8, 0.7, kRate);
  Biquad top2(Biquad::Kind::LowPass, kEngineBandLimit * 0.8, 0.7, kRate);
  MixInto(out,
          GenerateLoop(seconds, 0.1,
                       [&](double t) {
                         const float n = top2.Process(top1.Process(band.Process(noise.White())));
                         return n * FiringPulse(t, 2.0 * v.cycleHz, 3.0) *
                                static_cast<float>(noiseLevel) * level(t);
                       }),
          0);
  NormalizePeak(out, 0.8f);
  return out;
}

const EngineVoice kIdle{
    20, 0.55, {{110, 60, 1.0}, {420, 150, 0.7}, {1100, 400, 0.35}}, 0.55, 0x1D1E};
const EngineVoice kRev{
    30, 0.35, {{180, 80, 1.0}, {720, 220, 0.8}, {1800, 500, 0.5}, {3200, 800, 0.25}}, 0.3, 0x2E7};

SampleBuffer MakeIdle() {
  return EngineLoop(kIdle, 1, 0.35, 900.0, {{3.0, 0.06}, {7.0, 0.04}});
}
SampleBuffer MakeRev() {
  return EngineLoop(kRev, 1, 0.5, 1400.0, {{5.0, 0.05}, {11.0, 0.03}});
}

// The rev limiter: the engine at the top of its range, its fuel cut on and off in quick
// bursts, each cut with a pop.
SampleBuffer MakeMaxRpm() {
  CycleReader engine(EngineCycle(kRev));
  NoiseGenerator noise(0x3A7);
  Biquad popTone(Biquad::Kind::BandPass, 700.0, 1.2, kRate);
  SampleBuffer out = Generate(1.2, [&](double t) {
    const double bounce = std::fmod(t * 13.0, 1.0);
    const float gate =
        0.35f + 0.65f * SmoothStep(0.0, 0.15, bounce) * (1.0f - SmoothStep(0.55, 0.7, bounce));
    float v = engine.Next(92.0 + 4.0 * std::sin(kTwoPi * 13.0 * t)) * gate;
    const double sinceCut = (bounce - 0.62) / 13.0;
    if (sinceCut > 0.0)
      v += popTone.Process(noise.White()) * Percussive(sinceCut, 0.001, 0.012) * 1.8f;
    return SoftClip(1.3f * v);
  });
  FadeIn(out, 0.01);
  FadeOut(out, 0.45);
  NormalizePeak(out, 0.8f);
  return out;
}

// The starter: a whining motor cranking against compression, then the engine catches,
// flares and settles towards idle, fading so the idle loop can take over.
SampleBuffer MakeStart() {
  CycleReader engine(EngineCycle(kIdle));
  Oscillator whine(Waveform::Saw);
  NoiseGenerator noise(0x57A27);
  Biquad chug(Biquad::Kind::LowPass, 400.0, 0.9, kRate);
  Biquad whineTone(Biquad::Kind::BandPass, 900.0, 1.5, kRate);
  constexpr double kCatch = 0.95;
  SampleBuffer out = Generate(1.8, [&](double t) {
    float v = 0.0f;
    if (t < kCatch + 0.1) {
      const double crank = 8.5 + 1.5 * std::sin(kTwoPi * 1.1 * t);
      const float strain = 0.6f + 0.4f * FiringPulse(t, crank, 2.0);
      const float motor = whineTone.Process(whine.Next(170.0 * strain + 40.0, kRate)) * 0.5f;
      const float compression = chug.Process(noise.White()) * FiringPulse(t, crank, 6.0) * 1.5f;
      v += (motor + compression) * strain * (1.0f - SmoothStep(kCatch, kCatch + 0.1, t)) *
           SmoothStep(0.0, 0.04, t);
    }
    if (t >= kCatch) {
      const double since = t - kCatch;
      const double flare = 1.0 + 1.1 * std::exp(-std::pow((since - 0.18) / 0.12, 2.0)) +
                           0.1 * std::exp(-since / 0.6);
      v += engine.Next(kIdle.cycleHz * flare) * SmoothStep(0.0, 0.03, since) * 0.9f;
    }
    return SoftClip(1.2f * v);
  });
  FadeOut(out, 0.3);
  NormalizePeak(out, 0.8f);
  return out;
}

// Nitro: a jet roar with the whistle of a turbo in it.
SampleBuffer MakeNitro() {
  NoiseGenerator noise(0x2102);
  Svf roar;
  Biquad hiss(Biquad::Kind::HighPass, 4500.0, 0.7, kRate);
  Biquad rumble(Biquad::Kind::LowPass, 140.0, 0.8, kRate);
  Oscillator whistle(Waveform::Sine);
  SampleBuffer out = GenerateLoop(2.0, 0.15, [&](double t) {
    const double centre =
        750.0 + 180.0 * std::sin(kTwoPi * 1.0 * t) + 90.0 * std::sin(kTwoPi * 2.5 * t);
    float v = roar.Process(noise.Pink(), centre, 1.2, kRate).band * 2.2f;
    v += hiss.Process(noise.White()) * 0.18f;
    v += rumble.Process(noise.White()) * 1.4f;
    v += whistle.Next(3100.0 + 25.0 * std::sin(kTwoPi * 1.5 * t), kRate) * 0.05f;
    return SoftClip(v);
  });
  NormalizePeak(out, 0.8f);
  return out;
}

// A tyre squealing: rubber singing in a narrow band that wavers, over a broad scrub.
SampleBuffer MakeSkid() {
  NoiseGenerator noise(0x5C1D);
  Svf squeal, overtone;
  Biquad scrub(Biquad::Kind::BandPass, 2500.0, 0.5, kRate);
  SampleBuffer out = GenerateLoop(2.0, 0.1, [&](double t) {
    const double f =
        1150.0 + 60.0 * std::sin(kTwoPi * 2.0 * t) + 35.0 * std::sin(kTwoPi * 3.5 * t + 1.0);
    const float n = noise.White();
    float v = squeal.Process(n, f, 14.0, kRate).band;
    v += overtone.Process(n, 2.0 * f, 12.0, kRate).band * 0.45f;
    v += scrub.Process(noise.White()) * 0.25f;
    return SoftClip(2.0f * v) * static_cast<float>(0.85 + 0.15 * std::sin(kTwoPi * 4.5 * t));
  });
  NormalizePeak(out, 0.75f);
  return out;
}

const SoundRecipe kEngine[] = {
    {"engine_idle", 1, 1.0, true, MakeIdle},
    {"engine_rev", 1, 1.0, true, MakeRev},
    {"engine_max_rpm", 1, 1.2, false, MakeMaxRpm},
    {"engine_start", 1, 1.8, false, MakeStart},
    {"nitro", 1, 2.0, true, MakeNitro},
    {"skid", 1, 2.0, true, MakeSkid},
};

}  // namespace

std::span<const SoundRecipe> EngineSounds() {
  return kEngine;
}

}  // namespace fw::game
