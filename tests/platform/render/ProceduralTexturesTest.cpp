#include "platform/render/ProceduralTextures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace fw {
namespace {

constexpr ProceduralPattern kAll[] = {
    ProceduralPattern::Asphalt, ProceduralPattern::Stripes,  ProceduralPattern::Checker,
    ProceduralPattern::Metal,   ProceduralPattern::Wood,     ProceduralPattern::Water,
    ProceduralPattern::Lava,    ProceduralPattern::Conveyor, ProceduralPattern::Grass,
    ProceduralPattern::Sand,    ProceduralPattern::Concrete, ProceduralPattern::Noise,
};

// Mean absolute difference of two pixel columns (or rows) of an RGBA texture.
double LineDifference(const Texture& t, bool columns, int a, int b) {
  const auto& p = t.pixels();
  const int n = columns ? t.height() : t.width();
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    int ia = columns ? (i * t.width() + a) : (a * t.width() + i);
    int ib = columns ? (i * t.width() + b) : (b * t.width() + i);
    for (int c = 0; c < 3; ++c)
      sum += std::abs(int(p[ia * 4 + c]) - int(p[ib * 4 + c]));
  }
  return sum / (n * 3);
}

TEST(ProceduralTextures, SameOptionsSamePixelsAndTheSeedMatters) {
  for (ProceduralPattern pattern : kAll) {
    SCOPED_TRACE(ProceduralPatternName(pattern));
    ProceduralTextureOptions o;
    o.size = 64;
    auto a = MakeProceduralTexture(pattern, o);
    auto b = MakeProceduralTexture(pattern, o);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->width(), 64);
    EXPECT_EQ(a->pixels(), b->pixels());
    EXPECT_TRUE(a->options().repeat);
    if (pattern != ProceduralPattern::Checker && pattern != ProceduralPattern::Stripes) {
      o.seed = 2;
      EXPECT_NE(MakeProceduralTexture(pattern, o)->pixels(), a->pixels());
    }
  }
}

TEST(ProceduralTextures, EveryPatternTilesWithoutASeam) {
  for (ProceduralPattern pattern : kAll) {
    SCOPED_TRACE(ProceduralPatternName(pattern));
    ProceduralTextureOptions o;
    o.size = 128;
    auto t = MakeProceduralTexture(pattern, o);
    const int last = t->width() - 1;
    for (bool columns : {true, false}) {
      // Crossing the wrap edge should change no more than stepping between neighbours does
      // somewhere inside (hard-edged patterns have edges inside too).
      double inside = 0;
      for (int k = 1; k < last - 1; ++k) {
        inside = std::max(inside, LineDifference(*t, columns, k, k + 1));
      }
      double seam = LineDifference(*t, columns, last, 0);
      EXPECT_LE(seam, inside + 2.0) << (columns ? "left/right" : "top/bottom");
    }
  }
}

TEST(ProceduralTextures, TwoColourPatternsUseTheGivenColours) {
  ProceduralTextureOptions o;
  o.size = 64;
  o.cells = 1;  // made even: two squares each way
  o.primary = Color(1, 0, 0, 1);
  o.secondary = Color(0, 0, 1, 1);
  auto t = MakeProceduralTexture(ProceduralPattern::Checker, o);
  const auto& p = t->pixels();
  auto at = [&](int x, int y) { return p.data() + (y * 64 + x) * 4; };
  EXPECT_GT(at(8, 8)[0], 200);  // first square: primary red
  EXPECT_LT(at(8, 8)[2], 20);
  EXPECT_GT(at(40, 8)[2], 200);  // next square: secondary blue
  EXPECT_LT(at(40, 8)[0], 20);
}

TEST(ProceduralTextures, NamesRoundTrip) {
  for (ProceduralPattern pattern : kAll) {
    EXPECT_EQ(ProceduralPatternFromName(ProceduralPatternName(pattern)), pattern);
  }
  EXPECT_FALSE(ProceduralPatternFromName("Asphalt"));
  EXPECT_FALSE(ProceduralPatternFromName(""));
}

// A deferred texture is made once, when first read or changed, and looks the same as one made
// at once; a change made before any read lands on the made pixels.
TEST(DeferredTexture, FillsOnFirstUseOnly) {
  int fills = 0;
  auto fill = [&fills](std::vector<uint8_t>& pixels) {
    ++fills;
    ASSERT_EQ(pixels.size(), 4u * 3u);
    for (size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = static_cast<uint8_t>(i + 1);
  };
  auto read = Texture::CreateDeferred(3, 1, PixelFormat::Rgba8, fill);
  ASSERT_TRUE(read);
  EXPECT_EQ(fills, 0) << "nothing is made before it is needed";
  EXPECT_EQ(read->TakeDirty().width, 3) << "a new texture is dirty all over";
  EXPECT_EQ(read->pixels()[5], 6);
  EXPECT_EQ(read->pixels().size(), 12u);
  EXPECT_EQ(fills, 1);

  auto changed = Texture::CreateDeferred(3, 1, PixelFormat::Rgba8, fill);
  const uint8_t red[4] = {255, 0, 0, 255};
  ASSERT_TRUE(changed->SetRegion(1, 0, 1, 1, red));
  EXPECT_EQ(fills, 2);
  EXPECT_EQ(changed->pixels()[0], 1) << "the rest keeps the made pixels";
  EXPECT_EQ(changed->pixels()[4], 255);
  EXPECT_EQ(fills, 2);

  EXPECT_FALSE(Texture::CreateDeferred(0, 1, PixelFormat::Rgba8, fill));
}

}  // namespace
}  // namespace fw
