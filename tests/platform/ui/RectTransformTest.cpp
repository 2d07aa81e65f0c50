/*
 * Checks how anchors, pivot, offsets and canvas scale turn into actual rectangles, using small
 * layouts whose results can be worked out by hand. Most tests build elements under a 400 × 200
 * parent, change one or more layout properties and compare the outcome through PlacedInParent and
 * ExpectRect. The canvas test instead varies the screen size and compares world corners with
 * pixels, and the last one checks that swapping a transform keeps the hierarchy intact.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace fw::ui {
namespace {

using testing::UiTest;

// The label names the failing case, and the EXPECT macros let the remaining sides and cases still
// be checked after a mismatch.
void ExpectRect(const Rect& actual, const Rect& expected, const char* label) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << label;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << label;
}

// Where a child's rectangle lands in its parent's space (parent 400 × 200, pivot centre).
Rect PlacedInParent(const RectTransform& rt) {
  // rect() is measured from the element's own pivot and localPosition() says where that pivot lies
  // in the parent, so their sum is the lower left corner. This holds only without rotation or
  // scale. For the top-left case, the pivot is at (-190, 80) and rect() starts at (0, -50), giving
  // (-190, 30).
  const Rect r = rt.rect();
  const Vector3 p = rt.localPosition();
  return Rect(p.x + r.x, p.y + r.y, r.width, r.height);
}

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
  struct Case {
    const char* label;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // in the parent's space; parent spans (-200, -100) .. (200, 100)
  };
  // The size is the anchor span plus the size delta: full stretch gives 400 - 20 by 200 - 10.
  // Across the top, the pivot sits 10 below the parent's upper edge, at 90, so a height of 30 puts
  // the bottom at 60.
  const Case cases[] = {
      {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
       {-50, -25, 100, 50}},
      {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50},
       {-190, 30, 100, 50}},
      {"bottom-right corner, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {60, 40},
       {135, -95, 60, 40}},
      {"full stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10},
       {-190, -95, 380, 190}},
      {"stretch across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30},
       {-200, 60, 400, 30}},
      {"left half", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 200, 200}},
  };
  RectTransform* parent = Element("Parent", {0, 0}, {400, 200});
  for (const Case& c : cases) {
    RectTransform* rt = Element(c.label, {0, 0}, {100, 100}, parent);
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(PlacedInParent(*rt), c.expected, c.label);
    // Reading the position back shows that placing the element did not alter the value that was
    // set.
    EXPECT_NEAR(rt->anchoredPosition().x, c.anchoredPosition.x, 1e-4f) << c.label;
    EXPECT_NEAR(rt->anchoredPosition().y, c.anchoredPosition.y, 1e-4f) << c.label;
  }
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentResizes) {
  RectTransform* parent = Element("Parent", {0, 0}, {400, 200});
  RectTransform* corner = Element("Corner", {0, 0}, {50, 50}, parent);
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetPivot({1, 1});
  corner->SetAnchoredPosition({-10, -10});
  RectTransform* fill = Element("Fill", {0, 0}, {0, 0}, parent);
  fill->SetAnchors({0, 0}, {1, 1});
  fill->SetSizeDelta({-40, -40});
  RectTransform* grandchild = Element("Inner", {0, 0}, {0, 0}, fill);
  grandchild->SetAnchors({0, 0}, {1, 0.5f});

  // The children were laid out against 400 × 200; everything read below must reflect the new size
  // without touching them again.
  parent->SetSizeDelta({800, 600});
  // Anchored positions and size deltas stay; the rectangles move and stretch.
  EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));
  // The parent now reaches (400, 300), so the corner's pivot is at (390, 290) and its 50 × 50 box
  // starts at (340, 240).
  ExpectRect(PlacedInParent(*corner), {340, 240, 50, 50}, "corner");
  ExpectRect(fill->rect(), {-380, -280, 760, 560}, "fill");
  // Half the height of the 560 tall fill is 280. The rectangle is relative to its own centre
  // pivot, hence -140 rather than -280.
  ExpectRect(grandchild->rect(), {-380, -140, 760, 280}, "grandchild");
  // World corners follow the whole chain.
  Vector3 corners[4];
  corner->GetWorldCorners(corners);
  // Corner 2 is the top right one. The parent is centred on the 1920 × 1080 canvas, which adds
  // (960, 540).
  EXPECT_NEAR(corners[2].x, 960 + 390, 1e-3f);
  EXPECT_NEAR(corners[2].y, 540 + 290, 1e-3f);
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsetsResize) {
  RectTransform* parent = Element("Parent", {0, 0}, {400, 200});
  RectTransform* rt = Element("Child", {0, 0}, {100, 100}, parent);
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  // The offsets run from the parent's corners: (-200 + 10, -100 + 20) to (200 - 30, 100 - 40),
  // which is 360 × 140.
  ExpectRect(PlacedInParent(*rt), {-190, -80, 360, 140}, "offsets");
  EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));

  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 50);
  const Rect placed = PlacedInParent(*rt);
  // The parent's top edge is at 100, less the inset of 5.
  EXPECT_NEAR(placed.yMax(), 95, 1e-3f);
  EXPECT_NEAR(placed.height, 50, 1e-3f);

  // The value is the final width, not a size delta, which would be added to the anchor span.
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 123);
  EXPECT_NEAR(rt->rect().width, 123, 1e-3f);
}

TEST_F(RectTransformTest, CanvasScalesFromTheReferenceResolution) {
  struct Case {
    int width, height;
    float match;
    float scale;
  };
  // Match 0 takes the width ratio to 1920, match 1 the height ratio to 1080. Between them the
  // logarithms are blended: ratios 2 and 1 at 0.5 give the square root of 2.
  const Case cases[] = {
      {1920, 1080, 0.0f, 1.0f},      {1280, 720, 0.0f, 2.0f / 3.0f},
      {3840, 1080, 0.0f, 2.0f},      {3840, 1080, 1.0f, 1.0f},
      {3840, 1080, 0.5f, 1.41421f},  // halfway in log space
      {1080, 1920, 1.0f, 1.77778f},
  };
  auto* scaler = canvasObject->GetComponent<CanvasScaler>();
  RectTransform* panel = Element("Panel", {0, 0}, {100, 100});
  panel->SetAnchors({1, 1}, {1, 1});
  panel->SetPivot({1, 1});
  for (const Case& c : cases) {
    Screen::SetHeadlessSize(c.width, c.height);
    scaler->matchWidthOrHeight = c.match;
    // Runs after both the screen size and the match are set, so that the reads below see this
    // case's layout.
    Canvas::UpdateAllScreenLayouts();
    EXPECT_NEAR(canvas->scaleFactor, c.scale, 1e-4f) << c.width << "x" << c.height;
    const Rect r = canvasRect->rect();
    // Canvas units times scale must give the screen in pixels. The expected scale is used here, so
    // its digits matter: 1.41421 already shifts 3840 by almost 0.01.
    EXPECT_NEAR(r.width * c.scale, c.width, 0.01f);
    EXPECT_NEAR(r.height * c.scale, c.height, 0.01f);
    // A panel anchored to the top-right corner stays in it, at its scaled size.
    Vector3 corners[4];
    panel->GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, c.width, 0.01f);
    EXPECT_NEAR(corners[2].y, c.height, 0.01f);
    EXPECT_NEAR(corners[2].x - corners[0].x, 100 * c.scale, 0.01f);
  }
}

TEST_F(RectTransformTest, ReplacesAPlainTransformInPlace) {
  GameObject* plain = GameObject::Create("Plain");
  plain->transform()->SetParent(canvasRect, false);
  GameObject* child = GameObject::Create("Child");
  child->transform()->SetParent(plain->transform(), false);
  RectTransform* rt = EnsureRectTransform(plain);
  // The transform is fetched again because the call replaces it; both the parent link and the
  // child's link must lead to the new one.
  EXPECT_EQ(plain->transform(), rt);
  EXPECT_EQ(rt->parent(), canvasRect);
  EXPECT_EQ(child->transform()->parent(), rt);
  // A second call finds a RectTransform in place and returns that same one.
  EXPECT_EQ(EnsureRectTransform(plain), rt);
}

}  // namespace
}  // namespace fw::ui
