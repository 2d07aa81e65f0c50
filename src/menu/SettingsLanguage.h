#pragma once
// The settings screen's language row: a slider over the 21 languages with its step buttons and
// the chosen language's own name. The language system fills every text from the choice; until
// it is in, the choice is stored and the quality name is shown again.

#include <array>
#include <string>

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

class QualitySettingsMenu;

class SettingsLanguage : public Behaviour {
 public:
  static constexpr int kLanguages = 21;
  /// Each language by its own name, in the order of the stored index.
  static const std::array<const char*, kLanguages>& MenuNames();
  /// Makes `index` the game's language (stored under "lan").
  static void SetLanguageByIndex(int index);

  Ref<ui::Slider> slider;
  Ref<ui::Text> language;
  Ref<QualitySettingsMenu> qualitySet;

  void OnStart() override;
  void OnValueChange();

  static void Reflect(TypeBuilder<SettingsLanguage>& t);

 private:
  void Show(int index);
};

}  // namespace fw::game
