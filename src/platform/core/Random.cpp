/*
 * Produces repeatable pseudo-random numbers from two 64-bit state words. Seeding expands one
 * integer into both words, and the numbers and vectors are all derived from NextBits, which
 * advances the state. The static Random functions forward to one shared generator, so a draw by
 * one caller shifts what later callers get.
 */
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

#include "platform/core/StaticResets.h"

namespace fw {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void RandomGenerator::Seed(uint64_t seed) {
  uint64_t x = seed;
  state_.s0 = SplitMix(x);
  state_.s1 = SplitMix(x);
  if (state_.s0 == 0 && state_.s1 == 0) state_.s1 = 1;
}

void RandomGenerator::SetState(const State& state) {
  state_ = state;
  // All zero is the one state xorshift never leaves.
  if (state_.s0 == 0 && state_.s1 == 0) state_.s1 = 1;
}

uint64_t RandomGenerator::NextBits() {
  uint64_t s1 = state_.s0;
  const uint64_t s0 = state_.s1;
  // The result is the sum of the words before the update, wrapping at 64 bits.
  const uint64_t result = s0 + s1;
  state_.s0 = s0;
  s1 ^= s1 << 23;
  state_.s1 = s1 ^ s0 ^ (s1 >> 18) ^ (s0 >> 5);
  return result;
}

float RandomGenerator::value() {
  // 24 bits over 2^24 - 1, so both 0 and 1 come out; every float step in between is exact.
  const uint32_t bits = static_cast<uint32_t>(NextBits() >> 40);
  return static_cast<float>(bits) / 16777215.0f;
}

float RandomGenerator::Range(float min, float maxInclusive) {
  // Written as a negation so that a NaN bound also returns min. Nothing is drawn here, so the
  // stream does not advance.
  if (!(maxInclusive > min)) return min;
  // At the top draw (value() is 1) the sum can round one step past the maximum.
  return std::min(min + (maxInclusive - min) * value(), maxInclusive);
}

int RandomGenerator::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened first because the difference can exceed int; it stays below 2^32, so the product with
  // top fits in 64 bits.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // Top 32 bits scaled into the span: no modulo bias worth speaking of for spans of game size.
  const uint64_t top = NextBits() >> 32;
  // For 1 to 7 the span is 6: a top of 2^31 gives 3 and so 4, while the largest top gives 5 and so
  // 6.
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>((top * span) >> 32));
}

Vector3 RandomGenerator::insideUnitSphere() {
  for (;;) {
    // Redraws until the point of the cube lies inside the ball, about 52% of tries, so the number
    // of draws varies. Braces fix the order x, y, z.
    Vector3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (v.sqrMagnitude() <= 1.0f) return v;
  }
}

Vector3 RandomGenerator::onUnitSphere() {
  for (;;) {
    Vector3 v = insideUnitSphere();
    const float sq = v.sqrMagnitude();
    // Points almost at the centre are redrawn, which keeps the divisor away from zero.
    if (sq > 1e-6f) return v / std::sqrt(sq);
  }
}

Vector2 RandomGenerator::insideUnitCircle() {
  for (;;) {
    Vector2 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (v.sqrMagnitude() <= 1.0f) return v;
  }
}

RandomGenerator& Random::generator() {
  static RandomGenerator g(kDefaultSeed);
  return g;
}

namespace {
[[maybe_unused]] const bool kResetWithTestWorld =
    StaticResets::Add([] { Random::InitState(Random::kDefaultSeed); });
}  // namespace

void Random::InitState(int seed) {
  // Sign-extended, so -1 seeds with all 64 bits set.
  generator().Seed(static_cast<uint64_t>(static_cast<int64_t>(seed)));
}
RandomGenerator::State Random::state() {
  return generator().state();
}
void Random::SetState(const RandomGenerator::State& state) {
  generator().SetState(state);
}
float Random::value() {
  return generator().value();
}
float Random::Range(float min, float maxInclusive) {
  return generator().Range(min, maxInclusive);
}
int Random::Range(int min, int maxExclusive) {
  return generator().Range(min, maxExclusive);
}
Vector3 Random::insideUnitSphere() {
  return generator().insideUnitSphere();
}
Vector3 Random::onUnitSphere() {
  return generator().onUnitSphere();
}
Vector2 Random::insideUnitCircle() {
  return generator().insideUnitCircle();
}

}  // namespace fw
