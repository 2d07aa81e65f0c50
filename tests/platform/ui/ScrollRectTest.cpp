#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/RectMask.h"

namespace fw::ui {
namespace {

// A horizontal strip like the level list: a 400 × 200 view over content 2000 wide whose
// left edge starts at the view's left edge (content x from 0 down to -1600).
class ScrollRectTest : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RectTransform* view = Element("Scroll View", {0, 0}, {400, 200});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    content = Element("Content", {0, 0}, {2000, 200}, view);
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->vertical = false;
    SetUiInputProvider([this] { return input; });
  }
  // One frame with the pointer at a canvas point.
  void Frame(Vector2 at, bool down = false, bool up = false) {
    input = PointerAt(at, down, up);
    world.Tick();
  }
  // Press at `from`, move to `to` over `frames` frames, release there.
  void Drag(Vector2 from, Vector2 to, int frames) {
    Frame(from, true);
    for (int i = 1; i <= frames; ++i) Frame(from + (to - from) * (float(i) / frames));
    Frame(to, false, true);
  }
  float x() const { return content->anchoredPosition().x; }

  UiInput input;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DragMovesTheContentWithThePointer) {
  scroll->inertia = false;
  Drag({100, 0}, {-200, 0}, 10);
  EXPECT_NEAR(x(), -300, 0.5f);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 300.0f / 1600.0f, 1e-3f);
  scroll->SetHorizontalNormalizedPosition(1.0f);
  EXPECT_NEAR(x(), -1600, 0.01f);
  scroll->SetHorizontalNormalizedPosition(0.0f);
  EXPECT_NEAR(x(), 0, 0.01f);
}

TEST_F(ScrollRectTest, ElasticEdgesGiveWayThenSpringBackEvenWhilePaused) {
  Time::SetTimeScale(0.0f);
  // Pull 200 past the first item: the content follows less than the pointer.
  Frame({-100, 0}, true);
  for (int i = 1; i <= 10; ++i) Frame({-100.0f + 20.0f * i, 0});
  EXPECT_GT(x(), 0.0f);
  EXPECT_LT(x(), 200.0f);
  Frame({100, 0}, false, true);
  world.RunSeconds(1.0);
  EXPECT_NEAR(x(), 0.0f, 0.5f);
  EXPECT_EQ(scroll->velocity(), Vector2::zero());
  Time::SetTimeScale(1.0f);
}

TEST_F(ScrollRectTest, ClampedEdgesHoldExactly) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  Drag({-100, 0}, {150, 0}, 5);
  EXPECT_FLOAT_EQ(x(), 0.0f);
  Drag({150, 0}, {-190, 0}, 5);
  Drag({150, 0}, {-190, 0}, 5);
  Drag({150, 0}, {-190, 0}, 5);
  Drag({150, 0}, {-190, 0}, 5);
  Drag({150, 0}, {-190, 0}, 5);
  world.RunSeconds(2.0);
  EXPECT_FLOAT_EQ(x(), -1600.0f);
}

TEST_F(ScrollRectTest, ReleasedContentGlidesSlowerAndStops) {
  Drag({150, 0}, {-150, 0}, 6);  // a fast flick to the left
  ASSERT_LT(scroll->velocity().x, -100.0f);
  const float released = x();
  const float speed = std::fabs(scroll->velocity().x);
  world.Run(10);
  EXPECT_LT(x(), released);  // still moving on
  EXPECT_LT(std::fabs(scroll->velocity().x), speed);
  // It loses most of its speed each second.
  world.RunSeconds(1.0);
  EXPECT_LT(std::fabs(scroll->velocity().x), speed * 0.2f);
  scroll->StopMovement();
  const float stopped = x();
  world.Run(10);
  EXPECT_FLOAT_EQ(x(), stopped);
  EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(ScrollRectTest, WheelScrollsAlongTheOnlyAxis) {
  scroll->scrollSensitivity = 40.0f;
  input = PointerAt({0, 0});
  input.scrollDelta = {0, 1};  // wheel up
  world.Tick();
  input.scrollDelta = {0, 0};
  EXPECT_NEAR(x(), -40.0f, 1e-3f);
  // Outside the view the wheel does nothing.
  input = PointerAt({0, 300});
  input.scrollDelta = {0, 1};
  world.Tick();
  EXPECT_NEAR(x(), -40.0f, 1e-3f);
}

TEST_F(ScrollRectTest, DraggingOverAButtonScrollsInsteadOfClicking) {
  int clicks = 0;
  Button* level = MakeButton("Level 1", {0, 0}, {180, 180}, content);
  auto* levelRect = static_cast<RectTransform*>(level->transform());
  levelRect->SetAnchors({0, 0.5f}, {0, 0.5f});
  levelRect->SetAnchoredPosition({100, 0});
  level->onClick.AddListener([&clicks] { ++clicks; });
  Drag({-100, 0}, {-160, 0}, 6);
  EXPECT_EQ(clicks, 0);
  EXPECT_LT(x(), -10.0f);
  // A tap with no movement still clicks.
  const Vector2 onButton{-200.0f + x() + 100.0f, 0};
  Frame(onButton, true);
  Frame(onButton, false, true);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace fw::ui
