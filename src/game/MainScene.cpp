#include "game/MainScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "bootstrap/PlayerPrefsHelper.h"
#include "input/FirstSelectedUI.h"
#include "level/LevelScenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "world/GameLayers.h"

namespace fw::game {
namespace {

const Color kBackground(0.07f, 0.1f, 0.19f);
const Color kGold(1.0f, 0.8f, 0.2f);
const Color kGreen(0.2f, 0.68f, 0.34f);
const Color kSlate(0.33f, 0.38f, 0.5f);
const Color kSoftText(0.8f, 0.85f, 0.95f);

GameObject* Element(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
  GameObject* object = GameObject::Create(name);
  object->SetLayer(GameLayers::kUi);
  object->transform()->SetParent(parent->transform(), false);
  ui::RectTransform* rect = ui::EnsureRectTransform(object);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object;
}

ui::Image* Fill(GameObject* object, Color colour) {
  auto* image = object->AddComponent<ui::Image>();
  image->color = colour;
  image->sprite = ui::SpriteLibrary::Find("RoundedRect");
  image->type = ui::Image::Type::Sliced;
  return image;
}

ui::Text* Write(GameObject* object, const std::string& text, int size, Color colour, bool bold) {
  auto* label = object->AddComponent<ui::Text>();
  label->SetText(text);
  label->SetFont(
      ui::Font(ui::Font::kDefaultFamily, bold ? ui::FontWeight::Bold : ui::FontWeight::Regular));
  label->SetFontSize(size);
  label->SetAlignment(ui::TextAnchor::MiddleCenter);
  label->SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
  label->SetVerticalOverflow(ui::VerticalWrapMode::Overflow);
  label->color = colour;
  label->raycastTarget = false;
  return label;
}

// A button with the gold focus ring the level's panels have.
ui::Button* MakeButton(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                       const std::string& caption, Color colour, ui::Text** label = nullptr) {
  GameObject* object = Element(name, parent, position, size);
  GameObject* ring = Element("Focus", object, {0, 0}, {size.x + 18, size.y + 18});
  ui::Image* ringImage = Fill(ring, kGold);
  Fill(Element("Face", object, {0, 0}, size), colour);
  auto* button = object->AddComponent<ui::Button>();
  button->targetGraphic = ringImage;
  button->colors.normalColor = Color(1, 1, 1, 0);
  button->colors.highlightedColor = Color(1, 1, 1, 0.55f);
  button->colors.selectedColor = Color(1, 1, 1, 1);
  button->colors.pressedColor = Color(1, 1, 1, 1);
  button->colors.fadeDuration = 0.08f;
  ui::Text* text =
      Write(Element("Caption", object, {0, 0}, size), caption, 48, Color::white(), true);
  if (label) *label = text;
  return button;
}

std::string PlayCaption(int level) {
  return "Play level " + std::to_string(level);
}

}  // namespace

bool BuildMainScene() {
  GameObject* view = GameObject::Create("Main Camera");
  view->SetTag("MainCamera");
  auto* camera = view->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = kBackground;

  GameObject* canvas = GameObject::Create("Canvas");
  canvas->SetLayer(GameLayers::kUi);
  ui::EnsureRectTransform(canvas);
  canvas->AddComponent<ui::Canvas>();
  canvas->AddComponent<ui::CanvasScaler>()->matchWidthOrHeight = 0.5f;
  GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();

  GameObject* back = Element("Background", canvas, {0, 0}, {0, 0});
  auto* backRect = back->GetComponent<ui::RectTransform>();
  backRect->SetAnchors({0, 0}, {1, 1});
  backRect->SetSizeDelta({0, 0});
  back->AddComponent<ui::Image>()->color = kBackground;

  Write(Element("Title", canvas, {0, 300}, {1200, 180}), "Flipwheel", 150, kGold, true);
  Write(Element("Note", canvas, {0, 150}, {1600, 70}),
        "The main menu is still being built. Until it is here, pick a level and play.", 40,
        kSoftText, false);

  // The level to play: the one the player chose last, by the profile.
  auto level = std::make_shared<int>(std::clamp(
      Prefs::GetInt(PlayerPrefsHelper::LevelSelectedID) + 1, kFirstLevelScene, kLastLevelScene));
  ui::Text* caption = nullptr;
  ui::Button* play =
      MakeButton("Play", canvas, {0, -40}, {560, 130}, PlayCaption(*level), kGreen, &caption);
  ui::Button* previous = MakeButton("Previous", canvas, {-420, -40}, {150, 130}, "<", kSlate);
  ui::Button* next = MakeButton("Next", canvas, {420, -40}, {150, 130}, ">", kSlate);
  Ref<ui::Text> playText = caption;
  auto step = [level, playText](int by) {
    *level = std::clamp(*level + by, kFirstLevelScene, kLastLevelScene);
    if (playText) playText->SetText(PlayCaption(*level));
  };
  previous->onClick.AddListener([step] { step(-1); });
  next->onClick.AddListener([step] { step(1); });
  play->onClick.AddListener([level] {
    Prefs::SetInt(PlayerPrefsHelper::LevelSelectedID, *level - 1);
    SceneManager::LoadScene(*level);
  });
  Write(Element("Hint", canvas, {0, -220}, {1600, 60}),
        "Arrows or d-pad to choose, Enter, Space or A to press", 34, kSoftText, false);

  auto* focus = canvas->AddComponent<FirstSelectedUI>();
  focus->firstSelected = play->gameObject();
  focus->buttonsList = {Ref<ui::Button>(previous), Ref<ui::Button>(play), Ref<ui::Button>(next)};
  return true;
}

void RegisterMainScene() {
  SceneManager::AddToBuild(kMenuScene, std::string(kMenuSceneName), BuildMainScene);
}

}  // namespace fw::game
