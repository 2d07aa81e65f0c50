/*
 * Checks how rectangles drawn between `Begin` and `End` are gathered into one batch: quads in the
 * order they were submitted, and runs, which are stretches of neighbouring quads sharing a texture
 * and a clip. The tests read the result from `lastBatch`, or count what arrives at a
 * `Draw2DOutput`. Textures are reached through handles and their pixels can be read back, so no
 * graphics device is involved.
 */
#include "platform/render/Draw2D.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

// Adds up what it is handed, so a test can tell one delivery with one quad from a repeated or
// empty one.
struct CountingOutput : Draw2DOutput {
  int batches = 0;
  size_t quads = 0;
  void DrawBatch(const Draw2DBatch& batch, const Draw2D&) override {
    ++batches;
    quads += batch.quads.size();
  }
};

TEST(Draw2D, RunsSplitOnTextureAndClipChangesAndKeepOrder) {
  Draw2D d;
  // Four bytes make one Rgba8 pixel; the R8 texture below needs just the first.
  uint8_t white[4] = {255, 255, 255, 255};
  TextureHandle a = d.CreateTexture(1, 1, PixelFormat::Rgba8, white);
  TextureHandle b = d.CreateTexture(1, 1, PixelFormat::R8, white);
  d.Begin(800, 600);
  d.DrawRect({0, 0, 10, 10}, {1, 0, 0, 1}, a);
  d.DrawRect({10, 0, 10, 10}, {0, 1, 0, 1}, a);
  d.DrawRect({20, 0, 10, 10}, {0, 0, 1, 1}, b);
  // The clip contains the next rectangle completely, yet it still starts a new run because the
  // clip state differs. The five quads split as 2, 1, 1 and 1, so the last run begins at quad 4.
  d.PushClip({0, 0, 100, 100});
  d.DrawRect({30, 0, 10, 10}, {1, 1, 1, 1}, b);
  d.PopClip();
  d.DrawRect({40, 0, 10, 10}, {1, 1, 1, 1}, b);
  d.End();

  const Draw2DBatch& batch = d.lastBatch();
  ASSERT_EQ(batch.quads.size(), 5u);
  for (size_t i = 0; i < batch.quads.size(); ++i) {
    EXPECT_FLOAT_EQ(batch.quads[i].corners[0].x, 10.0f * i) << "submission order kept";
  }
  ASSERT_EQ(batch.runs.size(), 4u);
  EXPECT_EQ(batch.runs[0].texture, a);
  EXPECT_EQ(batch.runs[0].quadCount, 2);
  EXPECT_FALSE(batch.runs[1].clipped);
  EXPECT_TRUE(batch.runs[2].clipped);
  EXPECT_FALSE(batch.runs[3].clipped);
  EXPECT_EQ(batch.runs[3].firstQuad, 4);
}

TEST(Draw2D, NestedClipsIntersectAndHiddenQuadsAreDropped) {
  Draw2D d;
  d.Begin(800, 600);
  d.PushClip({0, 0, 100, 100});
  // The spans 0 to 100 and 50 to 150 overlap from 50 to 100, which gives the inner clip its x of
  // 50 and width of 50.
  d.PushClip({50, 50, 100, 100});
  d.DrawRect({60, 60, 5, 5}, {});  // inside both
  d.DrawRect({10, 10, 5, 5}, {});  // inside the outer clip only
  d.PopClip();
  d.DrawRect({10, 10, 5, 5}, {});  // back in the outer clip
  d.PopClip();
  d.PopClip();  // one too many: ignored
  d.DrawRect({500, 500, 5, 5}, {});
  d.End();
  const Draw2DBatch& batch = d.lastBatch();
  // Four rectangles were drawn and one fell outside the inner clip. The last is kept because the
  // clip stack is empty by then.
  ASSERT_EQ(batch.quads.size(), 3u);
  ASSERT_EQ(batch.runs.size(), 3u);
  EXPECT_FLOAT_EQ(batch.runs[0].clip.x, 50.0f);
  EXPECT_FLOAT_EQ(batch.runs[0].clip.width, 50.0f);
  EXPECT_FLOAT_EQ(batch.runs[1].clip.width, 100.0f);
  EXPECT_FALSE(batch.runs[2].clipped);
}

TEST(Draw2D, TextureUpdatesStayInsideTheTexture) {
  Draw2D d;
  TextureHandle atlas = d.CreateTexture(4, 2, PixelFormat::R8, nullptr);
  ASSERT_TRUE(atlas);
  EXPECT_EQ(d.textureWidth(atlas), 4);
  EXPECT_EQ(d.textureHeight(atlas), 2);
  uint8_t glyph[4] = {1, 2, 3, 4};
  EXPECT_TRUE(d.UpdateTexture(atlas, 2, 0, 2, 2, glyph));
  // Rows are stored one after another, four bytes each, so the 2 × 2 glyph at column 2 lands at
  // offsets 2, 3, 6 and 7.
  EXPECT_EQ(d.texture(atlas)->pixels(), (std::vector<uint8_t>{0, 0, 1, 2, 0, 0, 3, 4}));

  // Past the right edge (3 + 2 > 4), past the bottom (1 + 2 > 2), negative, empty, and a width far
  // beyond the four glyph bytes.
  struct Case {
    int x, y, w, h;
  } bad[] = {{3, 0, 2, 2}, {0, 1, 2, 2}, {-1, 0, 1, 1}, {0, 0, 0, 1}, {0, 0, 1 << 30, 1}};
  for (const Case& c : bad) {
    EXPECT_FALSE(d.UpdateTexture(atlas, c.x, c.y, c.w, c.h, glyph)) << c.x << "," << c.y;
  }
  // A refused update changes nothing; it is not trimmed to the part that would fit.
  EXPECT_EQ(d.texture(atlas)->pixels(), (std::vector<uint8_t>{0, 0, 1, 2, 0, 0, 3, 4}));

  EXPECT_FALSE(d.CreateTexture(0, 4, PixelFormat::Rgba8, nullptr));
  EXPECT_FALSE(d.CreateTexture(Texture::kMaxSize + 1, 4, PixelFormat::Rgba8, nullptr));
}

TEST(Draw2D, DestroyedTexturesDrawAsPlainColourAndOutputGetsEachBatch) {
  Draw2D d;
  CountingOutput out;
  d.SetOutput(&out);
  TextureHandle t = d.CreateTexture(2, 2, PixelFormat::Rgba8, nullptr);
  d.DestroyTexture(t);
  // The pixels are null here, so the dead handle has to be refused before they are read.
  EXPECT_FALSE(d.UpdateTexture(t, 0, 0, 1, 1, nullptr));
  EXPECT_EQ(d.textureWidth(t), 0);
  d.DrawRect({0, 0, 1, 1}, {});  // outside a batch: ignored
  d.Begin();
  d.DrawRect({0, 0, 1, 1}, {}, t);
  d.End();
  EXPECT_EQ(out.batches, 1);
  EXPECT_EQ(out.quads, 1u);
  // The quad survives with an empty texture handle instead of being dropped.
  EXPECT_FALSE(d.lastBatch().runs[0].texture);
  EXPECT_EQ(d.lastBatch().width, 1280);
}

}  // namespace
}  // namespace fw
