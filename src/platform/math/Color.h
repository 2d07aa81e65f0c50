#pragma once
// A colour as four floats (r, g, b, a), normally in [0, 1]. A default Color is (0, 0, 0, 0),
// transparent black; the named colours below are opaque except clear(). Colours in scene
// data and on materials are in gamma (sRGB) space; linear() converts for lighting maths.

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Mathf.h"
#include "platform/math/Vector4.h"

namespace fw {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  explicit constexpr operator Vector4() const { return {r, g, b, a}; }

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0, 0, 0, 0}; }

  friend constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
  }
  /// Tinting: each channel times the other's.
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr Color operator*(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
  }
  friend constexpr Color operator*(float s, Color c) { return c * s; }
  friend constexpr Color operator/(Color c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
  }
  friend constexpr bool operator==(Color x, Color y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }

  static constexpr Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
  static constexpr Color Lerp(Color x, Color y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
  }

  /// The same colour with another alpha.
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr float maxColorComponent() const { return Mathf::Max(r, Mathf::Max(g, b)); }
  /// Perceived brightness of a gamma-space colour.
  constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  /// Gamma (sRGB) to linear, per colour channel; alpha stays.
  Color linear() const;
  /// Linear to gamma (sRGB), per colour channel; alpha stays.
  Color gamma() const;

  /// Parses "#RRGGBB" or "#RRGGBBAA" (hex digits in either case; the '#' may be left out).
  /// Anything else gives no colour.
  static std::optional<Color> FromHex(std::string_view text);
  /// "#RRGGBBAA" in upper case, or "#RRGGBB" without alpha; channels clamped to [0, 1].
  static std::string ToHex(Color c, bool withAlpha = true);

  /// Hue, saturation and value, each in [0, 1], to an opaque colour. With hdr false the
  /// channels are clamped to [0, 1].
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);
  static void RGBToHSV(Color c, float& h, float& s, float& v);
};

// Arrays of these go to OpenGL as they are: no padding, no hidden members.
static_assert(sizeof(Color) == 4 * sizeof(float));

}  // namespace fw
