#include "level/LevelInterface.h"

#include <vector>

#include "input/FirstSelectedUI.h"
#include "input/TrackButtonsGamepad.h"
#include "level/AnimationTrigger.h"
#include "level/CheckPointTextActivator.h"
#include "level/CoinCanvasText.h"
#include "level/ExitTraining.h"
#include "level/PauseTime.h"
#include "level/SkipLevelButtons.h"
#include "level/WebPauseMenuFix.h"
#include "platform/anim/AnimationFiles.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

const Color kPanelColour(0.09f, 0.12f, 0.22f, 0.96f);
const Color kPanelEdge(0.28f, 0.36f, 0.58f, 1.0f);
const Color kGold(1.0f, 0.8f, 0.2f);
const Color kGreen(0.2f, 0.68f, 0.34f);
const Color kBlue(0.2f, 0.48f, 0.9f);
const Color kSlate(0.33f, 0.38f, 0.5f);
const Color kRed(0.78f, 0.3f, 0.28f);
const Color kSoftText(0.8f, 0.85f, 0.95f);
const Color kDim(0.0f, 0.0f, 0.0f, 0.6f);

// The panels' animations, real time, so they play over the paused game.
constexpr const char* kPanelAnimation = "ui/Panel.json";
constexpr const char* kTrainingAnimation = "ui/TrainingPanel.json";
constexpr const char* kFadeOutAnimation = "ui/FadeOut.json";
constexpr const char* kFadeInAnimation = "ui/FadeIn.json";

// An element under `parent` laid out by anchors: anchored at `anchor` (a point of the parent,
// 0..1), its pivot there too, moved by `position` and sized `size` (reference units).
GameObject* Element(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                    Vector2 size) {
  GameObject* object = GameObject::Create(name);
  object->SetLayer(GameLayers::kUi);
  object->transform()->SetParent(parent->transform(), false);
  ui::RectTransform* rect = ui::EnsureRectTransform(object);
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object;
}

// An element that covers its parent, grown by `outset` on every side.
GameObject* Cover(const std::string& name, GameObject* parent, float outset = 0.0f) {
  GameObject* object = Element(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* rect = object->GetComponent<ui::RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({2 * outset, 2 * outset});
  return object;
}

ui::Image* Fill(GameObject* object, Color colour, const char* sprite = nullptr) {
  auto* image = object->AddComponent<ui::Image>();
  image->color = colour;
  if (sprite) {
    image->sprite = ui::SpriteLibrary::Find(sprite);
    image->type = ui::Image::Type::Sliced;
  }
  return image;
}

ui::Text* Write(GameObject* object, const std::string& text, int size,
                ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter,
                Color colour = Color::white(), bool bold = true) {
  auto* label = object->AddComponent<ui::Text>();
  label->SetText(text);
  label->SetFont(
      ui::Font(ui::Font::kDefaultFamily, bold ? ui::FontWeight::Bold : ui::FontWeight::Regular));
  label->SetFontSize(size);
  label->SetAlignment(alignment);
  // Labels are one line each: a line taller than its box still shows.
  label->SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
  label->SetVerticalOverflow(ui::VerticalWrapMode::Overflow);
  label->color = colour;
  label->raycastTarget = false;
  return label;
}

Animator* Animate(GameObject* object, const char* controller) {
  auto* animator = object->AddComponent<Animator>();
  animator->updateMode = Animator::UpdateMode::UnscaledTime;
  animator->SetController(FindAnimatorController(controller));
  return animator;
}

// A button: the gold focus ring behind a coloured face with its caption. The ring is what
// the focus shows: clear while the button is not focused, half lit under the mouse, lit
// while focused, so the player always sees what Enter, Space or the pad's A will press.
GameObject* MakeButton(const std::string& name, GameObject* parent, Vector2 anchor,
                       Vector2 position, Vector2 size, const std::string& caption, Color colour) {
  GameObject* object = Element(name, parent, anchor, position, size);
  ui::Image* ring = Fill(Cover("Focus", object, 9.0f), kGold, "RoundedRect");
  Fill(Cover("Face", object), colour, "RoundedRect");
  Fill(Element("Shine", object, {0.5f, 1.0f}, {0, -6}, {size.x - 20, size.y * 0.38f}),
       Color(1, 1, 1, 0.12f), "RoundedRect")
      ->raycastTarget = false;
  auto* button = object->AddComponent<ui::Button>();
  button->targetGraphic = ring;
  button->colors.normalColor = Color(1, 1, 1, 0);
  button->colors.highlightedColor = Color(1, 1, 1, 0.55f);
  button->colors.selectedColor = Color(1, 1, 1, 1);
  button->colors.pressedColor = Color(1, 1, 1, 1);
  button->colors.disabledColor = Color(1, 1, 1, 0);
  button->colors.fadeDuration = 0.08f;
  Write(Cover("Caption", object), caption, size.y > 100 ? 46 : 40);
  return object;
}

struct Panel {
  GameObject* panel;
  GameObject* card;
};

// A panel over the level: the screen dimmed and a card in the middle with a title and an
// optional line under it; hidden until asked for. It fades and grows in and out.
Panel MakePanel(const std::string& name, GameObject* canvas, Vector2 cardSize,
                const std::string& title, Color titleColour, const std::string& subtitle,
                const char* animation) {
  GameObject* panel = Cover(name, canvas);
  Fill(panel, kDim);
  panel->AddComponent<ui::CanvasGroup>();
  GameObject* card = Element("Card", panel, {0.5f, 0.5f}, {0, 0}, cardSize);
  Fill(Cover("Edge", card, 4.0f), kPanelEdge, "RoundedRect");
  Fill(Cover("Back", card), kPanelColour, "RoundedRect");
  Write(Element("Title", card, {0.5f, 1.0f}, {0, -48}, {cardSize.x - 60, 130}), title, 96,
        ui::TextAnchor::MiddleCenter, titleColour);
  if (!subtitle.empty()) {
    Write(Element("Subtitle", card, {0.5f, 1.0f}, {0, -178}, {cardSize.x - 60, 64}), subtitle, 42,
          ui::TextAnchor::MiddleCenter, kSoftText, false);
  }
  auto* trigger = panel->AddComponent<AnimationTrigger>();
  trigger->targetAnimator = Animate(panel, animation);
  panel->SetActive(false);
  return {panel, card};
}

// The panel's first button takes the focus when it opens.
void FocusFirst(GameObject* panel, const std::vector<GameObject*>& buttons) {
  auto* focus = panel->AddComponent<FirstSelectedUI>();
  focus->firstSelected = buttons.front();
  for (GameObject* b : buttons)
    focus->buttonsList.emplace_back(b->GetComponent<ui::Button>());
}

GameObject* Placeholder(const std::string& name, GameObject* parent) {
  GameObject* object = Cover(name, parent);
  object->SetActive(false);
  return object;
}

std::string LevelLabel(int number, const std::string& name) {
  std::string label = "Level " + std::to_string(number);
  return name.empty() ? label : label + "  " + name;
}

void BuildPauseMenu(LevelInterface& ui) {
  const Panel menu =
      MakePanel("PauseMenu", ui.canvas, {640, 840}, "Paused", Color::white(), "", kPanelAnimation);
  menu.panel->AddComponent<PauseTime>();
  ui.pauseMenu = menu.panel;
  ui.pauseCard = menu.card->GetComponent<ui::RectTransform>();
  // The rows hang from the card's top; WebPauseMenuFix stacks the ones shown.
  const Vector2 top(0.5f, 1.0f);
  const Vector2 size(500, 108);
  ui.resume = MakeButton("Resume", menu.card, top, {0, -230}, size, "Resume", kGreen);
  ui.restartPause = MakeButton("Restart", menu.card, top, {0, -362}, size, "Restart", kBlue);
  ui.checkPointPause =
      MakeButton("CheckPoint", menu.card, top, {0, -494}, size, "Checkpoint", kBlue);
  ui.controlsButton = MakeButton("Controls", menu.card, top, {0, -626}, size, "Controls", kSlate);
  ui.menuPause = MakeButton("MainMenu", menu.card, top, {0, -758}, size, "Main menu", kRed);
  Write(Element("Hint", menu.card, {0.5f, 0.0f}, {0, 30}, {600, 44}), "Esc, P or Start to resume",
        30, ui::TextAnchor::MiddleCenter, kSoftText, false);
  // The same keys that paused the game resume it.
  ui.resume->AddComponent<TrackButtonsGamepad>()->buttonGet = GamepadKeys::Start;
  FocusFirst(menu.panel,
             {ui.resume, ui.restartPause, ui.checkPointPause, ui.controlsButton, ui.menuPause});
  auto* layout = menu.panel->AddComponent<WebPauseMenuFix>();
  layout->menuConstruction = ui.pauseCard;
  layout->resume = ui.resume;
  layout->restart = ui.restartPause;
  layout->checkPoint = ui.checkPointPause;
  layout->controls = ui.controlsButton;
  layout->mainMenu = ui.menuPause;
}

// The checkpoint layout of a results panel, hidden until a checkpoint has been reached: a
// wide "Checkpoint" button where the restart group moves to, with the menu and restart
// buttons beside it in their small versions. The panel's standard menu and
// restart buttons give way to them. On the win panel the row leaves room for Next.
LevelInterface::CheckpointRow CheckpointLayout(GameObject* card, GameObject* restart,
                                               GameObject* menu, bool besideNext) {
  // Left to right: the small menu, the small restart, the checkpoint (grown by the layout).
  const float menuWidth = besideNext ? 140 : 200, restartWidth = besideNext ? 190 : 200;
  const float menuX = besideNext ? -440 : -370, restartX = besideNext ? -265 : -140;
  GameObject* menuSmall = MakeButton(menu->name() + "Small", card, {0.5f, 0.5f}, {menuX, -140},
                                     {menuWidth, 96}, "Menu", kSlate);
  GameObject* restartSmall = MakeButton(restart->name() + "Small", card, {0.5f, 0.5f},
                                        {restartX, -140}, {restartWidth, 96}, "Restart", kBlue);
  // The group's place in the card is the layout's origin; the win panel's sits further left.
  GameObject* group =
      Element("CheckPointGroup", card, {0.5f, 0.5f}, {besideNext ? -181.0f : 0.0f, 0}, {0, 0});
  GameObject* button =
      MakeButton(besideNext ? "CheckPointWin" : "CheckPointLose", group, {0.5f, 0.5f}, {0, -140},
                 {besideNext ? 260.0f : 290.0f, 108}, "Checkpoint", kGreen);
  for (GameObject* shown : {menuSmall, restartSmall, button})
    shown->SetActive(false);
  auto* layout = card->transform()->parent()->gameObject()->AddComponent<CheckPointTextActivator>();
  layout->restartImage = restart;
  layout->menuStandart = menu;
  layout->restartSmall = restartSmall;
  layout->menuSmall = menuSmall;
  layout->checkpointImage = button;
  layout->restartStadart = button->GetComponent<ui::RectTransform>();
  if (auto* focus = card->transform()->parent()->gameObject()->GetComponent<FirstSelectedUI>()) {
    for (GameObject* b : {button, restartSmall, menuSmall})
      focus->buttonsList.emplace_back(b->GetComponent<ui::Button>());
  }
  return {button, restartSmall, menuSmall};
}

void BuildResultsPanels(LevelInterface& ui, int number, const std::string& name) {
  const Vector2 size(290, 108);
  const Panel win = MakePanel("WinPanel", ui.canvas, {1040, 560}, "Well done", kGold,
                              LevelLabel(number, name), kPanelAnimation);
  ui.win = win.panel;
  ui.menuWin = MakeButton("MenuWin", win.card, {0.5f, 0.5f}, {-330, -140}, size, "Menu", kSlate);
  ui.restartWin =
      MakeButton("RestartWin", win.card, {0.5f, 0.5f}, {0, -140}, size, "Restart", kBlue);
  ui.next = MakeButton("Next", win.card, {0.5f, 0.5f}, {330, -140}, size, "Next", kGreen);
  FocusFirst(win.panel, {ui.next, ui.restartWin, ui.menuWin});

  const Panel lose = MakePanel("GameOverPanel", ui.canvas, {1040, 560}, "Bad luck",
                               Color(1.0f, 0.45f, 0.4f), LevelLabel(number, name), kPanelAnimation);
  ui.gameOver = lose.panel;
  ui.menuLose = MakeButton("MenuLose", lose.card, {0.5f, 0.5f}, {-170, -140}, size, "Menu", kSlate);
  ui.restartLose =
      MakeButton("RestartLose", lose.card, {0.5f, 0.5f}, {170, -140}, size, "Restart", kBlue);
  // The skip offer is an advertisement; SkipLevelButtons hides it on the desktop.
  ui.skipLevel = Element("SkipLevel", lose.card, {0.5f, 0.0f}, {0, -90}, {600, 90});
  ui.skipAd = MakeButton("SkipLevelAd", ui.skipLevel, {0.5f, 0.5f}, {0, 0}, {420, 84}, "Skip level",
                         kSlate);
  ui.skipLevel->AddComponent<SkipLevelButtons>()->ad_buttons = ui.skipAd;
  FocusFirst(lose.panel, {ui.restartLose, ui.menuLose});
}

// One line of the controls table: what it does, the keys, the pad.
void ControlsRow(GameObject* card, float y, const std::string& action, const std::string& keys,
                 const std::string& pad, bool header = false) {
  const Color colour = header ? kGold : Color::white();
  const int size = header ? 36 : 40;
  Write(Element("Action", card, {0.5f, 1.0f}, {-330, y}, {360, 60}), action, size,
        ui::TextAnchor::MiddleLeft, header ? kGold : kSoftText, header);
  Write(Element("Keys", card, {0.5f, 1.0f}, {60, y}, {380, 60}), keys, size,
        ui::TextAnchor::MiddleLeft, colour, true);
  Write(Element("Pad", card, {0.5f, 1.0f}, {380, y}, {260, 60}), pad, size,
        ui::TextAnchor::MiddleLeft, colour, true);
}

void BuildTraining(LevelInterface& ui) {
  const Panel panel = MakePanel("Training", ui.canvas, {1200, 720}, "Controls", Color::white(), "",
                                kTrainingAnimation);
  ui.training = panel.panel;
  ui.gamePadTraining = panel.panel;
  ControlsRow(panel.card, -190, "", "Keyboard", "Gamepad", true);
  ControlsRow(panel.card, -260, "Throttle", "W  or  Up", "Right trigger");
  ControlsRow(panel.card, -330, "Brake, reverse", "S  or  Down", "Left trigger");
  ControlsRow(panel.card, -400, "Tilt the car", "A D  or  Left Right", "Left stick");
  ControlsRow(panel.card, -470, "Pause", "Esc  or  P", "Start");
  ui.closeTraining =
      MakeButton("Close", panel.card, {0.5f, 0.0f}, {0, 56}, {360, 108}, "Let's go", kGreen);
  FocusFirst(panel.panel, {ui.closeTraining});
  panel.panel->AddComponent<ExitTraining>();
}

// Black over everything, faded by its animation; it never takes a click.
GameObject* MakeFade(const std::string& name, GameObject* canvas, const char* animation) {
  GameObject* fade = Placeholder(name, canvas);
  Fill(fade, Color::black())->raycastTarget = false;
  Animate(fade, animation);
  return fade;
}

}  // namespace

void BuildCheckpointLayouts(LevelInterface& ui) {
  if (ui.checkPointWin.checkPoint) return;
  GameObject* winCard = ui.win->transform()->Find("Card")->gameObject();
  GameObject* loseCard = ui.gameOver->transform()->Find("Card")->gameObject();
  ui.checkPointWin = CheckpointLayout(winCard, ui.restartWin, ui.menuWin, true);
  ui.checkPointLose = CheckpointLayout(loseCard, ui.restartLose, ui.menuLose, false);
}

LevelInterface BuildLevelInterface(int number, const std::string& name) {
  LevelInterface ui;
  ui.canvas = GameObject::Create("Canvas");
  ui.canvas->SetLayer(GameLayers::kUi);
  ui::EnsureRectTransform(ui.canvas);
  ui.canvas->AddComponent<ui::Canvas>()->sortingOrder = 10;
  auto* scaler = ui.canvas->AddComponent<ui::CanvasScaler>();
  scaler->matchWidthOrHeight = 0.5f;
  GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();

  // The driving overlay.
  ui.controls = Cover("Controls", ui.canvas);
  GameObject* gold = Element("Gold", ui.controls, {0, 1}, {40, -36}, {300, 90});
  Fill(Element("Coin", gold, {0, 0.5f}, {0, 0}, {72, 72}), kGold, "Circle");
  GameObject* goldText = Element("Amount", gold, {0, 0.5f}, {92, 0}, {220, 90});
  ui.coins = goldText->AddComponent<CoinCanvasText>();
  ui.coins->text = Write(goldText, "0", 58, ui::TextAnchor::MiddleLeft, kGold);
  ui.starCoin = Element("Star", ui.controls, {0, 1}, {40, -140}, {72, 72});
  Fill(ui.starCoin, kGold, "Circle");
  ui.starCoin->SetActive(false);
  Write(Element("Level", ui.controls, {0.5f, 1}, {0, -36}, {900, 80}), LevelLabel(number, name),
        52);
  ui.distance = Write(Element("Distance", ui.controls, {0.5f, 1}, {0, -110}, {600, 60}), "", 40);
  ui.flipText = Write(Element("Flip", ui.controls, {0.5f, 0.5f}, {0, 220}, {900, 120}), "", 80,
                      ui::TextAnchor::MiddleCenter, kGold);
  ui.pause = Element("Pause", ui.controls, {1, 1}, {-40, -36}, {110, 110});
  Fill(ui.pause, Color(1, 1, 1, 0.85f), "RoundedRect");
  auto* pauseButton = ui.pause->AddComponent<ui::Button>();
  // The pause button is pressed with the mouse or its keys, never with the focus: Space
  // brakes the car, it must not pause it.
  pauseButton->navigation.mode = ui::Navigation::Mode::None;
  ui.pause->AddComponent<TrackButtonsGamepad>()->buttonGet = GamepadKeys::Start;
  Write(Cover("Bars", ui.pause), "II", 56, ui::TextAnchor::MiddleCenter, kPanelColour);

  // The panels, in drawing order: results, pause menu, tutorial, then the fades over all.
  BuildResultsPanels(ui, number, name);
  BuildPauseMenu(ui);
  BuildTraining(ui);
  ui.fps = Placeholder("FPS", ui.canvas);
  ui.fadeIn = MakeFade("FadeIn", ui.canvas, kFadeInAnimation);
  ui.fadeOut = MakeFade("FadeOut", ui.canvas, kFadeOutAnimation);
  return ui;
}

}  // namespace fw::game
