/*
 * Turns a slider position into the game's language and shows that language's name. One integer
 * index ties it together: it is the stored preference, the slider's value and the position in the
 * name table. At start it flows from the preference to the slider and the label; on a change it
 * flows from the slider to LanguageMain, then the label, then the quality text.
 */
#include "menu/SettingsLanguage.h"

#include <algorithm>

#include "bootstrap/PlayerPrefsHelper.h"
#include "lang/LanguageMain.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "settings/QualitySettingsMenu.h"

namespace fw::game {

// A name's position is its stored index, so reordering the table would give saved choices another
// name.
const std::array<const char*, SettingsLanguage::kLanguages>& SettingsLanguage::MenuNames() {
  static const std::array<const char*, kLanguages> names = {
      "English",
      "\xD0\xA3\xD0\xBA\xD1\x80\xD0\xB0\xD1\x97\xD0\xBD\xD1\x81\xD1\x8C\xD0\xBA\xD0\xB0",
      "Fran\xC3\xA7"
      "ais",
      "Deutsch",
      "Italiana",
      "Polski",
      "Portugu\xC3\xAAs (Portugal)",
      "Espa\xC3\xB1ola",
      "Portugu\xC3\xAAs (Brasil)",
      "T\xC3\xBCrk\xC3\xA7"
      "e",
      "Magyar",
      "Svenska",
      "Nederlands",
      "Dansk",
      "Rom\xC3\xA2n\xC4\x83",
      "\xC4\x8C"
      "e\xC5\xA1tina",
      "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
      "\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87",
      "\xE7\xB9\x81\xE9\xAB\x94\xE4\xB8\xAD\xE6\x96\x87",
      "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4",
      "\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2",
  };
  return names;
}

void SettingsLanguage::SetLanguageByIndex(int index) {
  // An index outside 0 to 20 is pulled to the nearer end: 25 becomes 20, which also keeps the
  // table lookup below in bounds.
  index = std::clamp(index, 0, kLanguages - 1);
  // Stored under "lan", and every text shown is filled again in the new language at once.
  LanguageMain::SetLanguage(index);
  Log::Info("language: {}", MenuNames()[static_cast<size_t>(index)]);
}

void SettingsLanguage::OnStart() {
  const int index = std::clamp(Prefs::GetInt(PlayerPrefsHelper::LanID), 0, kLanguages - 1);
  // Set without notifying, so showing the stored choice does not run OnValueChange and set the
  // language again.
  if (slider) slider->SetValueWithoutNotify(static_cast<float>(index));
  Show(index);
}

void SettingsLanguage::OnValueChange() {
  if (!slider) return;
  const int index = static_cast<int>(slider->value());
  SetLanguageByIndex(index);
  Show(index);
  // The quality's name is a text the game builds: it follows the language.
  if (qualitySet) qualitySet->SetQuality();
}

void SettingsLanguage::Show(int index) {
  if (language)
    language->SetText(MenuNames()[static_cast<size_t>(std::clamp(index, 0, kLanguages - 1))]);
}

void SettingsLanguage::Reflect(TypeBuilder<SettingsLanguage>& t) {
  t.Field("slider", &SettingsLanguage::slider);
  t.Field("language", &SettingsLanguage::language);
  t.Field("qualitySet", &SettingsLanguage::qualitySet);
  t.Operation("OnValueChange", &SettingsLanguage::OnValueChange);
}

}  // namespace fw::game
