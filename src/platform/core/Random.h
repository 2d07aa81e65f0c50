#pragma once
// The game's random numbers: one seeded generator for everything in game logic, so a run with
// the same seed and input repeats exactly. The algorithm is fixed (xorshift128+, seeded through
// splitmix64), so sequences are the same on every compiler and machine.
//
// RandomGenerator is the same generator as a value, for code that wants its own stream (content
// generation) without disturbing the game's.

#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace fw {

class RandomGenerator {
 public:
  struct State {
    uint64_t s0 = 0;
    uint64_t s1 = 0;
    bool operator==(const State&) const = default;
  };

  explicit RandomGenerator(uint64_t seed = 0) { Seed(seed); }
  void Seed(uint64_t seed);
  State state() const { return state_; }
  void SetState(const State& state);

  /// 64 random bits.
  uint64_t NextBits();
  /// In [0, 1], both ends included.
  float value();
  /// In [min, max], both ends included (min when max <= min).
  float Range(float min, float maxInclusive);
  /// In [min, maxExclusive); min when maxExclusive <= min.
  int Range(int min, int maxExclusive);
  Vector3 insideUnitSphere();
  Vector3 onUnitSphere();
  Vector2 insideUnitCircle();

 private:
  State state_;
};

/// The game's one generator.
class Random {
 public:
  static void InitState(int seed);
  static RandomGenerator::State state();
  static void SetState(const RandomGenerator::State& state);

  static float value();
  static float Range(float min, float maxInclusive);
  static int Range(int min, int maxExclusive);
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  static Vector2 insideUnitCircle();

  /// The generator itself.
  static RandomGenerator& generator();
  /// The seed a fresh run starts from.
  static constexpr int kDefaultSeed = 0;
};

}  // namespace fw
