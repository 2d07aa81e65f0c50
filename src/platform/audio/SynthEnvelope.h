#pragma once
// Amplitude envelopes for the sound synthesiser, as functions of the time since the note
// began, so a note can be rendered from any offset.

#include <algorithm>
#include <cmath>

namespace fw {

/// Attack, decay, sustain level and release, in seconds. The note is held for its length,
/// then released; the release starts from wherever the envelope was.
struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  float sustain = 0.7f;
  double release = 0.1;

  /// Level at `t` seconds into a note held for `held` seconds.
  float At(double t, double held) const {
    if (t < 0.0) return 0.0f;
    if (t < held) return Hold(t);
    const double r = t - held;
    if (release <= 0.0 || r >= release) return 0.0f;
    return Hold(held) * static_cast<float>(1.0 - r / release);
  }
  /// Seconds until a note held for `held` falls silent.
  double Length(double held) const { return held + std::max(release, 0.0); }

 private:
  float Hold(double t) const {
    if (attack > 0.0 && t < attack) return static_cast<float>(t / attack);
    const double d = t - std::max(attack, 0.0);
    if (decay > 0.0 && d < decay) {
      return static_cast<float>(1.0 - (1.0 - sustain) * (d / decay));
    }
    return sustain;
  }
};

/// Exponential decay from 1 with time constant `tau` (falls to 1/e after tau seconds).
inline float Decay(double t, double tau) {
  return t < 0.0 ? 0.0f : static_cast<float>(std::exp(-t / std::max(tau, 1e-6)));
}

/// A short linear rise then an exponential decay: the shape of plucks, hits and chimes.
inline float Percussive(double t, double attack, double tau) {
  if (t < 0.0) return 0.0f;
  if (t < attack) return static_cast<float>(t / attack);
  return Decay(t - attack, tau);
}

/// exp(−t / tau) sample after sample, by recurrence (a multiply instead of an exp()).
class ExpDecay {
 public:
  ExpDecay(double tau, int sampleRate)
      : factor_(std::exp(-1.0 / (std::max(tau, 1e-6) * sampleRate))) {}
  /// The value now, then one sample on.
  float Next() {
    const double v = value_;
    value_ *= factor_;
    return static_cast<float>(v);
  }

 private:
  double value_ = 1.0;
  double factor_;
};

/// Percussive() sample after sample: the rise, then the decay by recurrence.
class PercussiveEnvelope {
 public:
  PercussiveEnvelope(double attack, double tau, int sampleRate)
      : attackFrames_(std::max<long long>(static_cast<long long>(attack * sampleRate), 1)),
        decay_(tau, sampleRate) {}
  float Next() {
    if (frame_ < attackFrames_)
      return static_cast<float>(frame_++) / static_cast<float>(attackFrames_);
    return decay_.Next();
  }

 private:
  long long attackFrames_;
  long long frame_ = 0;
  ExpDecay decay_;
};

/// Smooth 0 → 1 over [edge0, edge1].
inline float SmoothStep(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return static_cast<float>(t * t * (3.0 - 2.0 * t));
}

}  // namespace fw
