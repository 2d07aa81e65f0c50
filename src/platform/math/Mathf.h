#pragma once
// Scalar helpers in the engine's units: angles in degrees, factors clamped where the name
// does not say "Unclamped", rounding halves to the even neighbour. Everything here is pure
// and deterministic; nothing reads a clock.

#include <cmath>
#include <limits>

namespace fw {

struct Mathf {
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  /// The smallest positive float: `x > Epsilon` reads as "x is above zero".
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  // --- clamping and interpolation -----------------------------------------------------------

  static constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  /// Where `value` lies between a and b, as a factor in [0, 1]; 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  /// Steps from `current` towards `target` by at most `maxDelta` without passing it.
  static constexpr float MoveTowards(float current, float target, float maxDelta) {
    const float d = target - current;
    if ((d < 0 ? -d : d) <= maxDelta) return target;
    return current + (d < 0 ? -maxDelta : maxDelta);
  }
  /// Hermite ease between `from` and `to`: zero slope at both ends.
  static constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
  }

  // --- wrapping and angles ------------------------------------------------------------------

  /// `t` wrapped into [0, length).
  static float Repeat(float t, float length) {
    const float r = t - std::floor(t / length) * length;
    // A tiny negative t lands on `length` once rounded; that is the same place as 0.
    return r >= length ? 0.0f : Clamp(r, 0.0f, length);
  }
  /// `t` bounced back and forth between 0 and length.
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
  }
  /// The shortest signed turn from `current` to `target` in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
  }
  /// Interpolates angles along the shortest turn (the result is not wrapped).
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
  static float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
  }

  /// Critically damped spring towards `target`, never overshooting it. `velocity` carries the
  /// spring's state between calls; `deltaTime` is the step this call covers (pass the frame's
  /// or the physics step's length); `maxSpeed` limits how fast the value may move.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                          float deltaTime, float maxSpeed = Infinity);

  // --- comparison and rounding --------------------------------------------------------------

  /// Equal within a relative 1e-6, or within a few of the smallest float near zero.
  static constexpr bool Approximately(float a, float b) {
    const float d = b - a;
    const float aa = a < 0 ? -a : a;
    const float ab = b < 0 ? -b : b;
    const float scale = 1e-6f * (aa > ab ? aa : ab);
    const float floor = Epsilon * 8.0f;
    return (d < 0 ? -d : d) < (scale > floor ? scale : floor);
  }
  /// 1 for zero and positive values, -1 for negative ones.
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  /// Nearest whole number; a value exactly halfway goes to the even neighbour (2.5 -> 2).
  static float Round(float f);
  /// Round, Floor and Ceil to an int saturate at the int range; NaN gives 0.
  static int RoundToInt(float f);
  static int FloorToInt(float f);
  static int CeilToInt(float f);
  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }

  // --- plain functions, so call sites read in one vocabulary --------------------------------

  static constexpr float Abs(float f) { return f < 0 ? -f : f; }
  static constexpr int Abs(int i) { return i < 0 ? -i : i; }
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int Min(int a, int b) { return a < b ? a : b; }
  static constexpr int Max(int a, int b) { return a > b ? a : b; }
  static float Sqrt(float f) { return std::sqrt(f); }
  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Exp(float f) { return std::exp(f); }
  static float Log(float f) { return std::log(f); }
  static float Log(float f, float base) { return std::log(f) / std::log(base); }
  static float Log10(float f) { return std::log10(f); }
  static float Sin(float radians) { return std::sin(radians); }
  static float Cos(float radians) { return std::cos(radians); }
  static float Tan(float radians) { return std::tan(radians); }
  static float Asin(float f) { return std::asin(f); }
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }

  /// Smooth 2D gradient noise in [0, 1], the same for the same inputs on every run.
  static float PerlinNoise(float x, float y);
};

}  // namespace fw
