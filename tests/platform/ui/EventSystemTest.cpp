#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectMask.h"

namespace fw::ui {
namespace {

using testing::UiTest;

class NavigationTest : public UiTest {
 protected:
  // A 3 × 3 grid of buttons, 300 apart, named by row and column: "b00" top-left.
  void SetUp() override {
    UiTest::SetUp();
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        grid[row][col] = MakeButton("b" + std::to_string(row) + std::to_string(col),
                                    {(col - 1) * 300.0f, (1 - row) * 300.0f});
      }
    }
  }
  std::string Selected() const {
    GameObject* s = eventSystem->currentSelectedGameObject();
    return s ? s->name() : "none";
  }
  // One press of a direction: the stick goes there, then back to the middle.
  void Press(Vector2 direction) {
    eventSystem->Process(Move(direction));
    eventSystem->Process(Move({0, 0}));
  }
  Button* grid[3][3] = {};
};

TEST_F(NavigationTest, ArrowsMoveTheFocusByPosition) {
  struct Step {
    Vector2 direction;
    const char* expected;
  };
  const Step steps[] = {
      {{1, 0}, "b12"},   {{1, 0}, "b12"},  // the right edge: nothing further
      {{0, 1}, "b02"},   {{-1, 0}, "b01"}, {{-1, 0}, "b00"}, {{0, -1}, "b10"},
      {{0, -1}, "b20"},  {{0, -1}, "b20"}, {{0.9f, 0.3f}, "b21"},  // a stick mostly right
  };
  grid[1][1]->Select();
  ASSERT_EQ(Selected(), "b11");
  for (const Step& s : steps) {
    Press(s.direction);
    EXPECT_EQ(Selected(), s.expected) << s.direction.x << "," << s.direction.y;
  }
}

TEST_F(NavigationTest, SkipsDisabledAndFollowsExplicitTargets) {
  grid[1][2]->SetInteractable(false);
  grid[1][0]->navigation.mode = Navigation::Mode::None;
  grid[1][1]->Select();
  Press({1, 0});
  // The disabled neighbour is passed over for the nearest usable one in that direction (of
  // two equally good, the one enabled first).
  EXPECT_EQ(Selected(), "b02");
  grid[1][1]->Select();
  Press({-1, 0});
  EXPECT_EQ(Selected(), "b00");

  grid[1][1]->navigation.mode = Navigation::Mode::Explicit;
  grid[1][1]->navigation.selectOnUp = grid[2][2];
  grid[1][1]->Select();
  Press({0, 1});
  EXPECT_EQ(Selected(), "b22");
  grid[1][1]->Select();
  Press({1, 0});  // explicit without a right target: stays
  EXPECT_EQ(Selected(), "b11");
}

TEST_F(NavigationTest, HeldDirectionRepeatsInRealTimeEvenWhenPaused) {
  // A wide row so holding right keeps finding a next button.
  for (int col = 0; col < 3; ++col) grid[0][col]->gameObject()->SetActive(false);
  for (int col = 0; col < 3; ++col) grid[2][col]->gameObject()->SetActive(false);
  grid[1][0]->Select();
  Time::SetTimeScale(0.0f);
  UiInput held = Move({1, 0});
  SetUiInputProvider([&held] { return held; });
  world.Tick();  // first move at once
  EXPECT_EQ(Selected(), "b11");
  world.RunSeconds(0.3);  // before the repeat delay: no second move
  EXPECT_EQ(Selected(), "b11");
  world.RunSeconds(0.3);  // past it
  EXPECT_EQ(Selected(), "b12");
  Time::SetTimeScale(1.0f);
}

TEST_F(NavigationTest, SubmitPressesTheFocusedButtonAndCodeCanClearTheFocus) {
  int clicks = 0;
  grid[0][0]->onClick.AddListener([&clicks] { ++clicks; });
  grid[0][0]->Select();
  UiInput submit;
  submit.submit = true;
  eventSystem->Process(submit);
  EXPECT_EQ(clicks, 1);
  eventSystem->SetSelectedGameObject(nullptr);
  eventSystem->Process(submit);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
  // Nothing focused: moving does not invent a focus.
  Press({1, 0});
  EXPECT_EQ(Selected(), "none");
}

using RaycastTest = UiTest;

TEST_F(RaycastTest, ReportsEveryHitTopmostFirst) {
  // Back to front: a panel, a card on it, a label on the card; a second canvas on top.
  auto* panel = Add<Image>("Panel", {0, 0}, {800, 600});
  auto* card = Add<Image>("Card", {0, 0}, {400, 300}, panel->transform());
  Add<Image>("Label", {0, 0}, {200, 100}, card->transform());
  Add<Image>("Decoration", {0, 0}, {100, 50}, card->transform())->raycastTarget = false;
  GameObject* overlayObject = GameObject::Create("Overlay");
  auto* overlayRect = overlayObject->AddComponent<RectTransform>();
  auto* overlay = overlayObject->AddComponent<Canvas>();
  overlay->sortingOrder = 5;
  auto* popupRect = Element("Popup", {150, 0}, {200, 200}, overlayRect);
  popupRect->gameObject()->AddComponent<Image>();
  // The overlay canvas is created later but would sort first without its order: make the
  // main canvas sort below it explicitly.
  canvas->sortingOrder = 0;

  struct Case {
    Vector2 point;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {{0, 0}, {"Label", "Card", "Panel"}},
      {{150, 0}, {"Popup", "Card", "Panel"}},
      {{-300, 0}, {"Panel"}},
      {{0, 400}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    for (const RaycastResult& hit : RaycastAll(ToScreen(c.point))) names.push_back(hit.gameObject->name());
    EXPECT_EQ(names, c.names) << c.point.x << "," << c.point.y;
  }

  // Groups that stop ray casts, inactive objects and masks take elements out.
  auto* group = card->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_EQ(RaycastAll(ToScreen({0, 0})).size(), 1u);
  group->blocksRaycasts = true;
  card->gameObject()->SetActive(false);
  EXPECT_EQ(RaycastAll(ToScreen({0, 0})).size(), 1u);
  card->gameObject()->SetActive(true);
  popupRect->gameObject()->AddComponent<RectMask>();
  auto* child = Add<Image>("Clipped", {0, 0}, {300, 300}, popupRect);
  EXPECT_EQ(RaycastAll(ToScreen({150, 0})).front().gameObject.get(), child->gameObject());
  EXPECT_NE(RaycastAll(ToScreen({150, 120})).front().gameObject.get(), child->gameObject());
}

TEST_F(RaycastTest, PointerEntersAndLeavesNestedElements) {
  auto* outer = Add<Image>("Outer", {0, 0}, {600, 400});
  auto* inner = Add<Image>("Inner", {100, 0}, {200, 200}, outer->transform());
  std::vector<std::string> log;
  for (Image* image : {outer, inner}) {
    auto* trigger = image->gameObject()->AddComponent<EventTrigger>();
    const std::string name = image->name();
    trigger->Add(EventTriggerType::PointerEnter, [&log, name] { log.push_back("enter " + name); });
    trigger->Add(EventTriggerType::PointerExit, [&log, name] { log.push_back("exit " + name); });
  }
  eventSystem->Process(PointerAt({-200, 0}));
  eventSystem->Process(PointerAt({100, 0}));
  eventSystem->Process(PointerAt({-200, 0}));
  eventSystem->Process(PointerAt({0, 500}));
  const std::vector<std::string> expected = {"enter Outer", "enter Inner", "exit Inner",
                                             "exit Outer"};
  EXPECT_EQ(log, expected);
}

TEST_F(RaycastTest, AHandlerThatSwitchesTheSystemOffEndsWhatItSends) {
  // A "Play" button that hides the menu together with its event system.
  Button* play = MakeButton("Play", {-300, 0});
  Button* other = MakeButton("Other", {300, 0});
  int clicks = 0;
  play->onClick.AddListener([&] {
    ++clicks;
    eventSystem->gameObject()->SetActive(false);
  });
  eventSystem->Process(PointerAt({-300, 0}, true, false));
  // The release clicks Play; a finger lands on Other in the same frame.
  UiInput frame = PointerAt({-300, 0}, false, true);
  frame.touches.push_back({0, ToScreen({300, 0}), TouchPhase::Began});
  eventSystem->Process(frame);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(play->isPointerInside()) << "the pointer leaves what it was over";
  EXPECT_FALSE(other->isPointerDown()) << "nothing is sent once the system is off";
  eventSystem->gameObject()->SetActive(true);
  EXPECT_FALSE(eventSystem->IsPointerOverGameObject()) << "it starts afresh";
}

}  // namespace
}  // namespace fw::ui
