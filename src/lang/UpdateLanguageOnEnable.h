#pragma once
// A list of localized texts filled again on request: the profile changed under them (a save
// brought in, the profile reset), so the language they show may be another.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class Language;

class UpdateLanguageOnEnable : public Behaviour {
 public:
  std::vector<Ref<Language>> languagesMainMenu;

  /// SetLanguage on every text of the list.
  void UpdateLanguageOnLoad();

  static void Reflect(TypeBuilder<UpdateLanguageOnEnable>& t);
};

}  // namespace fw::game
