#include "level/LevelInterface.h"

#include "level/CoinCanvasText.h"
#include "level/LevelScenes.h"
#include "level/SlowMotion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "world/GameLayers.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

const Color kPanelColour(0.09f, 0.12f, 0.22f, 0.94f);
const Color kGold(1.0f, 0.8f, 0.2f);
const Color kGreen(0.22f, 0.72f, 0.36f);
const Color kBlue(0.2f, 0.5f, 0.92f);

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

// An element that covers its parent.
GameObject* Cover(const std::string& name, GameObject* parent) {
  GameObject* object = Element(name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* rect = object->GetComponent<ui::RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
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
                Color colour = Color::white()) {
  auto* label = object->AddComponent<ui::Text>();
  label->SetText(text);
  label->SetFont(ui::Font(ui::Font::kDefaultFamily, ui::FontWeight::Bold));
  label->SetFontSize(size);
  label->SetAlignment(alignment);
  // Labels are one line each: a line taller than its box still shows.
  label->SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
  label->SetVerticalOverflow(ui::VerticalWrapMode::Overflow);
  label->color = colour;
  label->raycastTarget = false;
  return label;
}

GameObject* MakeButton(const std::string& name, GameObject* parent, Vector2 position,
                       const std::string& caption, Color colour, void (*onClick)()) {
  GameObject* object = Element(name, parent, {0.5f, 0.5f}, position, {340, 110});
  ui::Image* face = Fill(object, colour, "RoundedRect");
  auto* button = object->AddComponent<ui::Button>();
  button->targetGraphic = face;
  button->onClick.AddListener(onClick);
  Write(Cover("Caption", object), caption, 46);
  return object;
}

struct ResultsPanel {
  GameObject* panel;
  GameObject* card;  ///< where its buttons go
};

// A results panel: the screen dimmed, a card with a title; hidden until the level ends.
ResultsPanel MakeResultsPanel(const std::string& name, GameObject* canvas, const std::string& title,
                              Color titleColour, const std::string& subtitle) {
  GameObject* panel = Cover(name, canvas);
  Fill(panel, Color(0, 0, 0, 0.55f));
  GameObject* card = Element("Card", panel, {0.5f, 0.5f}, {0, 20}, {940, 560});
  Fill(card, kPanelColour, "RoundedRect");
  Write(Element("Title", card, {0.5f, 1.0f}, {0, -60}, {900, 140}), title, 104,
        ui::TextAnchor::MiddleCenter, titleColour);
  Write(Element("Subtitle", card, {0.5f, 1.0f}, {0, -200}, {900, 70}), subtitle, 44,
        ui::TextAnchor::MiddleCenter, Color(0.82f, 0.86f, 0.95f));
  panel->SetActive(false);
  return {panel, card};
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

// Time goes back to normal before any scene change: a slow motion or a pause must not carry
// over into the next attempt.
void LeaveLevel() {
  if (LevelState::I) LevelState::I->resetScene = true;
  NormalTime();
}

}  // namespace

void RestartLevel() {
  LeaveLevel();
  SceneManager::ReloadActiveScene();
}

void OpenNextLevel() {
  LeaveLevel();
  const int next = SceneManager::GetActiveScene().buildIndex() + 1;
  if (next > kLastLevelScene || !SceneManager::LoadScene(next)) {
    Log::Info("no level after this one; the menu opens instead");
    SceneManager::LoadScene("Main");
  }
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
  ui.pause->AddComponent<ui::Button>();
  Write(Cover("Bars", ui.pause), "II", 56, ui::TextAnchor::MiddleCenter, kPanelColour);

  // The results panels (row texts of the game's table: "Well done", "Bad luck", ...).
  const ResultsPanel win =
      MakeResultsPanel("WinPanel", ui.canvas, "Well done", kGold, LevelLabel(number, name));
  ui.win = win.panel;
  ui.restartWin = MakeButton("RestartWin", win.card, {-190, -150}, "Restart", kBlue, RestartLevel);
  ui.next = MakeButton("Next", win.card, {190, -150}, "Next", kGreen, OpenNextLevel);
  const ResultsPanel lose = MakeResultsPanel("GameOverPanel", ui.canvas, "Bad luck",
                                             Color(1.0f, 0.45f, 0.4f), LevelLabel(number, name));
  ui.gameOver = lose.panel;
  ui.restartLose = MakeButton("RestartLose", lose.card, {0, -150}, "Restart", kBlue, RestartLevel);

  // Filled by the pause menu, the tutorials, the fades and the frame counter.
  ui.pauseMenu = Placeholder("PauseMenu", ui.canvas);
  ui.training = Placeholder("Training", ui.canvas);
  ui.gamePadTraining = Placeholder("GamePadTraining", ui.canvas);
  ui.fps = Placeholder("FPS", ui.canvas);
  ui.fadeOut = Placeholder("FadeOut", ui.canvas);
  Fill(ui.fadeOut, Color::black());
  return ui;
}

}  // namespace fw::game
