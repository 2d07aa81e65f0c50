#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimTypes.h"
#include "platform/anim/AnimationFiles.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/TestWorld.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace fw {
namespace {

// A menu panel's logic: what its animation events call.
class MenuLogic : public Behaviour {
 public:
  std::vector<std::pair<std::string, int64_t>> calls;  // operation, frame
  int lastLevel = -1;
  void ActivateButtons() { calls.emplace_back("ActivateButtons", Time::frameCount()); }
  void Hide() { calls.emplace_back("Hide", Time::frameCount()); }
  void ShowLevel(int level) { lastLevel = level; }
  static void Reflect(TypeBuilder<MenuLogic>& t) {
    t.Operation("ActivateButtons", &MenuLogic::ActivateButtons);
    t.Operation("Hide", &MenuLogic::Hide);
    t.Operation("ShowLevel", &MenuLogic::ShowLevel);
  }
};

// The shape every menu screen uses: hidden until "Enter", slides in over half a second and
// unlocks its buttons at the end, slides out on "Exit".
constexpr const char* kMenuController = R"({
  "name": "Menu",
  "parameters": [
    {"name": "Enter", "type": "trigger"},
    {"name": "Exit", "type": "trigger"},
    {"name": "isActive", "type": "bool"}
  ],
  "defaultState": "Hidden",
  "states": [
    {"name": "Hidden", "transitions": [{"to": "Enter", "conditions": [{"if": "Enter"}]}]},
    {"name": "Enter", "clip": "Enter", "transitions": [{"to": "Shown", "exitTime": 1}]},
    {"name": "Shown", "clip": "Shown",
     "transitions": [{"to": "Exit", "conditions": [{"if": "Exit"}]},
                     {"to": "Pulse", "conditions": [{"if": "isActive"}], "duration": 0.5}]},
    {"name": "Pulse", "clip": "Pulse",
     "transitions": [{"to": "Shown", "conditions": [{"ifNot": "isActive"}]}]},
    {"name": "Exit", "clip": "Exit", "transitions": [{"to": "Hidden", "exitTime": 1}]}
  ],
  "clips": [
    {"name": "Enter", "curves": [
       {"path": "Panel", "type": "RectTransform", "property": "anchoredPosition.y",
        "interpolation": "linear", "keys": [[0, -600], [0.5, 0]]},
       {"path": "", "type": "CanvasGroup", "property": "alpha", "interpolation": "linear",
        "keys": [[0, 0], [0.5, 1]]},
       {"path": "Panel", "type": "GameObject", "property": "active", "keys": [[0, 1]]}],
     "events": [{"time": 0.5, "function": "ActivateButtons"}]},
    {"name": "Shown", "length": 1, "curves": [
       {"path": "Panel", "type": "RectTransform", "property": "anchoredPosition.y",
        "keys": [[0, 0]]}]},
    {"name": "Pulse", "length": 1, "loop": true, "curves": [
       {"path": "Panel", "type": "RectTransform", "property": "anchoredPosition.y",
        "keys": [[0, 100]]},
       {"path": "Panel/Badge", "type": "Image", "property": "color.a", "interpolation": "linear",
        "keys": [[0, 1], [0.5, 0], [1, 1]]},
       {"path": "Panel/Badge", "type": "Transform", "property": "localEulerAngles.z",
        "interpolation": "linear", "keys": [[0, 0], [1, 90]]}],
     "events": [{"time": 0.25, "function": "ShowLevel", "int": 7}]},
    {"name": "Exit", "curves": [
       {"path": "Panel", "type": "RectTransform", "property": "anchoredPosition.y",
        "interpolation": "linear", "keys": [[0, 0], [0.25, -600]]},
       {"path": "Panel", "type": "GameObject", "property": "active", "keys": [[0, 1], [0.25, 0]]}],
     "events": [{"time": 0.25, "function": "Hide"}]}
  ]
})";

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAnimTypes();
    RegisterType<MenuLogic>();
    hook = Animator::HookInto(world.loop());
    std::string error;
    controller = ParseAnimatorController(kMenuController, "Menu.json", error);
    ASSERT_NE(controller, nullptr) << error;
  }
  void TearDown() override { Time::SetTimeScale(1.0f); }

  // A menu object with the logic, a group, a panel child and a badge below it.
  Animator* MakeMenu(const std::string& name, Animator::UpdateMode mode = Animator::UpdateMode::Normal) {
    GameObject* menu = GameObject::Create(name);
    ui::EnsureRectTransform(menu);
    menu->AddComponent<ui::CanvasGroup>();
    MenuLogic* logic = menu->AddComponent<MenuLogic>();
    GameObject* panel = GameObject::Create("Panel");
    ui::EnsureRectTransform(panel)->SetParent(menu->transform(), false);
    GameObject* badge = GameObject::Create("Badge");
    ui::EnsureRectTransform(badge)->SetParent(panel->transform(), false);
    badge->AddComponent<ui::Image>();
    panel->SetActive(false);
    Animator* animator = menu->AddComponent<Animator>();
    animator->updateMode = mode;
    animator->SetController(controller);
    logics.push_back(logic);
    return animator;
  }
  static ui::RectTransform* Panel(Animator* a) {
    return static_cast<ui::RectTransform*>(a->transform()->Find("Panel"));
  }
  static float PanelY(Animator* a) { return Panel(a)->anchoredPosition().y; }

  TestWorld world;
  int hook = 0;
  std::shared_ptr<AnimatorController> controller;
  std::vector<MenuLogic*> logics;
};

TEST_F(AnimatorTest, EnterThenExitWithEventsOnTheRightFrames) {
  Animator* menu = MakeMenu("PauseMenu");
  MenuLogic* logic = logics.back();
  world.Run(3);
  EXPECT_TRUE(menu->IsInState("Hidden"));
  EXPECT_FALSE(Panel(menu)->gameObject()->activeSelf());

  menu->SetTrigger("Enter");
  world.Tick();  // the transition is taken in this frame's animation phase, at time 0
  const int64_t entered = Time::frameCount();
  EXPECT_TRUE(menu->IsInState("Enter"));
  EXPECT_TRUE(Panel(menu)->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(PanelY(menu), -600);
  world.Run(15);  // a quarter of a second in: halfway
  EXPECT_NEAR(PanelY(menu), -300, 1.0f);
  EXPECT_NEAR(menu->GetComponent<ui::CanvasGroup>()->alpha, 0.5f, 0.01f);
  EXPECT_NEAR(menu->normalizedTime(), 0.5f, 0.01f);
  EXPECT_TRUE(logic->calls.empty());
  world.Run(15);  // half a second: the event, and the state's end
  ASSERT_EQ(logic->calls.size(), 1u);
  EXPECT_EQ(logic->calls[0], std::make_pair(std::string("ActivateButtons"), entered + 30));
  EXPECT_TRUE(menu->IsInState("Shown"));
  world.Run(60);  // the event fires once, not again while shown
  EXPECT_EQ(logic->calls.size(), 1u);
  EXPECT_FLOAT_EQ(PanelY(menu), 0);

  menu->SetTrigger("Exit");
  world.Tick();
  const int64_t leaving = Time::frameCount();
  world.Run(20);
  ASSERT_EQ(logic->calls.size(), 2u);
  EXPECT_EQ(logic->calls[1], std::make_pair(std::string("Hide"), leaving + 15));
  EXPECT_TRUE(menu->IsInState("Hidden"));
  EXPECT_FALSE(Panel(menu)->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(PanelY(menu), -600);
}

TEST_F(AnimatorTest, TriggersWaitUntilUsedAndCanBeReset) {
  Animator* menu = MakeMenu("Levels");
  menu->SetTrigger("Enter");
  menu->ResetTrigger("Enter");
  world.Run(5);
  EXPECT_TRUE(menu->IsInState("Hidden"));

  // A trigger nothing can use yet stays set until a state that uses it is reached.
  menu->SetTrigger("Exit");
  world.Run(5);
  EXPECT_TRUE(menu->IsInState("Hidden"));
  menu->SetTrigger("Enter");
  world.Run(40);
  // Enter for half a second, then Shown, where the waiting Exit is taken at once.
  EXPECT_TRUE(menu->IsInState("Exit")) << menu->currentStateName();
  // A used trigger is spent: Enter does not play again by itself.
  world.Run(60);
  EXPECT_TRUE(menu->IsInState("Hidden"));
}

TEST_F(AnimatorTest, RealTimeMenusAnimateWhileTheGameIsPaused) {
  Animator* paused = MakeMenu("Pause", Animator::UpdateMode::UnscaledTime);
  Animator* level = MakeMenu("LevelHud", Animator::UpdateMode::Normal);
  Time::SetTimeScale(0.0f);
  paused->SetTrigger("Enter");
  level->SetTrigger("Enter");
  world.RunSeconds(0.6);
  EXPECT_TRUE(paused->IsInState("Shown"));
  EXPECT_EQ(logics[0]->calls.size(), 1u);
  EXPECT_FLOAT_EQ(PanelY(paused), 0);
  EXPECT_TRUE(level->IsInState("Enter"));  // entered, but frozen at its start
  EXPECT_FLOAT_EQ(PanelY(level), -600);
  EXPECT_TRUE(logics[1]->calls.empty());
}

TEST_F(AnimatorTest, BlendsLoopsAndEventArguments) {
  Animator* menu = MakeMenu("Cars");
  MenuLogic* logic = logics.back();
  menu->Play("Shown");
  world.Tick();
  menu->SetBool("isActive", true);
  world.Tick();
  EXPECT_TRUE(menu->isInTransition());
  world.Run(15);  // halfway through the half-second cross-fade from 0 towards 100
  EXPECT_GT(PanelY(menu), 30.0f);
  EXPECT_LT(PanelY(menu), 70.0f);
  world.Run(30);
  EXPECT_FALSE(menu->isInTransition());
  EXPECT_TRUE(menu->IsInState("Pulse"));
  EXPECT_FLOAT_EQ(PanelY(menu), 100.0f);
  EXPECT_EQ(logic->lastLevel, 7);
  // The loop comes round: alpha back near 1 at each whole second, the badge turning.
  logic->lastLevel = -1;
  world.RunSeconds(1.0);
  EXPECT_EQ(logic->lastLevel, 7);  // the event fires again in the next loop
  auto* badge = menu->transform()->Find("Panel/Badge");
  EXPECT_GT(badge->localEulerAngles().z, 0.0f);
  menu->SetBool("isActive", false);
  world.Tick();
  EXPECT_TRUE(menu->IsInState("Shown"));
}

TEST_F(AnimatorTest, AStepOverMoreLoopsThanCanBeCountedStillFiresTheLoopsEvents) {
  // Billions of loops in one frame (a speed read from a file, say): the events of the last
  // loops fire, and nothing counts past an int.
  Animator* menu = MakeMenu("Fast");
  MenuLogic* logic = logics.back();
  menu->SetBool("isActive", true);
  menu->Play("Pulse");
  menu->speed = 1e12f;
  world.Tick();
  EXPECT_EQ(logic->lastLevel, 7);
  EXPECT_TRUE(menu->IsInState("Pulse"));
}

// An exit whose last frame switches the animated object itself off, in the very frame its
// exit-time transition is taken.
constexpr const char* kSelfHidingController = R"({
  "parameters": [{"name": "Exit", "type": "trigger"}],
  "states": [
    {"name": "Shown", "transitions": [{"to": "Exit", "conditions": [{"if": "Exit"}]}]},
    {"name": "Exit", "clip": "Exit", "transitions": [{"to": "Gone", "exitTime": 1}]},
    {"name": "Gone"}],
  "clips": [{"name": "Exit", "curves": [
    {"type": "GameObject", "property": "active", "keys": [[0, 1], [0.25, 0]]}]}]
})";

TEST_F(AnimatorTest, AnExitThatHidesItsOwnObjectStartsAfreshWhenShownAgain) {
  std::string error;
  auto c = ParseAnimatorController(kSelfHidingController, "Panel.json", error);
  ASSERT_NE(c, nullptr) << error;
  GameObject* panel = GameObject::Create("Panel");
  Animator* animator = panel->AddComponent<Animator>();
  animator->SetController(c);
  world.Tick();
  animator->SetTrigger("Exit");
  world.Run(30);
  ASSERT_FALSE(panel->activeSelf());
  panel->SetActive(true);
  world.Tick();
  EXPECT_TRUE(animator->IsInState("Shown")) << animator->currentStateName();
}

TEST_F(AnimatorTest, DisablingForgetsTheStateUnlessAskedToKeepIt) {
  Animator* menu = MakeMenu("Settings");
  menu->SetTrigger("Enter");
  world.Run(40);
  ASSERT_TRUE(menu->IsInState("Shown"));
  menu->SetEnabled(false);
  world.Run(5);
  menu->SetEnabled(true);
  world.Tick();
  EXPECT_TRUE(menu->IsInState("Hidden"));

  menu->keepStateOnDisable = true;
  menu->Play("Shown");
  world.Tick();
  menu->gameObject()->SetActive(false);
  menu->gameObject()->SetActive(true);
  world.Tick();
  EXPECT_TRUE(menu->IsInState("Shown"));
  // Unknown names are refused without harm.
  menu->SetTrigger("NoSuchTrigger");
  menu->Play("NoSuchState");
  EXPECT_FALSE(menu->GetBool("Enter"));  // a trigger is not a bool
  world.Tick();
  EXPECT_TRUE(menu->IsInState("Shown"));
}

TEST_F(AnimatorTest, ClipsBuiltInCodePlayToo) {
  auto clip = std::make_shared<AnimationClip>("Grow");
  clip->AddCurve("", "Transform", "localScale.x", Curve::Linear(0, 1, 1, 2));
  clip->AddEvent({1.0f, "Hide", {}});
  auto c = std::make_shared<AnimatorController>();
  c->states.push_back({"Grow", clip, 2.0f, {}});  // played at double speed
  GameObject* object = GameObject::Create("Grower");
  MenuLogic* logic = object->AddComponent<MenuLogic>();
  Animator* animator = object->AddComponent<Animator>();
  animator->SetController(c);
  world.Run(15);
  EXPECT_NEAR(object->transform()->localScale().x, 1.5f, 1e-3f);
  world.Run(15);
  EXPECT_EQ(logic->calls.size(), 1u);
  EXPECT_NEAR(object->transform()->localScale().x, 2.0f, 1e-3f);
}

TEST_F(AnimatorTest, ButtonsShowTheirStateThroughTheirAnimator) {
  // A level button whose look is animated: "Selected" grows it, "Normal" shrinks it back.
  std::string error;
  auto states = ParseAnimatorController(R"({
    "parameters": [{"name": "Normal", "type": "trigger"}, {"name": "Selected", "type": "trigger"},
                   {"name": "Pressed", "type": "trigger"}],
    "states": [{"name": "Normal"}, {"name": "Selected"}, {"name": "Pressed"}],
    "anyState": [{"to": "Normal", "conditions": [{"if": "Normal"}]},
                 {"to": "Selected", "conditions": [{"if": "Selected"}]},
                 {"to": "Pressed", "conditions": [{"if": "Pressed"}]}]
  })", "Level.json", error);
  ASSERT_NE(states, nullptr) << error;
  GameObject* canvas = GameObject::Create("Canvas");
  ui::EnsureRectTransform(canvas);
  canvas->AddComponent<ui::Canvas>();
  auto* events = GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
  GameObject* level = GameObject::Create("Level 1");
  ui::EnsureRectTransform(level)->SetParent(canvas->transform(), false);
  level->AddComponent<ui::Image>();
  auto* button = level->AddComponent<ui::Button>();
  button->transition = ui::Selectable::Transition::Animation;
  Animator* animator = level->AddComponent<Animator>();
  animator->SetController(states);
  world.Tick();
  events->SetSelectedGameObject(level);
  world.Tick();
  EXPECT_TRUE(animator->IsInState("Selected"));
  events->SetSelectedGameObject(nullptr);
  world.Tick();
  EXPECT_TRUE(animator->IsInState("Normal"));
  events->SetSelectedGameObject(level);
  animator->ResetTrigger("Selected");  // what the level strip does when it re-selects
  world.Tick();
  EXPECT_TRUE(animator->IsInState("Normal"));
}

}  // namespace
}  // namespace fw
