/*
 * Registers the four types of the language code with the reflection system in one call, starting
 * with the table itself.
 */
#include "lang/RegisterLangTypes.h"

#include "lang/FlipLanguageFix.h"
#include "lang/Language.h"
#include "lang/LanguageMain.h"
#include "lang/UpdateLanguageOnEnable.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void RegisterLangTypes() {
  RegisterType<LanguageMain>();
  RegisterType<Language>();
  RegisterType<UpdateLanguageOnEnable>();
  RegisterType<FlipLanguageFix>();
}

}  // namespace fw::game
