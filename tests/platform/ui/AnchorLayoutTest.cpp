#include "platform/ui/AnchorLayout.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Sprite.h"

namespace fw::ui {
namespace {

using testing::UiTest;
using AnchorLayoutTest = UiTest;

// The screen corners of an element: bottom-left and top-right (the canvas is the 1920 × 1080
// screen at scale 1).
struct Corners {
  Vector2 min, max;
};
Corners ScreenCorners(GameObject* object) {
  Canvas::UpdateAllScreenLayouts();
  Vector3 w[4];
  object->GetComponent<RectTransform>()->GetWorldCorners(w);
  return {{w[0].x, w[0].y}, {w[2].x, w[2].y}};
}

void ExpectCorners(const Corners& actual, Vector2 min, Vector2 max, const char* label) {
  EXPECT_NEAR(actual.min.x, min.x, 1e-3f) << label;
  EXPECT_NEAR(actual.min.y, min.y, 1e-3f) << label;
  EXPECT_NEAR(actual.max.x, max.x, 1e-3f) << label;
  EXPECT_NEAR(actual.max.y, max.y, 1e-3f) << label;
}

// The anchor is a point of the parent and the element's own pivot: an element anchored at a
// corner grows inwards from it, and its offset moves it from there.
TEST_F(AnchorLayoutTest, AnElementHangsFromItsAnchorPoint) {
  struct Case {
    const char* label;
    Vector2 anchor, position, size;
    Vector2 min, max;  // on the screen, y up
  };
  const Case cases[] = {
      {"middle", {0.5f, 0.5f}, {0, 0}, {200, 100}, {860, 490}, {1060, 590}},
      {"middle, moved up and left", {0.5f, 0.5f}, {-100, 40}, {200, 100}, {760, 530}, {960, 630}},
      {"top-left corner, in from it", {0, 1}, {24, -24}, {300, 80}, {24, 976}, {324, 1056}},
      {"bottom-right corner", {1, 0}, {-10, 20}, {100, 50}, {1810, 20}, {1910, 70}},
      {"top edge's middle", {0.5f, 1}, {0, -48}, {400, 130}, {760, 902}, {1160, 1032}},
  };
  for (const Case& c : cases) {
    GameObject* e = layout::Element(c.label, canvasObject, c.anchor, c.position, c.size);
    EXPECT_EQ(e->layer(), layout::kUiLayer) << c.label;
    EXPECT_EQ(e->transform()->parent(), canvasObject->transform()) << c.label;
    ExpectCorners(ScreenCorners(e), c.min, c.max, c.label);
  }
}

// A cover follows its parent wherever the parent is, grown by its outset on every side (the
// focus ring round a button's face).
TEST_F(AnchorLayoutTest, ACoverSpansItsParentGrownByItsOutset) {
  GameObject* card = layout::Element("Card", canvasObject, {0, 0}, {100, 200}, {400, 300});
  ExpectCorners(ScreenCorners(layout::Cover("Plate", card)), {100, 200}, {500, 500}, "plate");
  ExpectCorners(ScreenCorners(layout::Cover("Ring", card, 9.0f)), {91, 191}, {509, 509}, "ring");
  card->GetComponent<RectTransform>()->SetSizeDelta({600, 100});
  ExpectCorners(ScreenCorners(card->transform()->Find("Ring")->gameObject()), {91, 191}, {709, 309},
                "the ring after the card grew");
}

// The focus shows on the ring alone: clear until the button is focused, and the caption, the
// shine and the ring never take the click from the button.
TEST_F(AnchorLayoutTest, ARingButtonShowsItsFocusOnTheRingAndTakesItsOwnClicks) {
  const Color face(0.2f, 0.5f, 0.9f), ring(1.0f, 0.8f, 0.2f);
  Button* button = layout::RingButton("Go", canvasObject, {0.5f, 0.5f}, {0, 0}, {300, 100}, "Go",
                                      {face, ring, 9.0f, 40});
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Transform* t = button->transform();
  auto* ringImage = t->Find("Focus")->gameObject()->GetComponent<Image>();
  EXPECT_EQ(button->targetGraphic, ringImage);
  EXPECT_EQ(ringImage->sprite, SpriteLibrary::Find("RoundedRect"));
  EXPECT_EQ(t->Find("Face")->gameObject()->GetComponent<Image>()->color, face);
  EXPECT_FALSE(t->Find("Shine")->gameObject()->GetComponent<Image>()->raycastTarget);
  Text* caption = t->Find("Caption")->gameObject()->GetComponent<Text>();
  EXPECT_EQ(caption->text(), "Go");
  EXPECT_EQ(caption->fontSize(), 40);
  EXPECT_FALSE(caption->raycastTarget);
  EXPECT_EQ(button->colors.normalColor.a, 0.0f) << "the ring is clear until focused";
  EXPECT_EQ(button->colors.selectedColor.a, 1.0f);

  Click({0, 0});
  EXPECT_EQ(clicks, 1);

  Button* icon =
      layout::RingButton("Icon", canvasObject, {0, 0}, {0, 0}, {150, 150}, "", {face, ring});
  EXPECT_EQ(icon->transform()->Find("Caption"), nullptr) << "an icon button has no caption";
}

}  // namespace
}  // namespace fw::ui
