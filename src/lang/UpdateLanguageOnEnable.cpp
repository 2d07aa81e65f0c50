/*
 * Refills the texts listed in languagesMainMenu, skipping unset entries; list and call are both
 * registered by name, so the type registry can fill one and run the other.
 */
#include "lang/UpdateLanguageOnEnable.h"

#include "lang/Language.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void UpdateLanguageOnEnable::UpdateLanguageOnLoad() {
  for (const Ref<Language>& language : languagesMainMenu)
    if (language) language->SetLanguage();
}

void UpdateLanguageOnEnable::Reflect(TypeBuilder<UpdateLanguageOnEnable>& t) {
  t.Field("languagesMainMenu", &UpdateLanguageOnEnable::languagesMainMenu);
  t.Operation("UpdateLanguageOnLoad", &UpdateLanguageOnEnable::UpdateLanguageOnLoad);
}

}  // namespace fw::game
