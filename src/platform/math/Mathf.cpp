#include "platform/math/Mathf.h"

#include <array>
#include <cstdint>

#include "platform/math/SmoothDamp.h"

namespace fw {

namespace {

// Float-to-int conversions outside the int range are undefined behaviour in C++, and a NaN
// has no sensible integer: saturate, and send NaN to 0.
int SaturateToInt(double f) {
  if (std::isnan(f)) return 0;
  if (f >= 2147483647.0) return std::numeric_limits<int>::max();
  if (f <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(f);
}

// The lattice of the noise: a fixed shuffle of 0..255 (from a fixed seed), so the noise is
// the same on every machine and every run.
constexpr std::array<uint8_t, 256> MakePermutation() {
  std::array<uint8_t, 256> p{};
  for (int i = 0; i < 256; ++i)
    p[i] = static_cast<uint8_t>(i);
  uint32_t state = 0x2545F491u;
  for (int i = 255; i > 0; --i) {
    state = state * 1664525u + 1013904223u;
    const int j = static_cast<int>((state >> 8) % static_cast<uint32_t>(i + 1));
    const uint8_t t = p[i];
    p[i] = p[j];
    p[j] = t;
  }
  return p;
}
constexpr std::array<uint8_t, 256> kPermutation = MakePermutation();

int Hash(int x, int y) {
  return kPermutation[(kPermutation[x & 255] + y) & 255];
}

// One of eight gradient directions, dotted with the offset from the lattice point.
float Gradient(int hash, float dx, float dy) {
  switch (hash & 7) {
    case 0:
      return dx + dy;
    case 1:
      return -dx + dy;
    case 2:
      return dx - dy;
    case 3:
      return -dx - dy;
    case 4:
      return dx;
    case 5:
      return -dx;
    case 6:
      return dy;
    default:
      return -dy;
  }
}

float Fade(float t) {
  return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// The lattice cell of a coordinate, wrapped to the permutation's period, and the offset in it.
void Cell(float v, int& cell, float& offset) {
  const double f = std::floor(static_cast<double>(v));
  cell = static_cast<int>(f - 256.0 * std::floor(f / 256.0));
  offset = static_cast<float>(static_cast<double>(v) - f);
}

}  // namespace

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float deltaTime, float maxSpeed) {
  return smooth_damp::Step(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

float Mathf::Round(float f) {
  const double d = f;
  const double lower = std::floor(d);
  const double frac = d - lower;
  if (frac < 0.5) return static_cast<float>(lower);
  if (frac > 0.5) return static_cast<float>(lower + 1.0);
  return static_cast<float>(std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0);
}

int Mathf::RoundToInt(float f) {
  return SaturateToInt(Round(f));
}
int Mathf::FloorToInt(float f) {
  return SaturateToInt(std::floor(static_cast<double>(f)));
}
int Mathf::CeilToInt(float f) {
  return SaturateToInt(std::ceil(static_cast<double>(f)));
}

float Mathf::PerlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  int xi, yi;
  float dx, dy;
  Cell(x, xi, dx);
  Cell(y, yi, dy);
  const float u = Fade(dx);
  const float v = Fade(dy);
  const float n00 = Gradient(Hash(xi, yi), dx, dy);
  const float n10 = Gradient(Hash(xi + 1, yi), dx - 1.0f, dy);
  const float n01 = Gradient(Hash(xi, yi + 1), dx, dy - 1.0f);
  const float n11 = Gradient(Hash(xi + 1, yi + 1), dx - 1.0f, dy - 1.0f);
  const float n = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
  // With these gradients n stays within [-1, 1]; map it to [0, 1].
  return Clamp01(0.5f + 0.5f * n);
}

}  // namespace fw
