// Buttons, toggles and sliders driven through the event system with synthetic pointer and
// navigation input, and their handlers named in data.

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace fw::ui {
namespace {

using testing::UiTest;

// Stands in for a game component whose operations buttons call by name.
class Counter : public Behaviour {
 public:
  int hits = 0;
  std::vector<float> values;
  void Hit() { ++hits; }
  void Take(float v) { values.push_back(v); }
  static void Reflect(TypeBuilder<Counter>& t) {
    t.Operation("Hit", &Counter::Hit);
    t.Operation("Take", &Counter::Take);
  }
};

class WidgetTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterType<Counter>();
    counter = GameObject::Create("Logic")->AddComponent<Counter>();
  }
  UiCall CallTo(const char* operation, UiCall::Argument argument = UiCall::Argument::None) {
    UiCall call;
    call.target = counter;
    call.operation = operation;
    call.argument = argument;
    return call;
  }
  Counter* counter = nullptr;
};

TEST_F(WidgetTest, ButtonClicksOnlyWhenPressAndReleaseMeet) {
  Button* button = MakeButton("Play", {0, 0});
  button->onClick.calls.push_back(CallTo("Hit"));
  int codeClicks = 0;
  button->onClick.AddListener([&codeClicks] { ++codeClicks; });

  struct Case {
    const char* label;
    Vector2 press, release;
    int clicks;
  };
  const Case cases[] = {
      {"press and release on it", {0, 0}, {10, 5}, 1},
      {"pressed elsewhere, released on it", {500, 0}, {0, 0}, 0},
      {"pressed on it, released elsewhere", {0, 0}, {500, 0}, 0},
  };
  for (const Case& c : cases) {
    counter->hits = 0;
    codeClicks = 0;
    eventSystem->Process(PointerAt(c.press, true, false));
    eventSystem->Process(PointerAt(c.release, false, true));
    EXPECT_EQ(counter->hits, c.clicks) << c.label;
    EXPECT_EQ(codeClicks, c.clicks) << c.label;
  }
  // A pressed button takes the focus; a disabled one neither clicks nor takes it.
  Click({0, 0});
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), button->gameObject());
  button->SetInteractable(false);
  counter->hits = 0;
  Click({0, 0});
  EXPECT_EQ(counter->hits, 0);
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
  // Pressing empty space clears the focus.
  button->SetInteractable(true);
  Click({0, 0});
  Click({700, 400});
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
}

TEST_F(WidgetTest, ButtonTintFollowsItsState) {
  Button* button = MakeButton("Play", {0, 0});
  button->colors.fadeDuration = 0.0f;
  button->colors.highlightedColor = Color(0.5f, 0.5f, 0.5f, 1);
  button->colors.pressedColor = Color(0.25f, 0.25f, 0.25f, 1);
  button->colors.disabledColor = Color(0.1f, 0.1f, 0.1f, 0.5f);
  Graphic* graphic = button->targetGraphic.get();
  ASSERT_NE(graphic, nullptr);
  EXPECT_EQ(graphic->tint(), Color::white());
  eventSystem->Process(PointerAt({0, 0}));
  EXPECT_EQ(graphic->tint(), button->colors.highlightedColor);
  eventSystem->Process(PointerAt({0, 0}, true));
  EXPECT_EQ(graphic->tint(), button->colors.pressedColor);
  button->SetInteractable(false);
  EXPECT_EQ(graphic->tint(), button->colors.disabledColor);
}

TEST_F(WidgetTest, ToggleFlipsAndReportsItsState) {
  auto* toggle = Add<Image>("Sound", {0, 0}, {80, 80})->gameObject()->AddComponent<Toggle>();
  auto* check = Add<Image>("Check", {0, 0}, {60, 60}, toggle->transform());
  toggle->graphic = check;
  toggle->toggleTransition = Toggle::ToggleTransition::None;
  toggle->onValueChanged.calls.push_back(CallTo("Take", UiCall::Argument::Value));
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&seen](bool on) { seen.push_back(on); });

  ASSERT_TRUE(toggle->isOn());
  Click({0, 0});
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FLOAT_EQ(check->tint().a, 0.0f);  // the check mark hides
  toggle->Select();
  UiInput submit;
  submit.submit = true;
  eventSystem->Process(submit);
  EXPECT_TRUE(toggle->isOn());
  toggle->SetIsOnWithoutNotify(false);  // code changes quietly when asked
  toggle->SetIsOn(false);               // no change, no report
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  EXPECT_EQ(counter->values, (std::vector<float>{0.0f, 1.0f}));
}

TEST_F(WidgetTest, TogglesInAGroupActAsRadioButtons) {
  auto* group = GameObject::Create("Quality")->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    auto* t = Add<Image>("Q" + std::to_string(i), {i * 200.0f, 0}, {80, 80})
                  ->gameObject()
                  ->AddComponent<Toggle>();
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    toggles.push_back(t);
  }
  Click({400, 0});
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  Click({400, 0});  // the one that is on cannot be switched off
  EXPECT_TRUE(toggles[2]->isOn());
  group->allowSwitchOff = true;
  Click({400, 0});
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, SliderFollowsThePointerAndStepsWithKeys) {
  // A track 400 wide with a fill and a handle, value 0..20 in whole numbers.
  auto* slider = Add<Image>("Language", {0, 0}, {400, 40})->gameObject()->AddComponent<Slider>();
  RectTransform* area = Element("Fill Area", {0, 0}, {0, 0}, slider->transform());
  area->SetAnchors({0, 0}, {1, 1});
  RectTransform* fill = Element("Fill", {0, 0}, {0, 0}, area);
  fill->gameObject()->AddComponent<Image>();
  RectTransform* handleArea = Element("Handle Area", {0, 0}, {0, 0}, slider->transform());
  handleArea->SetAnchors({0, 0}, {1, 1});
  RectTransform* handle = Element("Handle", {0, 0}, {40, 40}, handleArea);
  handle->gameObject()->AddComponent<Image>();
  slider->fillRect = fill;
  slider->handleRect = handle;
  slider->SetMaxValue(20);
  slider->SetWholeNumbers(true);
  slider->onValueChanged.calls.push_back(CallTo("Take", UiCall::Argument::Value));

  struct Case {
    float x;  // canvas x of a click on the track
    float value;
  };
  const Case cases[] = {{0, 10}, {-200, 0}, {-300, 0}, {190, 20}, {55, 13}};
  for (const Case& c : cases) {
    Click({c.x, 0});
    EXPECT_FLOAT_EQ(slider->value(), c.value) << c.x;
    EXPECT_NEAR(fill->rect().width, 400 * c.value / 20, 1e-3f);
    // The handle sits at the value's point of the track.
    EXPECT_NEAR(handle->localPosition().x, -200 + 400 * c.value / 20, 1e-3f);
  }
  // Keys step by one whole number; the other axis moves the focus instead.
  slider->Select();
  eventSystem->Process(Move({1, 0}));
  eventSystem->Process(Move({0, 0}));
  EXPECT_FLOAT_EQ(slider->value(), 14);
  eventSystem->Process(Move({-1, 0}));
  eventSystem->Process(Move({0, 0}));
  eventSystem->Process(Move({-1, 0}));
  EXPECT_FLOAT_EQ(slider->value(), 12);
  // Only changes are reported (the clicks at -200 and -300 both gave 0).
  EXPECT_EQ(counter->values, (std::vector<float>{10, 0, 20, 13, 14, 13, 12}));
  // Out-of-range and non-numbers are clamped, not stored.
  slider->SetValue(1e9f);
  EXPECT_FLOAT_EQ(slider->value(), 20);
  slider->SetValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(slider->value(), 0);
  slider->SetWholeNumbers(false);
  slider->SetNormalizedValue(0.25f);
  EXPECT_FLOAT_EQ(slider->value(), 5);
  EXPECT_FLOAT_EQ(slider->stepSize(), 2);
}

TEST_F(WidgetTest, CallsToMissingTargetsOrOperationsAreSkipped) {
  Button* button = MakeButton("Play", {0, 0});
  button->onClick.calls.push_back(CallTo("NoSuchOperation"));
  button->onClick.calls.push_back(CallTo("Hit"));
  Click({0, 0});
  EXPECT_EQ(counter->hits, 1);
  DestroyImmediate(counter->gameObject());
  Click({0, 0});  // the target is gone: nothing happens, nothing breaks
}

}  // namespace
}  // namespace fw::ui
