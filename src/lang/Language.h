#pragma once
// A localized text: fills the text element on its object with its row (`string_ID`) of the
// chosen language, in the table's font at the size set for that language. It fills when it is
// enabled and whenever something calls SetLanguage on it; a text enabled before the table
// exists waits for it, one check a frame. `sizeOnly` leaves the words alone and manages only
// the font and size (numbers, names). A level button's label (`isLevel`, row 11) reads
// "LEVEL 7" with the number of the level button it sits in. A one-line label too long for its
// box in some language is set a little smaller, so it stays on its button.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {
template <class T>
class TypeBuilder;
namespace ui {
class Text;
}
}  // namespace fw

namespace fw::game {

/// What a level button tells the labels inside it: the level it starts.
class LevelButtonNumber {
 public:
  virtual ~LevelButtonNumber() = default;
  virtual int lvlNumber() const = 0;
};

class Language : public Behaviour {
 public:
  /// The text element on the same object (found there when left empty).
  Ref<ui::Text> text;
  // Font sizes per language, as the scene sets them; 0 takes en_size.
  int en_size = 0;
  int ua_size = 0;
  int fr_size = 0;
  int de_size = 0;
  int it_size = 0;
  int pl_size = 0;
  int pt_size = 0;
  int es_size = 0;
  int pt_brazil_size = 0;
  int Turkish_size = 0;
  int Czech_size = 0;
  int Hungarian_size = 0;
  int Swedish_size = 0;
  int Dutch_size = 0;
  int Danish_size = 0;
  int Romanian_size = 0;
  int Japanese_size = 0;
  int Chinese_simplified_size = 0;
  int Chinese_traditional_size = 0;
  int Korean_size = 0;
  int Thai_size = 0;
  /// Only the font and size are managed; the text is left as it is.
  bool sizeOnly = false;
  /// The label of a level button: its level comes from the button above it.
  bool isLevel = false;
  int level_index = 0;
  /// The sizes above in language-index order (rebuilt before every use).
  std::vector<int> sizes;
  /// The row of the table.
  int string_ID = 0;
  /// Upper case by the language's rules.
  bool capitalize = true;

  void OnEnable() override;
  void OnDisable() override;

  /// Fills the text now, or as soon as the table is ready.
  void SetLanguage();
  /// Fills the text, font and size from the current column.
  void LanguageUpdate();
  /// The table's font on the text element, keeping its weight.
  void ChangeFont();
  /// `sizes` from the size fields, in language-index order.
  void BuildSizes();
  /// The size for the chosen language (the English size where it is 0).
  int SizeFor(int languageIndex) const;

  /// The text of this element's row in the current language, as LanguageUpdate writes it.
  std::string CurrentText() const;

  /// SetLanguage on every enabled Language in the live scenes (a language change).
  static void RefreshLive();
  static void ResetStatics();
  static void Reflect(TypeBuilder<Language>& t);

 private:
  Routine WaitForTable();
  Routine WaitForMainThenSize();
  ui::Text* Target();
  void ApplyFontAndSize();
  void FitWidth(ui::Text& label);
  bool waiting_ = false;
  int madeSize_ = 0;
};

}  // namespace fw::game
