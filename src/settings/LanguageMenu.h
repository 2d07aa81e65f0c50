#pragma once
// The language switch of the settings screen: a slider of whole steps 0..20 and the name of
// the language it points at. Moving it chooses the language at once: the profile's "lan", the
// table's column, every text shown and the quality's name.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
template <class T>
class TypeBuilder;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace fw

namespace fw::game {

class Language;

class LanguageMenu : public Behaviour {
 public:
  /// The slider on the same object (found there when left empty).
  Ref<ui::Slider> slider;
  /// Shows the menu name of the language chosen.
  Ref<ui::Text> language;
  /// Texts filled again after a change (the others follow the language too, see Refresh).
  std::vector<Ref<Language>> textRefresh;
  /// The quality screen (QualitySettingsMenu), whose level name is written again in the new
  /// language through its "SetQuality".
  Ref<Behaviour> qualitySet;
  /// The 21 names the switch shows, in language-index order.
  std::vector<std::string> languages;

  LanguageMenu();

  void OnEnable() override;
  /// Applies the slider's position as the language.
  void OnValueChange();
  /// Re-reads the language and fills the listed texts and the quality's name again.
  void Refresh();

  static void Reflect(TypeBuilder<LanguageMenu>& t);

 private:
  ui::Slider* Slider();
};

}  // namespace fw::game
