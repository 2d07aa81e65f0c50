/*
 * Fills a text label with its row of the current language table and gives it that language's font
 * and size. Enabling a label lists it in Live and leads through SetLanguage, which waits for the
 * table if needed, to LanguageUpdate. Labels marked sizeOnly keep their words and get only font
 * and size. RefreshLive repeats this for the enabled labels after a language change.
 */
#include "lang/Language.h"

#include <algorithm>

#include "lang/LanguageMain.h"
#include "lang/Languages.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCase.h"

namespace fw::game {
namespace {

// The enabled texts, so a language change reaches every one that is shown.
std::vector<Ref<Language>>& Live() {
  static std::vector<Ref<Language>> live;
  return live;
}

// A table of one row or none counts as not loaded yet.
bool TableReady() {
  const LanguageMain* main = LanguageMain::I.get();
  return main && main->currentLanguage.size() > 1;
}

}  // namespace

ui::Text* Language::Target() {
  if (!text) text = Ref<ui::Text>(GetComponent<ui::Text>());
  return text.get();
}

void Language::OnEnable() {
  Live().emplace_back(this);
  // The level number must be known before SetLanguage, because CurrentText appends it to the level
  // row.
  if (isLevel) {
    if (auto* button = GetComponentInParent<LevelButtonNumber>(true))
      level_index = button->lvlNumber();
  }
  if (!sizeOnly) {
    SetLanguage();
    return;
  }
  // Must come before any size is applied: SizeFor falls back to en_size while the list is
  // incomplete.
  BuildSizes();
  if (LanguageMain::I) {
    ApplyFontAndSize();
  } else {
    StartRoutine(WaitForMainThenSize());
  }
}

void Language::OnDisable() {
  // Also drops entries whose label no longer exists.
  std::erase_if(Live(), [this](const Ref<Language>& l) { return !l || l.get() == this; });
  waiting_ = false;
}

void Language::SetLanguage() {
  if (TableReady()) {
    LanguageUpdate();
    return;
  }
  // One waiting routine is enough; it reads the table when it is ready, so further calls have
  // nothing to add.
  if (waiting_) return;
  Log::Info("Language is Null");
  waiting_ = true;
  StartRoutine(WaitForTable());
}

Routine Language::WaitForTable() {
  while (!TableReady())
    co_await NextFrame{};
  waiting_ = false;
  LanguageUpdate();
}

Routine Language::WaitForMainThenSize() {
  while (!LanguageMain::I)
    co_await NextFrame{};
  ApplyFontAndSize();
}

std::string Language::CurrentText() const {
  const LanguageMain* main = LanguageMain::I.get();
  // A missing manager or a row number outside the table gives an empty text instead of a bad read.
  if (!main || string_ID < 0 || static_cast<size_t>(string_ID) >= main->currentLanguage.size())
    return {};
  const std::string tag = LanguageAt(main->value).tag;
  const std::string& row = main->currentLanguage[static_cast<size_t>(string_ID)];
  // The level row is put in capitals whatever capitalize says: "Level" with index 7 becomes "LEVEL
  // 7".
  if (string_ID == TextRow::kLevel)
    return ui::ToUpper(row, tag) + " " + std::to_string(level_index);
  return capitalize ? ui::ToUpper(row, tag) : row;
}

void Language::LanguageUpdate() {
  ui::Text* label = Target();
  if (!label) return;
  ChangeFont();
  label->SetText(CurrentText());
  BuildSizes();
  // Comes after the font and the text are set, since FitWidth measures the label as it then
  // stands.
  ApplyFontAndSize();
}

void Language::ChangeFont() {
  ui::Text* label = Target();
  const LanguageMain* main = LanguageMain::I.get();
  if (!label || !main) return;
  // Takes only the family from the language manager; the label keeps its own weight.
  label->SetFont(ui::Font(main->main_font.family(), label->font().weight()));
}

void Language::BuildSizes() {
  // Index order; Czech is declared among the others but belongs between Romanian and Japanese.
  sizes = {en_size,
           ua_size,
           fr_size,
           de_size,
           it_size,
           pl_size,
           pt_size,
           es_size,
           pt_brazil_size,
           Turkish_size,
           Hungarian_size,
           Swedish_size,
           Dutch_size,
           Danish_size,
           Romanian_size,
           Czech_size,
           Japanese_size,
           Chinese_simplified_size,
           Chinese_traditional_size,
           Korean_size,
           Thai_size};
}

int Language::SizeFor(int languageIndex) const {
  if (sizes.size() != static_cast<size_t>(kLanguageCount)) return en_size;
  // Clamping turns an index of -1 into 0. A size of 0 means none was set for that language and
  // falls back to the first entry, English, which may itself be 0.
  const int index = std::clamp(languageIndex, 0, kLanguageCount - 1);
  const int size = sizes[static_cast<size_t>(index)];
  return size != 0 ? size : sizes[0];
}

void Language::ApplyFontAndSize() {
  ui::Text* label = Target();
  if (!label) return;
  ChangeFont();
  // A text with no sizes set keeps the size it was made with (before any fitting).
  if (madeSize_ == 0) madeSize_ = label->fontSize();
  const int size = SizeFor(LanguageMain::CurrentIndex());
  // Starts again from the full size each time, so a label shrunk for one language does not stay
  // small in the next.
  label->SetFontSize(size > 0 ? size : madeSize_);
  if (!sizeOnly) FitWidth(*label);
}

void Language::FitWidth(ui::Text& label) {
  // A one-line label whose words run longer in this language than its box gets a smaller size
  // instead of spilling over its button; a label that wraps has room in its lines.
  if (label.horizontalOverflow() != ui::HorizontalWrapMode::Overflow) return;
  const auto* rect = label.GetComponent<ui::RectTransform>();
  const float box = rect ? rect->rect().width : 0.0f;
  if (box <= 0.0f) return;
  // Width need not follow font size exactly, so the result is measured again, up to three times;
  // after that the text may still be a little wide.
  for (int tries = 0; tries < 3; ++tries) {
    const float wide = label.preferredWidth();
    if (wide <= box) return;
    const int size = label.fontSize();
    // With size 40, a box of 200 and a text 250 wide, this gives 32. The size - 1 bound makes each
    // try shrink by at least one.
    const int smaller = std::min(size - 1, static_cast<int>(static_cast<float>(size) * box / wide));
    if (smaller < 1) return;
    label.SetFontSize(smaller);
  }
}

void Language::RefreshLive() {
  // Copied first: filling a text may enable or disable others.
  const std::vector<Ref<Language>> live = Live();
  for (const Ref<Language>& l : live) {
    // An entry in the copy may have been destroyed or disabled by a label handled earlier in this
    // loop.
    if (Language* language = l.get(); language && language->isEnabledInLifecycle()) {
      if (language->sizeOnly) {
        language->BuildSizes();
        language->ApplyFontAndSize();
      } else {
        language->SetLanguage();
      }
    }
  }
}

void Language::ResetStatics() {
  // The list is static and would otherwise carry its entries past a reset.
  Live().clear();
}

void Language::Reflect(TypeBuilder<Language>& t) {
  t.Field("text", &Language::text);
  t.Field("en_size", &Language::en_size);
  t.Field("ua_size", &Language::ua_size);
  t.Field("fr_size", &Language::fr_size);
  t.Field("de_size", &Language::de_size);
  t.Field("it_size", &Language::it_size);
  t.Field("pl_size", &Language::pl_size);
  t.Field("pt_size", &Language::pt_size);
  t.Field("es_size", &Language::es_size);
  t.Field("pt_brazil_size", &Language::pt_brazil_size);
  t.Field("Turkish_size", &Language::Turkish_size);
  t.Field("Czech_size", &Language::Czech_size);
  t.Field("Hungarian_size", &Language::Hungarian_size);
  t.Field("Swedish_size", &Language::Swedish_size);
  t.Field("Dutch_size", &Language::Dutch_size);
  t.Field("Danish_size", &Language::Danish_size);
  t.Field("Romanian_size", &Language::Romanian_size);
  t.Field("Japanese_size", &Language::Japanese_size);
  t.Field("Chinese_simplified_size", &Language::Chinese_simplified_size);
  t.Field("Chinese_traditional_size", &Language::Chinese_traditional_size);
  t.Field("Korean_size", &Language::Korean_size);
  t.Field("Thai_size", &Language::Thai_size);
  t.Field("sizeOnly", &Language::sizeOnly);
  t.Field("isLevel", &Language::isLevel);
  t.Field("level_index", &Language::level_index);
  t.Field("sizes", &Language::sizes);
  t.Field("string_ID", &Language::string_ID);
  t.Field("capitalize", &Language::capitalize);
  t.Operation("SetLanguage", &Language::SetLanguage);
  t.Operation("LanguageUpdate", &Language::LanguageUpdate);
  t.Operation("ChangeFont", &Language::ChangeFont);
}

}  // namespace fw::game
