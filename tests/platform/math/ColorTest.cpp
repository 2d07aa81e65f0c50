/*
 * These tests take colours through hex text, bytes, HSV and linear light and back again, mostly
 * from tables of known values. Results that must be exact are compared directly or as bytes, while
 * those that pass through float maths go through NearColor, which judges by the channel that is
 * furthest off.
 */
#include "platform/math/Color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/math/Color32.h"

namespace fw {
namespace {

::testing::AssertionResult NearColor(Color actual, Color expected, float tolerance) {
  const float worst =
      std::fmax(std::fmax(std::fabs(actual.r - expected.r), std::fabs(actual.g - expected.g)),
                std::fmax(std::fabs(actual.b - expected.b), std::fabs(actual.a - expected.a)));
  // A tolerance of 0 asks for equal channels.
  if (worst <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ") vs ("
         << expected.r << ", " << expected.g << ", " << expected.b << ", " << expected.a << ")";
}

TEST(ColorTest, DefaultIsClearAndNamedColoursAreOpaque) {
  EXPECT_EQ(Color(), Color::clear());
  EXPECT_EQ(Color().a, 0.0f);
  for (Color c : {Color::white(), Color::black(), Color::red(), Color::gray()}) {
    EXPECT_EQ(c.a, 1.0f);
  }
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.0f);
}

TEST(ColorTest, HexParsesStrictlyAndRoundTrips) {
  struct Case {
    const char* text;
    // Empty when the text must be refused.
    std::optional<Color32> bytes;
  };
  // Six digits mean opaque and eight include alpha; the # is optional and either case works. Every
  // other length is refused, the three-digit short form included.
  const Case cases[] = {
      {"#FF8000", Color32{255, 128, 0, 255}},
      {"#ff800080", Color32{255, 128, 0, 128}},
      {"00aAfF", Color32{0, 170, 255, 255}},
      {"#000000", Color32{0, 0, 0, 255}},
      {"", std::nullopt},
      {"#", std::nullopt},
      {"#FFF", std::nullopt},
      {"#GG0000", std::nullopt},
      {"#FF00001", std::nullopt},
      {"#FF 000", std::nullopt},
      {"##FF0000", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<Color> parsed = Color::FromHex(c.text);
    ASSERT_EQ(parsed.has_value(), c.bytes.has_value()) << c.text;
    if (!parsed) continue;
    // Compared as bytes, since a byte's float value need not be exact.
    EXPECT_EQ(Color32(*parsed), *c.bytes) << c.text;
    // Written back it parses to the same bytes.
    EXPECT_EQ(Color32(*Color::FromHex(Color::ToHex(*parsed))), *c.bytes) << c.text;
  }
  // 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex.
  EXPECT_EQ(Color::ToHex(Color{1, 0.5f, 0, 1}), "#FF8000FF");
  // 0.2 * 255 = 51 is 33 in hex, and the false leaves alpha out of the text.
  EXPECT_EQ(Color::ToHex(Color{2, -1, 0.2f, 0.5f}, false), "#FF0033");  // clamped
}

TEST(ColorTest, BytesRoundAndClamp) {
  EXPECT_EQ(Color32(Color(0.5f, 1.5f, -0.1f, 1)), (Color32{128, 255, 0, 255}));
  // NaN becomes 0 instead of reaching the conversion to an integer, which would be undefined.
  EXPECT_EQ(Color32(Color(std::nanf(""), 0.2f, 0.8f, 0)), (Color32{0, 51, 204, 0}));
  // Both ends and the middle, where a rounding slip in either direction would show.
  for (int v : {0, 1, 127, 128, 254, 255}) {
    const auto byte = static_cast<uint8_t>(v);
    EXPECT_EQ(Color32(static_cast<Color>(Color32{byte, byte, byte, byte})),
              (Color32{byte, byte, byte, byte}));
  }
}

TEST(ColorTest, HsvConversionsAgree) {
  struct Case {
    float h, s, v;
    Color rgb;
  };
  // Hue is a fraction of a full turn, so green is at 1/3. In the half-saturated row the lowest
  // channel is v * (1 - s) = 0.8 * 0.5 = 0.4.
  const Case cases[] = {
      {0, 1, 1, Color::red()},
      {1.0f / 3, 1, 1, Color::green()},
      {2.0f / 3, 1, 1, Color::blue()},
      {1.0f / 6, 1, 1, Color{1, 1, 0}},
      {0.5f, 0.5f, 0.8f, Color{0.4f, 0.8f, 0.8f}},
      {0, 0, 0.25f, Color{0.25f, 0.25f, 0.25f}},
      {5.0f / 6, 1, 0.5f, Color{0.5f, 0, 0.5f}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(NearColor(Color::HSVToRGB(c.h, c.s, c.v), c.rgb, 1e-5f)) << c.h;
    float h, s, v;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(s, c.s, 1e-5f) << c.h;
    EXPECT_NEAR(v, c.v, 1e-5f) << c.h;
    // A grey has no hue of its own, so hue is checked only where there is some saturation.
    if (c.s > 0) {
      EXPECT_NEAR(h, c.h, 1e-5f);
    }
  }
  EXPECT_TRUE(NearColor(Color::HSVToRGB(1, 1, 1), Color::red(), 1e-5f));  // hue wraps
  // With false a value of 2 is clamped to 1; with true, on the next line, it is kept.
  EXPECT_TRUE(NearColor(Color::HSVToRGB(0, 0, 2, false), Color::white(), 0));
  EXPECT_EQ(Color::HSVToRGB(0, 0, 2, true).r, 2.0f);
}

TEST(ColorTest, GammaAndLinearAreInverses) {
  // Middle grey in sRGB is about a fifth of the light.
  EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f).linear().r, 0.21404f, 1e-4f);
  // sRGB is a plain division by 12.92 up to about 0.04, and a power curve above that.
  EXPECT_NEAR(Color(0.02f, 0, 0).linear().r, 0.02f / 12.92f, 1e-7f);  // the straight part
  // These values lie on both sides of that change, with 0.04 just below it.
  for (float v : {0.0f, 0.001f, 0.04f, 0.3f, 0.73f, 1.0f}) {
    // Three different channels would expose a mix-up between them, and alpha must pass through
    // unchanged.
    const Color c{v, v * 0.5f, 1 - v, 0.3f};
    EXPECT_TRUE(NearColor(c.linear().gamma(), c, 1e-5f)) << v;
    EXPECT_EQ(c.linear().a, 0.3f);
  }
  // Lerp clamps its factor, so 2 acts as 1 and gives exactly the end colour.
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2), Color::white());
  EXPECT_TRUE(NearColor(Color::LerpUnclamped(Color::black(), Color::white(), 0.25f),
                        Color{0.25f, 0.25f, 0.25f, 1}, 1e-6f));
}

}  // namespace
}  // namespace fw
