// What the interface hands to the 2D batch, checked without a display: quads in the right
// places, colours with their tints and group alphas, clips around scroll views, and text that
// stays inside its box.

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "PanelBuilder.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiDraw.h"
#include "platform/ui/UiScene.h"

namespace fw::ui {
namespace {

using testing::UiTest;

class DrawTest : public UiTest {
 protected:
  const Draw2DBatch& Draw() {
    draw.Begin(1920, 1080);
    DrawUi(draw, 1080, scene);
    draw.End();
    return draw.lastBatch();
  }
  Draw2D draw;
  UiScene scene;
};

// The bounding box of a quad in batch pixels.
Rect2D BoxOf(const Quad2D& q) {
  float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
  for (const Point2D& p : q.corners) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

TEST_F(DrawTest, ImagesLandWhereTheirRectanglesAreWithGroupAlpha) {
  auto* a = Add<Image>("A", {-400, 200}, {200, 100});
  a->color = Color(1, 0, 0, 1);
  auto* b = Add<Image>("B", {0, 0}, {100, 100});
  b->color = Color(0, 0, 1, 0.8f);
  b->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  const Draw2DBatch& batch = Draw();
  ASSERT_EQ(batch.quads.size(), 2u);
  // Canvas (−400, 200) is 960 − 400 across and 540 − 200 down; y grows downwards here.
  const Rect2D boxA = BoxOf(batch.quads[0]);
  EXPECT_NEAR(boxA.x, 460, 1e-3f);
  EXPECT_NEAR(boxA.y, 290, 1e-3f);
  EXPECT_NEAR(boxA.width, 200, 1e-3f);
  EXPECT_NEAR(boxA.height, 100, 1e-3f);
  EXPECT_FLOAT_EQ(batch.quads[0].color.r, 1.0f);
  EXPECT_NEAR(batch.quads[1].color.a, 0.4f, 1e-6f);  // its own alpha times the group's
  // Later siblings draw later (on top).
  b->transform()->SetAsFirstSibling();
  EXPECT_FLOAT_EQ(Draw().quads[0].color.b, 1.0f);
}

TEST_F(DrawTest, MasksClipTheirChildren) {
  auto* view = Add<Image>("View", {0, 0}, {400, 200});
  view->gameObject()->AddComponent<RectMask>();
  Add<Image>("Inside", {0, 0}, {1000, 100}, view->transform());
  Add<Image>("Outside", {700, 0}, {100, 100});
  const Draw2DBatch& batch = Draw();
  ASSERT_EQ(batch.runs.size(), 3u);
  EXPECT_FALSE(batch.runs[0].clipped);  // the view itself
  ASSERT_TRUE(batch.runs[1].clipped);
  EXPECT_NEAR(batch.runs[1].clip.x, 760, 1e-3f);
  EXPECT_NEAR(batch.runs[1].clip.y, 440, 1e-3f);
  EXPECT_NEAR(batch.runs[1].clip.width, 400, 1e-3f);
  EXPECT_FALSE(batch.runs[2].clipped);
}

TEST_F(DrawTest, TextDrawsInsideItsBoxInEveryScript) {
  testing::Panel panel = testing::BuildPanel(*this);
  const Draw2DBatch& batch = Draw();
  for (Text* label : panel.labels) {
    Vector3 corners[4];
    static_cast<RectTransform*>(label->transform())->GetWorldCorners(corners);
    const Rect2D box{corners[0].x, 1080 - corners[1].y, corners[2].x - corners[0].x,
                     corners[1].y - corners[0].y};
    int glyphs = 0;
    for (const Quad2D& q : batch.quads) {
      const Rect2D g = BoxOf(q);
      const bool inside = g.x >= box.x - 1 && g.y >= box.y - 1 && g.x + g.width <= box.x + box.width + 1 &&
                          g.y + g.height <= box.y + box.height + 1;
      if (inside && q.texture && g.width < 60) ++glyphs;
    }
    EXPECT_GE(glyphs, 2) << label->text();
  }
  // The title's tag colours its first word; the rest keeps the element's colour.
  const TextLayout& laid = panel.title->layout();
  ASSERT_FALSE(laid.glyphs.empty());
  EXPECT_EQ(panel.title->plainText(), "Settings and more");
  int gold = 0, white = 0;
  for (const Quad2D& q : batch.quads) {
    if (q.color.r == 1.0f && q.color.b < 0.3f) ++gold;
    if (q.color.r == 1.0f && q.color.g == 1.0f && q.color.b == 1.0f && q.texture) ++white;
  }
  EXPECT_EQ(gold, 8);  // "Settings"
  EXPECT_GE(white, 7);  // "and more" plus the other labels
}

TEST_F(DrawTest, ANestedCanvasThatSortsOnItsOwnStaysPartOfItsTree) {
  // A badge on a faded, masked panel that must draw over the panel's later sibling.
  auto* panel = Add<Image>("Panel", {-300, 0}, {400, 400});
  auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  panel->gameObject()->AddComponent<RectMask>();
  auto* badge = Add<Image>("Badge", {100, 100}, {50, 50}, panel->transform());
  badge->color = Color(1, 0, 0, 1);
  auto* badgeCanvas = badge->gameObject()->AddComponent<Canvas>();
  badgeCanvas->overrideSorting = true;
  badgeCanvas->sortingOrder = 1;
  Add<Image>("Cover", {-300, 0}, {400, 400})->color = Color(0, 0, 1, 1);

  const Draw2DBatch& batch = Draw();
  EXPECT_EQ(badge->transform()->parent(), panel->transform()) << "it keeps its place";
  ASSERT_EQ(batch.quads.size(), 3u);
  const Quad2D& top = batch.quads.back();
  EXPECT_FLOAT_EQ(top.color.r, 1.0f) << "drawn over the cover";
  const Rect2D box = BoxOf(top);
  EXPECT_NEAR(box.x, 960 - 300 + 100 - 25, 1e-3f);
  EXPECT_NEAR(box.y, 540 - 100 - 25, 1e-3f);
  EXPECT_NEAR(box.width, 50, 1e-3f);
  EXPECT_NEAR(top.color.a, 0.5f, 1e-6f) << "the panel's group fades it";
  ASSERT_TRUE(batch.runs.back().clipped) << "the panel's mask clips it";
  EXPECT_NEAR(batch.runs.back().clip.x, 960 - 300 - 200, 1e-3f);
  group->blocksRaycasts = false;
  for (const RaycastResult& hit : RaycastAll(testing::UiTest::ToScreen({-200, 100}))) {
    EXPECT_NE(hit.gameObject.get(), badge->gameObject()) << "the panel's group stops hits";
  }
}

TEST_F(DrawTest, ANestedCanvasIsShownThroughItsTreesRenderMode) {
  // A world-space tree (a sign in the level) with a badge that sorts on its own.
  canvas->renderMode = RenderMode::WorldSpace;
  Canvas::SetWorldProjector([](const Vector3& world, Vector2& screen) {
    screen = {world.x + 100, world.y};
    return true;
  });
  auto* sign = Add<Image>("Sign", {0, 0}, {100, 100});
  auto* badge = Add<Image>("Badge", {0, 0}, {100, 100}, sign->transform());
  badge->gameObject()->AddComponent<Canvas>()->overrideSorting = true;
  const Draw2DBatch& batch = Draw();
  Canvas::SetWorldProjector(nullptr);
  ASSERT_EQ(batch.quads.size(), 2u);
  for (const Quad2D& q : batch.quads)
    EXPECT_NEAR(BoxOf(q).x, 960 + 100 - 50, 1e-3f);
}

TEST_F(DrawTest, DamagedTextKeepsItsColoursOnTheirCharacters) {
  // A bad byte shows as U+FFFD, three bytes long: the colour after it must not slip.
  Text* label = Add<Text>("Label", {0, 0}, {800, 100});
  label->SetFontSize(40);
  label->SetText(std::string("<color=red>\xff") + "ab</color>cd");
  int plain = 0, red = 0;
  for (const Quad2D& q : Draw().quads) {
    if (!q.texture) continue;
    if (q.color.r == 1.0f && q.color.g == 1.0f) ++plain;
    if (q.color.r == 1.0f && q.color.g == 0.0f) ++red;
  }
  EXPECT_EQ(plain, 2) << "c and d";
  EXPECT_GE(red, 2) << "a and b (and the mark for the bad byte)";
}

TEST_F(DrawTest, AFillThatIsNotANumberDrawsNothing) {
  // A timer's fraction can come out of a division by zero; it must not reach the quads.
  auto* ring = Add<Image>("Ring", {0, 0}, {100, 100});
  ring->type = Image::Type::Filled;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (Image::FillMethod method :
       {Image::FillMethod::Horizontal, Image::FillMethod::Vertical, Image::FillMethod::Radial360}) {
    ring->fillMethod = method;
    ring->fillAmount = 0.5f;
    EXPECT_FALSE(Draw().quads.empty()) << static_cast<int>(method);
    ring->fillAmount = nan;
    EXPECT_TRUE(Draw().quads.empty()) << static_cast<int>(method);
  }
}

TEST_F(DrawTest, ImagesShowTheirSpriteInEveryBatchTheyAreDrawnInto) {
  auto* knob = Add<Image>("Knob", {0, 0}, {64, 64});
  knob->sprite = SpriteLibrary::Find("Circle");
  auto* badge = Add<Image>("Badge", {200, 0}, {64, 64});
  badge->sprite = Sprite::Create(Texture::Create(4, 4, PixelFormat::Rgba8));
  const auto shown = [&](Draw2D& into) {
    into.Begin(1920, 1080);
    DrawUi(into, 1080, scene);
    into.End();
    std::vector<const Texture*> textures;
    for (const Quad2D& q : into.lastBatch().quads)
      textures.push_back(into.texture(q.texture).get());
    return textures;
  };
  const Texture* circle = knob->sprite->texture().get();
  std::optional<Draw2D> batch;
  batch.emplace();
  EXPECT_EQ(shown(*batch), (std::vector<const Texture*>{circle, badge->sprite->texture().get()}));
  // A new batch made where the old one was, whose handles name textures of its own; the
  // badge's texture has gone with its sprite meanwhile.
  batch.reset();
  badge->sprite = nullptr;
  batch.emplace();
  const TextureHandle first = batch->CreateTexture(2, 2, PixelFormat::Rgba8, nullptr);
  const TextureHandle second = batch->CreateTexture(2, 2, PixelFormat::Rgba8, nullptr);
  EXPECT_EQ(shown(*batch), (std::vector<const Texture*>{circle, nullptr}));
  EXPECT_TRUE(batch->texture(first) && batch->texture(second)) << "the batch's own are kept";
  // A texture nobody but the batch holds any more is freed from it.
  auto* flag = Add<Image>("Flag", {-200, 0}, {64, 64});
  flag->sprite = Sprite::Create(Texture::Create(4, 4, PixelFormat::Rgba8));
  ASSERT_EQ(shown(*batch).size(), 3u);
  const TextureHandle flagHandle = batch->lastBatch().quads[2].texture;
  ASSERT_TRUE(batch->texture(flagHandle));
  flag->sprite = nullptr;
  shown(*batch);
  EXPECT_FALSE(batch->texture(flagHandle));
}

}  // namespace
}  // namespace fw::ui
