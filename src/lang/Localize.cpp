/*
 * Adds a Language component to a text built in code, gives it its row and size, and fills it again
 * if it is already enabled. Null elements give null back.
 */
#include "lang/Localize.h"

#include "lang/Language.h"
#include "lang/Languages.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace fw::game {

Language* Localize(ui::Text* text, int row, LocalizeOptions options) {
  if (!text) return nullptr;
  auto* language = text->gameObject()->AddComponent<Language>();
  language->text = Ref<ui::Text>(text);
  language->string_ID = row;
  language->capitalize = options.capitalize;
  // Only the English size is set; the others stay 0 and so follow it.
  language->en_size = options.size > 0 ? options.size : text->fontSize();
  // Added to a shown element it filled itself with the defaults; again with the row.
  if (language->isEnabledInLifecycle()) language->SetLanguage();
  return language;
}

Language* LocalizeCaption(GameObject* button, int row, LocalizeOptions options) {
  // A button with no text under it passes null on to Localize, which returns null.
  return button ? Localize(button->GetComponentInChildren<ui::Text>(true), row, options) : nullptr;
}

Language* LocalizeLevel(ui::Text* text, int level) {
  if (!text) return nullptr;
  auto* language = text->gameObject()->AddComponent<Language>();
  language->text = Ref<ui::Text>(text);
  language->string_ID = TextRow::kLevel;
  // `capitalize` keeps its default of true here, whereas Localize turns it off unless asked.
  language->isLevel = true;
  language->level_index = level;
  language->en_size = text->fontSize();
  if (language->isEnabledInLifecycle()) language->SetLanguage();
  return language;
}

}  // namespace fw::game
