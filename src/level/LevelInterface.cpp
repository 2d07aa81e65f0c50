#include "level/LevelInterface.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "input/FirstSelectedUI.h"
#include "input/TrackButtonsGamepad.h"
#include "lang/FlipLanguageFix.h"
#include "lang/Language.h"
#include "lang/LanguageMain.h"
#include "lang/Languages.h"
#include "lang/Localize.h"
#include "level/AnimationTrigger.h"
#include "level/CheckPointTextActivator.h"
#include "level/CoinCanvasText.h"
#include "level/ExitTraining.h"
#include "level/PauseTime.h"
#include "level/RevardCoins.h"
#include "level/SkipLevelButtons.h"
#include "level/WebPauseMenuFix.h"
#include "platform/anim/AnimationFiles.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/Texture.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "settings/FPSCounter.h"
#include "soundgen/SoundBank.h"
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
constexpr const char* kFlipCaptionAnimation = "ui/FlipCaption.json";
constexpr const char* kGoldCounterAnimation = "ui/GoldCounter.json";
// Where the results panels' buttons sit, below the middle of their cards (under the reward).
constexpr float kWinButtonRow = -320;
constexpr float kLoseButtonRow = -170;

// The star icon's sprite, a five-pointed star drawn once into the sprite library: its
// outline sampled 4 x 4 times per pixel, so its edges are smooth.
const char* StarSprite() {
  constexpr const char* kName = "Star";
  if (ui::SpriteLibrary::Find(kName)) return kName;
  constexpr int kSize = 128;
  std::vector<Vector2> outline;
  for (int i = 0; i < 10; ++i) {
    const float a = Mathf::PI * 0.5f + static_cast<float>(i) * Mathf::PI / 5.0f;
    const float r = (i % 2 == 0 ? 0.5f : 0.22f) * kSize;
    // Texture rows run downwards: the top point has the smallest y.
    outline.emplace_back(kSize * 0.5f + r * std::cos(a), kSize * 0.54f - r * std::sin(a));
  }
  auto inside = [&](float x, float y) {
    bool in = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
      const Vector2 a = outline[i], b = outline[j];
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
  };
  std::vector<uint8_t> rgba(static_cast<size_t>(kSize) * kSize * 4, 255);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx)
          hits += inside(x + (sx + 0.5f) / 4.0f, y + (sy + 0.5f) / 4.0f) ? 1 : 0;
      }
      rgba[(static_cast<size_t>(y) * kSize + x) * 4 + 3] = static_cast<uint8_t>(hits * 255 / 16);
    }
  }
  ui::SpriteLibrary::Add(
      kName, ui::Sprite::Create(Texture::Create(kSize, kSize, PixelFormat::Rgba8, rgba.data()), {},
                                {}, kName));
  return kName;
}
constexpr const char* kGamepadMessageAnimation = "ui/GamepadMessage.json";

using ui::layout::Cover;
using ui::layout::Element;
using ui::layout::Fill;
using ui::layout::Write;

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
  return ui::layout::RingButton(name, parent, anchor, position, size, caption,
                                {colour, kGold, 9.0f, size.y > 100 ? 46 : 40})
      ->gameObject();
}

// A button whose caption is a row of the language table.
GameObject* MakeButton(const std::string& name, GameObject* parent, Vector2 anchor,
                       Vector2 position, Vector2 size, int row, Color colour) {
  GameObject* object =
      MakeButton(name, parent, anchor, position, size, LanguageMain::Text(row), colour);
  LocalizeCaption(object, row);
  return object;
}

struct Panel {
  GameObject* panel;
  GameObject* card;
};

// A panel over the level: the screen dimmed and a card in the middle with a title and an
// optional line under it; hidden until asked for. It fades and grows in and out.
// The title is a row of the language table; a level number above zero puts "LEVEL 7" under it.
Panel MakePanel(const std::string& name, GameObject* canvas, Vector2 cardSize, int titleRow,
                Color titleColour, int level, const char* animation) {
  GameObject* panel = Cover(name, canvas);
  Fill(panel, kDim);
  panel->AddComponent<ui::CanvasGroup>();
  GameObject* card = Element("Card", panel, {0.5f, 0.5f}, {0, 0}, cardSize);
  Fill(Cover("Edge", card, 4.0f), kPanelEdge, "RoundedRect");
  Fill(Cover("Back", card), kPanelColour, "RoundedRect");
  Localize(Write(Element("Title", card, {0.5f, 1.0f}, {0, -48}, {cardSize.x - 60, 130}),
                 LanguageMain::Text(titleRow), 96, ui::TextAnchor::MiddleCenter, titleColour),
           titleRow);
  if (level > 0) {
    LocalizeLevel(Write(Element("Subtitle", card, {0.5f, 1.0f}, {0, -178}, {cardSize.x - 60, 64}),
                        "", 42, ui::TextAnchor::MiddleCenter, kSoftText, false),
                  level);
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

// Inactive but already covering its parent, so its content can be laid out against the full
// screen.
GameObject* Placeholder(const std::string& name, GameObject* parent) {
  GameObject* object = Cover(name, parent);
  object->SetActive(false);
  return object;
}

// What resumes from the pause menu: the keys, then the table's "Continue".
std::string ResumeHint(const char* keys) {
  return std::string(keys) + ":  " + LanguageMain::Text(TextRow::kContinue);
}

void BuildPauseMenu(LevelInterface& ui) {
  const Panel menu = MakePanel("PauseMenu", ui.canvas, {640, 840}, TextRow::kPause, Color::white(),
                               0, kPanelAnimation);
  menu.panel->AddComponent<PauseTime>();
  ui.pauseMenu = menu.panel;
  ui.pauseCard = menu.card->GetComponent<ui::RectTransform>();
  // The rows hang from the card's top; WebPauseMenuFix stacks the ones shown.
  const Vector2 top(0.5f, 1.0f);
  const Vector2 size(500, 108);
  ui.resume = MakeButton("Resume", menu.card, top, {0, -230}, size, TextRow::kContinue, kGreen);
  ui.restartPause =
      MakeButton("Restart", menu.card, top, {0, -362}, size, TextRow::kRestart, kBlue);
  ui.checkPointPause =
      MakeButton("CheckPoint", menu.card, top, {0, -494}, size, TextRow::kCheckpoint, kBlue);
  ui.controlsButton =
      MakeButton("Controls", menu.card, top, {0, -626}, size, TextRow::kControls, kSlate);
  ui.menuPause = MakeButton("MainMenu", menu.card, top, {0, -758}, size, TextRow::kMenu, kRed);
  // What resumes, for the device in use (GamepadStatus shows one of the two).
  ui.keyPauseHint = Write(Element("Hint", menu.card, {0.5f, 0.0f}, {0, 30}, {600, 44}),
                          ResumeHint("Esc / P"), 30, ui::TextAnchor::MiddleCenter, kSoftText, false)
                        ->gameObject();
  ui.padPauseHint = Write(Element("PadHint", menu.card, {0.5f, 0.0f}, {0, 30}, {600, 44}),
                          ResumeHint("Start"), 30, ui::TextAnchor::MiddleCenter, kSoftText, false)
                        ->gameObject();
  ui.padPauseHint->SetActive(false);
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

// A line of a reward read-out: what it is on the left, the amount with a coin on the right;
// `y` is its centre above the card's middle. Returns the amount's text.
ui::Text* AmountRow(GameObject* card, float y, const std::string& name, int labelRow, bool total,
                    const char* icon = "Circle") {
  GameObject* row = Element(total ? "Total" : name, card, {0.5f, 0.5f}, {0, y}, {760, 76});
  const int size = total ? 60 : 44;
  Localize(Write(Element("Label", row, {0, 0.5f}, {0, 0}, {460, 76}), LanguageMain::Text(labelRow),
                 size, ui::TextAnchor::MiddleLeft, total ? Color::white() : kSoftText, total),
           labelRow);
  Fill(Element("Coin", row, {1, 0.5f}, {0, 0}, {total ? 58.0f : 44.0f, total ? 58.0f : 44.0f}),
       kGold, icon)
      ->raycastTarget = false;
  return Write(Element("Amount", row, {1, 0.5f}, {total ? -76.0f : -62.0f, 0}, {300, 76}), "0",
               size, ui::TextAnchor::MiddleRight, kGold);
}

// The win panel's read-out: the completion bonus, the gold collected, the star bonus, a rule
// and the sum paid.
RevardCoins* BuildWinReward(GameObject* card) {
  auto* reward = card->transform()->parent()->gameObject()->AddComponent<RevardCoins>();
  reward->levelComplete = AmountRow(card, 104, "Level complete", TextRow::kLevelComplete, false);
  reward->goldCollected = AmountRow(card, 38, "Gold collected", TextRow::kGoldCollected, false);
  reward->star_bonus = AmountRow(card, -28, "Star bonus", TextRow::kStarBonus, false, StarSprite());
  Fill(Element("Rule", card, {0.5f, 0.5f}, {0, -76}, {760, 4}), kPanelEdge)->raycastTarget = false;
  reward->reward = AmountRow(card, -142, "Reward", TextRow::kReward, true);
  // The double-gold count-up rings while it runs and once more when it is done.
  auto sound = [&](const char* name, bool loop) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(card->transform(), false);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = SoundBank::Get(loop ? "coin" : "cash_register");
    source->outputGroup = AudioGroup::Ui;
    source->playOnAwake = false;
    source->loop = loop;
    return Ref<AudioSource>(source);
  };
  reward->start = sound("CountUp", true);
  reward->end = sound("Counted", false);
  return reward;
}

// The checkpoint layout of a results panel, hidden until a checkpoint has been reached: a
// wide "Checkpoint" button where the restart group moves to, with the menu and restart
// buttons beside it in their small versions. The panel's standard menu and
// restart buttons give way to them. On the win panel the row leaves room for Next.
LevelInterface::CheckpointRow CheckpointLayout(GameObject* card, GameObject* restart,
                                               GameObject* menu, bool besideNext, float row) {
  // Left to right: the small menu, the small restart, the checkpoint (grown by the layout).
  const float menuWidth = besideNext ? 140 : 200, restartWidth = besideNext ? 190 : 200;
  const float menuX = besideNext ? -440 : -370, restartX = besideNext ? -265 : -140;
  GameObject* menuSmall = MakeButton(menu->name() + "Small", card, {0.5f, 0.5f}, {menuX, row},
                                     {menuWidth, 96}, TextRow::kMenu, kSlate);
  GameObject* restartSmall =
      MakeButton(restart->name() + "Small", card, {0.5f, 0.5f}, {restartX, row}, {restartWidth, 96},
                 TextRow::kRestart, kBlue);
  // The group's place in the card is the layout's origin; the win panel's sits further left.
  // The layout puts the button 124 below it: the group sits 140 above the row, as the button
  // starts out, so that the grown button lines up with the small ones.
  GameObject* group = Element("CheckPointGroup", card, {0.5f, 0.5f},
                              {besideNext ? -181.0f : 0.0f, row + 140.0f}, {0, 0});
  GameObject* button =
      MakeButton(besideNext ? "CheckPointWin" : "CheckPointLose", group, {0.5f, 0.5f}, {0, -140},
                 {besideNext ? 260.0f : 290.0f, 108}, TextRow::kCheckpoint, kGreen);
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

void BuildResultsPanels(LevelInterface& ui, int number) {
  const Vector2 size(290, 108);
  const Panel win = MakePanel("WinPanel", ui.canvas, {1040, 840}, TextRow::kWellDone, kGold, number,
                              kPanelAnimation);
  ui.win = win.panel;
  ui.winReward = BuildWinReward(win.card);
  ui.menuWin = MakeButton("MenuWin", win.card, {0.5f, 0.5f}, {-330, kWinButtonRow}, size,
                          TextRow::kMenu, kSlate);
  ui.restartWin = MakeButton("RestartWin", win.card, {0.5f, 0.5f}, {0, kWinButtonRow}, size,
                             TextRow::kRestart, kBlue);
  ui.next = MakeButton("Next", win.card, {0.5f, 0.5f}, {330, kWinButtonRow}, size, TextRow::kNext,
                       kGreen);
  FocusFirst(win.panel, {ui.next, ui.restartWin, ui.menuWin});
  ui.winReward->firstSelectedUI = win.panel->GetComponent<FirstSelectedUI>();

  const Panel lose = MakePanel("GameOverPanel", ui.canvas, {1040, 620}, TextRow::kBadLuck,
                               Color(1.0f, 0.45f, 0.4f), number, kPanelAnimation);
  ui.gameOver = lose.panel;
  ui.loseReward = lose.panel->AddComponent<RevardCoins>();
  ui.loseReward->win = false;
  ui.loseReward->goldCollected =
      AmountRow(lose.card, -10, "Gold collected", TextRow::kGoldCollected, false);
  ui.menuLose = MakeButton("MenuLose", lose.card, {0.5f, 0.5f}, {-170, kLoseButtonRow}, size,
                           TextRow::kMenu, kSlate);
  ui.restartLose = MakeButton("RestartLose", lose.card, {0.5f, 0.5f}, {170, kLoseButtonRow}, size,
                              TextRow::kRestart, kBlue);
  // The skip offer is an advertisement; SkipLevelButtons hides it on the desktop.
  ui.skipLevel = Element("SkipLevel", lose.card, {0.5f, 0.0f}, {0, -90}, {600, 90});
  ui.skipAd = MakeButton("SkipLevelAd", ui.skipLevel, {0.5f, 0.5f}, {0, 0}, {420, 84},
                         TextRow::kSkipLevel, kSlate);
  ui.skipLevel->AddComponent<SkipLevelButtons>()->ad_buttons = ui.skipAd;
  FocusFirst(lose.panel, {ui.restartLose, ui.menuLose});
}

// One line of the controls table: what it does, the keys, the pad.
// `actionRow` is the row of the language table that names the action (-1: none, the header).
void ControlsRow(GameObject* card, float y, int actionRow, const std::string& keys,
                 const std::string& pad, bool header = false) {
  const Color colour = header ? kGold : Color::white();
  const int size = header ? 36 : 40;
  ui::Text* action = Write(Element("Action", card, {0.5f, 1.0f}, {-330, y}, {360, 60}),
                           actionRow >= 0 ? LanguageMain::Text(actionRow) : std::string(), size,
                           ui::TextAnchor::MiddleLeft, header ? kGold : kSoftText, header);
  if (actionRow >= 0) Localize(action, actionRow);
  Write(Element("Keys", card, {0.5f, 1.0f}, {60, y}, {380, 60}), keys, size,
        ui::TextAnchor::MiddleLeft, colour, true);
  Write(Element("Pad", card, {0.5f, 1.0f}, {380, y}, {260, 60}), pad, size,
        ui::TextAnchor::MiddleLeft, colour, true);
}

void BuildTraining(LevelInterface& ui) {
  const Panel panel = MakePanel("Training", ui.canvas, {1200, 720}, TextRow::kControls,
                                Color::white(), 0, kTrainingAnimation);
  ui.training = panel.panel;
  ui.gamePadTraining = panel.panel;
  ControlsRow(panel.card, -190, -1, "Keyboard", "Gamepad", true);
  ControlsRow(panel.card, -260, TextRow::kDriveForward, "W  or  Up", "Right trigger");
  ControlsRow(panel.card, -330, TextRow::kDriveBackwards, "S  or  Down", "Left trigger");
  ControlsRow(panel.card, -400, TextRow::kTilt, "A D  or  Left Right", "Left stick");
  ControlsRow(panel.card, -470, TextRow::kPause, "Esc  or  P", "Start");
  ui.closeTraining = MakeButton("Close", panel.card, {0.5f, 0.0f}, {0, 56}, {360, 108},
                                TextRow::kPedalToTheMetal, kGreen);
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
  ui.checkPointWin = CheckpointLayout(winCard, ui.restartWin, ui.menuWin, true, kWinButtonRow);
  ui.checkPointLose =
      CheckpointLayout(loseCard, ui.restartLose, ui.menuLose, false, kLoseButtonRow);
}

// The labels in the level read "LEVEL 7" in the player's language; the level's name belongs
// to the level strip, which shows the levels' pictures too.
LevelInterface BuildLevelInterface(int number, [[maybe_unused]] const std::string& name) {
  LevelInterface ui;
  ui.canvas = GameObject::Create("Canvas");
  ui.canvas->SetLayer(GameLayers::kUi);
  ui::EnsureRectTransform(ui.canvas);
  ui.canvas->AddComponent<ui::Canvas>()->sortingOrder = 10;
  // The level's own language table, for a level started without the menu; with the menu's
  // live, this one stands by.
  ui.canvas->AddComponent<LanguageMain>();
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
  // The counter bounces when a count reaches its score.
  auto* bounce = Animate(gold, kGoldCounterAnimation);
  bounce->updateMode = Animator::UpdateMode::Normal;
  bounce->SetEnabled(false);
  ui.coins->textAnimatorCoin = bounce;
  ui.starCoin = Element("Star", ui.controls, {0, 1}, {34, -132}, {84, 84});
  Fill(ui.starCoin, kGold, StarSprite());
  ui.starCoin->SetActive(false);
  LocalizeLevel(Write(Element("Level", ui.controls, {0.5f, 1}, {0, -36}, {900, 80}), "", 52),
                number);
  ui.distance = Write(Element("Distance", ui.controls, {0.5f, 1}, {0, -110}, {600, 60}), "", 40);
  GameObject* flip = Element("Flip", ui.controls, {0.5f, 0.5f}, {0, 250}, {900, 120});
  ui.flipText = Write(flip, "", 84, ui::TextAnchor::MiddleCenter, kGold);
  // The captions are the car's; the box and the font are the language's.
  flip->AddComponent<FlipLanguageFix>();
  ui.flipText->gameObject()->AddComponent<Language>()->sizeOnly = true;
  flip->AddComponent<ui::CanvasGroup>()->alpha = 0.0f;
  // Scaled time: the caption pops and fades with the jump, slow motion included.
  ui.flipAnimator = Animate(flip, kFlipCaptionAnimation);
  ui.flipAnimator->updateMode = Animator::UpdateMode::Normal;
  ui.pause = Element("Pause", ui.controls, {1, 1}, {-40, -36}, {110, 110});
  Fill(ui.pause, Color(1, 1, 1, 0.85f), "RoundedRect");
  auto* pauseButton = ui.pause->AddComponent<ui::Button>();
  // The pause button is pressed with the mouse or its keys, never with the focus: Space
  // brakes the car, it must not pause it.
  pauseButton->navigation.mode = ui::Navigation::Mode::None;
  ui.pause->AddComponent<TrackButtonsGamepad>()->buttonGet = GamepadKeys::Start;
  Write(Cover("Bars", ui.pause), "II", 56, ui::TextAnchor::MiddleCenter, kPanelColour);

  // The panels, in drawing order: results, pause menu, tutorial, then the fades over all.
  BuildResultsPanels(ui, number);
  BuildPauseMenu(ui);
  BuildTraining(ui);
  // The gamepad's connection message, over the pause menu it comes with.
  ui.gamepadMessage = Element("GamepadMessage", ui.canvas, {0.5f, 1}, {0, -62}, {760, 96});
  ui.gamepadMessage->GetComponent<ui::RectTransform>()->SetPivot({0.5f, 0.5f});
  Fill(ui.gamepadMessage, Color(0.04f, 0.05f, 0.1f, 0.88f), "RoundedRect")->raycastTarget = false;
  Write(Cover("Text", ui.gamepadMessage), "", 46)
      ->gameObject()
      ->AddComponent<Language>()
      ->sizeOnly = true;
  ui.gamepadMessage->AddComponent<ui::CanvasGroup>();
  Animate(ui.gamepadMessage, kGamepadMessageAnimation);
  ui.gamepadMessage->SetActive(false);
  ui.fps = Placeholder("FPS", ui.canvas);
  FPSCounter::AddTo(ui.fps);
  ui.fadeIn = MakeFade("FadeIn", ui.canvas, kFadeInAnimation);
  ui.fadeOut = MakeFade("FadeOut", ui.canvas, kFadeOutAnimation);
  return ui;
}

}  // namespace fw::game
