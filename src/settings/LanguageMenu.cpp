/*
 * Turns a slider position into the language index, stores it and has everything that shows text
 * follow. Enabling the screen and moving the slider both go through OnValueChange, which ends in
 * Refresh. The order matters: the index is stored first, then the language table is re-read, then
 * the texts are filled from it.
 */
#include "settings/LanguageMenu.h"

#include <cmath>

#include "lang/Language.h"
#include "lang/LanguageMain.h"
#include "lang/Languages.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/TypeRegistry.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace fw::game {

LanguageMenu::LanguageMenu() {
  for (const LanguageInfo& l : Languages())
    languages.emplace_back(l.menuName);
}

ui::Slider* LanguageMenu::Slider() {
  if (!slider) slider = Ref<ui::Slider>(GetComponent<ui::Slider>());
  return slider.get();
}

// The range is set before the stored index is put in. That is done without notifying, and
// OnValueChange is then called directly, so it runs once even if the slider already stood there.
void LanguageMenu::OnEnable() {
  ui::Slider* s = Slider();
  if (!s) return;
  s->SetWholeNumbers(true);
  s->SetMinValue(0.0f);
  s->SetMaxValue(static_cast<float>(kLanguageCount - 1));
  s->SetValueWithoutNotify(static_cast<float>(Prefs::GetInt("lan", 0)));
  OnValueChange();
}

void LanguageMenu::OnValueChange() {
  ui::Slider* s = Slider();
  if (!s) return;
  // Rounded to the nearest step, then kept in range: 3.6 gives 4, and 25 would give 20.
  const int index = std::clamp(static_cast<int>(std::lround(s->value())), 0, kLanguageCount - 1);
  // The names are a registered field and may be fewer than the languages; the label then keeps its
  // text.
  if (language && static_cast<size_t>(index) < languages.size())
    language->SetText(languages[static_cast<size_t>(index)]);
  Prefs::SetInt("lan", index);
  Refresh();
}

void LanguageMenu::Refresh() {
  if (LanguageMain* main = LanguageMain::I.get()) {
    main->RefreshLanguage();
    main->Language();
  }
  for (const Ref<Language>& text : textRefresh)
    if (text) text->SetLanguage();
  // The listed texts first, as the switch promises; then every other text on screen, so
  // nothing shown keeps the old language.
  Language::RefreshLive();
  // The quality screen writes its level's name itself; it offers that as "SetQuality".
  if (Behaviour* quality = qualitySet.get()) {
    // Called by name, so this code needs only a Behaviour. In QualitySettingsMenu the call also
    // applies the whole level again, not just its name.
    if (const TypeInfo* type = TypeRegistry::Of(*quality))
      type->Call(type->InstanceOf(quality), "SetQuality");
  }
}

void LanguageMenu::Reflect(TypeBuilder<LanguageMenu>& t) {
  t.Field("slider", &LanguageMenu::slider);
  t.Field("language", &LanguageMenu::language);
  t.Field("textRefresh", &LanguageMenu::textRefresh);
  t.Field("qualitySet", &LanguageMenu::qualitySet);
  t.Field("languages", &LanguageMenu::languages);
  t.Operation("OnValueChange", &LanguageMenu::OnValueChange);
  t.Operation("Refresh", &LanguageMenu::Refresh);
}

}  // namespace fw::game
