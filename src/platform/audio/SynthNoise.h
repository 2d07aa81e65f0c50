#pragma once
// Seeded noise for the sound synthesiser. Every sound owns its generator, so a clip is the
// same from run to run and does not depend on which clips were made before it.

#include <cstdint>

namespace fw {

class NoiseGenerator {
 public:
  explicit NoiseGenerator(uint64_t seed = 1) { Seed(seed); }

  void Seed(uint64_t seed) {
    // SplitMix64 spreads small seeds over the whole state; a zero state would stick at zero.
    uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    state_ = (z ^ (z >> 31)) | 1ull;
    b0_ = b1_ = b2_ = 0.0f;
  }

  uint64_t NextBits() {
    // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  /// Uniform in [0, 1).
  double Uniform() { return static_cast<double>(NextBits() >> 11) * (1.0 / 9007199254740992.0); }
  /// Uniform in [lo, hi).
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  /// White noise in [-1, 1).
  float White() { return static_cast<float>(Uniform() * 2.0 - 1.0); }
  /// Pink noise (-3 dB per octave), roughly in [-1, 1]: softer and warmer than white, the
  /// basis of wind, surf and rumble.
  float Pink() {
    const float w = White();
    b0_ = 0.99765f * b0_ + w * 0.0990460f;
    b1_ = 0.96300f * b1_ + w * 0.2965164f;
    b2_ = 0.57000f * b2_ + w * 1.0526913f;
    return (b0_ + b1_ + b2_ + w * 0.1848f) * 0.25f;
  }

 private:
  uint64_t state_ = 1;
  float b0_ = 0.0f, b1_ = 0.0f, b2_ = 0.0f;
};

}  // namespace fw
