#pragma once
// The language table at play: the 21 columns, the chosen language and the font every
// localized text uses. The first live instance is `I`; texts (`Language`) and the code that
// builds texts itself (flip captions, gamepad messages, quality names) read its current
// column. The chosen index is the profile's "lan"; on the very first start it comes from the
// system's language, English when the game does not speak it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Font.h"

namespace fw {
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class LanguageMain : public Behaviour {
 public:
  static inline Ref<LanguageMain> I;

  /// The one font of every localized text; its chain covers all 21 scripts. Texts keep their
  /// own weight (bold captions stay bold).
  ui::Font main_font;
  /// The chosen language index.
  int value = 0;
  /// The system's language by name ("German"), set by detection.
  std::string system_lang;
  /// The column of the chosen language.
  std::vector<std::string> currentLanguage;
  // One column per language, filled in the constructor from the table's files: scenes cannot
  // change the texts.
  std::vector<std::string> english, ukrainian, french, german, italian, polish, portuguese, spanish,
      portuguese_Brazil, turkish, japanese, chinese_simplified, chinese_traditional, czech, korean,
      thai, hungarian, swedish, dutch, danish, romanian;
  /// The system-language names in index order.
  std::vector<std::string> languages;

  LanguageMain();

  void OnCreate() override;
  void OnDestroy() override;

  /// The stored "lan" when there is one, else first-start detection.
  void RefreshLanguage();
  /// First-start detection: "lan" from the system's language, 0 when it has no column.
  void LanguageDetect();
  /// currentLanguage = the column of `value`; a value outside 0..20 keeps the column shown.
  void Language();
  /// The column of a language index, null outside 0..20.
  const std::vector<std::string>* Column(int index) const;

  // ---- for the code that builds texts itself ----

  /// Row `row` of the current column of the live instance; without one, of the language
  /// stored in the profile (English when none is). Empty outside the table.
  static std::string Text(int row);
  /// Text(row) in upper case by the current language's rules.
  static std::string UpperText(int row);
  /// The current language's index and interface tag ("en", "ja", "zh-Hant").
  static int CurrentIndex();
  static std::string CurrentTag();

  /// Chooses a language for good: stores "lan", reloads the live table's column and fills every
  /// live text again at once. False (and nothing changes) for an index outside 0..20. This is
  /// what the settings screen's switch calls.
  static bool SetLanguage(int index);
  /// The same by interface tag ("de", "pt-BR", "zh-Hant"); false for a tag with no column.
  static bool SetLanguageByCode(std::string_view tag);

  static void ResetStatics();
  static void Reflect(TypeBuilder<LanguageMain>& t);
};

}  // namespace fw::game
