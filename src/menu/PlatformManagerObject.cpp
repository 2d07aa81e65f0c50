#include "menu/PlatformManagerObject.h"

#include "bootstrap/PlatformManager.h"
#include "bootstrap/RatePrompt.h"
#include "input/FirstSelectedUI.h"
#include "lang/LanguageMain.h"
#include "lang/UpdateLanguageOnEnable.h"
#include "menu/MenuUi.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "world/GameLayers.h"

namespace fw::game {

using namespace menuui;

namespace {

// The rate prompt: its own canvas over the scenes' (under the console), a half-dark cover
// that also keeps clicks from the screen below, and the panel that slides down from the top.
RatePrompt* BuildRatePrompt(GameObject* manager) {
  GameObject* root = GameObject::Create("RatePrompt");
  root->SetLayer(GameLayers::kUi);
  root->transform()->SetParent(manager->transform(), false);
  ui::EnsureRectTransform(root);
  root->AddComponent<ui::Canvas>()->sortingOrder = 90;
  root->AddComponent<ui::CanvasScaler>()->matchWidthOrHeight = 0.5f;
  ui::Image* cover = Fill(Cover("Background", root), Color(0, 0, 0, 0));
  GameObject* panel =
      Card("Window", root, {0.5f, 0.5f}, {0, RatePrompt::kHiddenOffset}, {1000, 420});
  Write(Element("Question", panel, {0.5f, 1}, {0, -50}, {900, 150}),
        "Please rate the game if you like it!", 54, ui::TextAnchor::MiddleCenter, Color::white());
  const Vector2 size(280, 104);
  ui::Button* never = MakeButton("Never", panel, {0.5f, 0}, {-310, 50}, size, "Never", kSlate);
  ui::Button* later = MakeButton("Later", panel, {0.5f, 0}, {0, 50}, size, "Later", kBlue);
  ui::Button* rate = MakeButton("Rate", panel, {0.5f, 0}, {310, 50}, size, "Rate!", kGreen);
  auto* prompt = root->AddComponent<RatePrompt>();
  prompt->bg = cover;
  prompt->windowRect_RateMe = panel->GetComponent<ui::RectTransform>();
  auto answer = [p = Ref<RatePrompt>(prompt)](void (RatePrompt::*action)()) {
    return [p, action] {
      if (RatePrompt* r = p.get()) (r->*action)();
    };
  };
  never->onClick.AddListener(answer(&RatePrompt::ButtonRateMeNever));
  later->onClick.AddListener(answer(&RatePrompt::ButtonRateMeLater));
  rate->onClick.AddListener(answer(&RatePrompt::ButtonRateMeNow));
  auto* focus = panel->AddComponent<FirstSelectedUI>();
  // Later first: a stray Enter neither opens the browser nor ends the question for good.
  focus->firstSelected = later->gameObject();
  for (ui::Button* b : {later, rate, never})
    focus->buttonsList.emplace_back(b);
  root->SetActive(false);
  return prompt;
}

}  // namespace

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
  manager->ratePrompt = BuildRatePrompt(object);
  return object;
}

}  // namespace fw::game
