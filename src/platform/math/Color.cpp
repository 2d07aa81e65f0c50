/*
 * Converts colors between linear and gamma values, hex text, and hue, saturation and value. Hue
 * runs from 0 to 1 around the circle, and both HSV directions split it into the same six sectors,
 * so they have to change together.
 */
#include "platform/math/Color.h"

#include <cmath>

#include "platform/math/Color32.h"

namespace fw {

namespace {

// The sRGB curve: a straight piece near black and a power above it, so 0.5 gives about 0.214.
// Negative input takes the straight piece and never reaches pow.
float ToLinear(float c) {
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float ToGamma(float c) {
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Color Color::linear() const {
  return {ToLinear(r), ToLinear(g), ToLinear(b), a};
}

Color Color::gamma() const {
  return {ToGamma(r), ToGamma(g), ToGamma(b), a};
}

// Takes 6 or 8 digits with or without '#'; anything else gives nullopt. Without alpha digits alpha
// is 1: "#FF8000" gives 1, 128 / 255, 0, 1.
std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  float channels[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < text.size(); i += 2) {
    const int hi = HexDigit(text[i]);
    const int lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i / 2] = (hi * 16 + lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex(Color c, bool withAlpha) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const Color32 bytes(c);
  const uint8_t channels[4] = {bytes.r, bytes.g, bytes.b, bytes.a};
  std::string out = "#";
  for (int i = 0; i < (withAlpha ? 4 : 3); ++i) {
    out += kDigits[channels[i] >> 4];
    out += kDigits[channels[i] & 15];
  }
  return out;
}

// Hue 0.25 with s and v at 1 gives h6 = 1.5, so sector 1 and f = 0.5; its row {Q, V, P} yields
// (0.5, 1, 0).
Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  Color c{v, v, v, 1};
  if (s > 0.0f) {
    const float h6 = Mathf::Repeat(h, 1.0f) * 6.0f;                // hue 1 is hue 0 again
    const int sector = Mathf::Clamp(Mathf::FloorToInt(h6), 0, 5);  // NaN hue: sector 0
    const float f = h6 - static_cast<float>(sector);
    // Around the hue circle each sixth holds one channel at v, one at the floor p and one
    // rising (t) or falling (q) between them.
    const float levels[4] = {v, v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))};
    // These names index `levels`, so both must keep the same order.
    enum { V, P, Q, T };
    static constexpr int kChannels[6][3] = {{V, T, P}, {Q, V, P}, {P, V, T},
                                            {P, Q, V}, {T, P, V}, {V, P, Q}};
    const int* k = kChannels[sector];
    c = {levels[k[0]], levels[k[1]], levels[k[2]]};
  }
  if (!hdr) c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1};
  return c;
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
  const float max = c.maxColorComponent();
  const float min = Mathf::Min(c.r, Mathf::Min(c.g, c.b));
  const float delta = max - min;
  v = max;
  s = max > 0.0f ? delta / max : 0.0f;
  // Greys have no hue and get 0; written this way, the test also catches NaN.
  if (!(delta > 0.0f)) {
    h = 0.0f;
    return;
  }
  float sixths;
  if (max == c.r) {
    sixths = (c.g - c.b) / delta;
  } else if (max == c.g) {
    sixths = (c.b - c.r) / delta + 2.0f;
  } else {
    sixths = (c.r - c.g) / delta + 4.0f;
  }
  // Between red and magenta the value is negative: (1, 0, 0.5) gives -0.5 / 6, which wraps to
  // about 0.917.
  h = Mathf::Repeat(sixths / 6.0f, 1.0f);
}

}  // namespace fw
