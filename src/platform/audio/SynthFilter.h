#pragma once
// Filters for the sound synthesiser.
//   OnePole      cheap smoothing (low-pass) and its complement (high-pass)
//   Biquad       fixed filters from the usual cookbook formulas: low, high, band, peak
//   Svf          a state-variable filter that stays stable while its cut-off moves every
//                sample: the filter sweeps of synth basses, whooshes and wind

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fw {

class OnePole {
 public:
  void SetCutoff(double hz, int sampleRate) {
    a_ = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * hz / sampleRate));
  }
  float LowPass(float x) { return z_ += a_ * (x - z_); }
  float HighPass(float x) { return x - LowPass(x); }
  void Reset() { z_ = 0.0f; }

 private:
  float a_ = 1.0f;
  float z_ = 0.0f;
};

class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass, Peak };

  Biquad() = default;
  Biquad(Kind kind, double hz, double q, int sampleRate, double gainDb = 0.0) {
    Set(kind, hz, q, sampleRate, gainDb);
  }

  void Set(Kind kind, double hz, double q, int sampleRate, double gainDb = 0.0) {
    hz = std::clamp(hz, 1.0, sampleRate * 0.49);
    q = std::max(q, 0.05);
    const double w = 2.0 * std::numbers::pi * hz / sampleRate;
    const double cw = std::cos(w), sw = std::sin(w);
    const double alpha = sw / (2.0 * q);
    double b0 = 0, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (kind) {
      case Kind::LowPass:
        b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
        a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
      case Kind::HighPass:
        b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
        a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
      case Kind::BandPass:  // unit gain at the centre
        b0 = alpha, b1 = 0, b2 = -alpha;
        a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
      case Kind::Peak: {
        const double a = std::pow(10.0, gainDb / 40.0);
        b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a;
        a0 = 1 + alpha / a, a1 = -2 * cw, a2 = 1 - alpha / a;
        break;
      }
    }
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
  }

  float Process(float x) {
    const double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
  }
  void Reset() { z1_ = z2_ = 0.0; }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

class Svf {
 public:
  struct Out {
    float low, band, high;
  };
  /// Filters one sample at cut-off `hz` and resonance `q` (0.5 gentle, 5 and up whistles).
  /// The coefficients are worked out again only when the cut-off has moved by more than a
  /// twentieth of a semitone: far below hearing, and it keeps sweeps cheap.
  Out Process(float x, double hz, double q, int sampleRate) {
    if (q != q_ || sampleRate != rate_ || std::fabs(hz - hz_) > hz_ * 0.003) {
      hz_ = hz;
      q_ = q;
      rate_ = sampleRate;
      const double g =
          std::tan(std::numbers::pi * std::clamp(hz, 5.0, sampleRate * 0.45) / sampleRate);
      k_ = 1.0 / std::max(q, 0.05);
      a1_ = 1.0 / (1.0 + g * (g + k_));
      a2_ = g * a1_;
      g_ = g;
    }
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + g_ * v1;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k_ * v1 - v2)};
  }
  void Reset() { ic1_ = ic2_ = 0.0; }

 private:
  double ic1_ = 0.0, ic2_ = 0.0;
  double hz_ = -1.0, q_ = -1.0;
  int rate_ = 0;
  double g_ = 0.0, k_ = 1.0, a1_ = 1.0, a2_ = 0.0;
};

}  // namespace fw
