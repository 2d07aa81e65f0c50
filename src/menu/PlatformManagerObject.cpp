#include "menu/PlatformManagerObject.h"

#include "bootstrap/PlatformManager.h"
#include "lang/LanguageMain.h"
#include "lang/UpdateLanguageOnEnable.h"
#include "menu/MenuUi.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "world/GameLayers.h"

namespace fw::game {

using namespace menuui;

GameObject* BuildPlatformManagerObject(bool active) {
  GameObject* object = GameObject::Create("PlatformManager");
  // Inactive from the start, so nothing of it runs before the loader decides.
  object->SetActive(active);
  auto* manager = object->AddComponent<PlatformManager>();
  // The language table lives with the manager; the menu lists its texts in `language`.
  object->AddComponent<LanguageMain>();
  manager->language = object->AddComponent<UpdateLanguageOnEnable>();

  // The console: its own canvas, drawn over every scene's, and never in the way of a click.
  GameObject* console = GameObject::Create("DevConsole");
  console->SetLayer(GameLayers::kUi);
  console->transform()->SetParent(object->transform(), false);
  ui::EnsureRectTransform(console);
  console->AddComponent<ui::Canvas>()->sortingOrder = 100;
  console->AddComponent<ui::CanvasScaler>()->matchWidthOrHeight = 0.5f;
  GameObject* window = Element("Window", console, {0, 1}, {24, -24}, {1100, 640});
  Fill(window, Color(0.02f, 0.03f, 0.06f, 0.82f), "RoundedRect")->raycastTarget = false;
  Write(Element("Title", window, {0, 1}, {24, -14}, {900, 44}), "Developer console", 30,
        ui::TextAnchor::MiddleLeft, kGold);
  GameObject* block = Element("Log", window, {0, 1}, {24, -70}, {1052, 550});
  ui::Text* text = Write(block, "", 22, ui::TextAnchor::UpperLeft, Color::white(), false);
  text->SetSupportRichText(true);
  text->SetHorizontalOverflow(ui::HorizontalWrapMode::Wrap);
  // Hidden until asked for; the manager hides it too when it starts.
  console->SetActive(false);
  manager->windowLogs = console;
  manager->textLogs = text;
  return object;
}

}  // namespace fw::game
