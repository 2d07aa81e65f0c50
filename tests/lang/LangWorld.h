#pragma once
// A game test world with an empty profile in memory and the system's languages pretended, for
// the language tests.

#include <string>
#include <vector>

#include "game/GameTestWorld.h"
#include "lang/Language.h"
#include "lang/LanguageMain.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/SystemLocale.h"
#include "platform/ui/Text.h"

namespace fw::game::testing {

class LangWorld : public GameTestWorld {
 public:
  explicit LangWorld(std::vector<std::string> systemLanguages = {"en-GB"}) {
    Prefs::UseMemory();
    Prefs::DeleteAll();
    SystemLocale::SetOverride(std::move(systemLanguages));
  }
  ~LangWorld() { Prefs::DeleteAll(); }

  static LanguageMain* MakeTable() {
    return GameObject::Create("LanguageMain")->AddComponent<LanguageMain>();
  }

  /// A text element showing `row`, as written in the table (no capitals).
  static Language* MakeText(int row, GameObject* parent = nullptr, bool capitalize = false) {
    GameObject* object = GameObject::Create("Text " + std::to_string(row));
    if (parent) object->transform()->SetParent(parent->transform(), false);
    object->AddComponent<ui::Text>();
    // The fields are set before the element wakes, as a scene sets them.
    const bool wasActive = object->activeSelf();
    object->SetActive(false);
    auto* language = object->AddComponent<Language>();
    language->string_ID = row;
    language->capitalize = capitalize;
    object->SetActive(wasActive);
    return language;
  }

  static std::string Shown(const Language* language) {
    return language->GetComponent<ui::Text>()->text();
  }
};

}  // namespace fw::game::testing
