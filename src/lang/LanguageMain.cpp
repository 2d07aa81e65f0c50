/*
 * Keeps the column of the chosen language loaded for the game's texts and switches it during play.
 * The chosen index goes from the profile into `value`, then through Column into currentLanguage,
 * from which Text serves its rows. RefreshLanguage therefore has to run before Language, as it
 * does at each call here. Several tables can stand at once, but only the one in `I` sets the
 * interface language and answers the static calls; when it is destroyed, another standing table
 * takes over.
 */
#include "lang/LanguageMain.h"

#include <vector>

#include "lang/Language.h"
#include "lang/Languages.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/SystemLocale.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCase.h"

namespace fw::game {
namespace {

constexpr std::string_view kLanguageKey = "lan";

// The index the profile names, or English; never outside the table.
int StoredIndex() {
  // A stored 25 or -1 reads as 0 here, while the profile keeps the odd number.
  const int stored = Prefs::GetInt(kLanguageKey, 0);
  return stored >= 0 && stored < kLanguageCount ? stored : 0;
}

// Every table created and not yet destroyed, the live one among them.
std::vector<Ref<LanguageMain>>& Standing() {
  static std::vector<Ref<LanguageMain>> standing;
  return standing;
}

}  // namespace

LanguageMain::LanguageMain() {
  const TextTable& table = SharedTextTable();
  // Writing through Column keeps the mapping from index to field in one place. A column whose file
  // could not be read is copied as an empty vector.
  for (int i = 0; i < kLanguageCount; ++i)
    *const_cast<std::vector<std::string>*>(Column(i)) = table.columns[static_cast<size_t>(i)];
  for (const LanguageInfo& language : Languages())
    languages.emplace_back(language.systemName);
}

// The cases must follow the order of Languages(), not the order in which the header declares the
// fields: 10 is Hungarian and 15 is Czech.
const std::vector<std::string>* LanguageMain::Column(int index) const {
  switch (index) {
    case 0:
      return &english;
    case 1:
      return &ukrainian;
    case 2:
      return &french;
    case 3:
      return &german;
    case 4:
      return &italian;
    case 5:
      return &polish;
    case 6:
      return &portuguese;
    case 7:
      return &spanish;
    case 8:
      return &portuguese_Brazil;
    case 9:
      return &turkish;
    case 10:
      return &hungarian;
    case 11:
      return &swedish;
    case 12:
      return &dutch;
    case 13:
      return &danish;
    case 14:
      return &romanian;
    case 15:
      return &czech;
    case 16:
      return &japanese;
    case 17:
      return &chinese_simplified;
    case 18:
      return &chinese_traditional;
    case 19:
      return &korean;
    case 20:
      return &thai;
    default:
      return nullptr;
  }
}

void LanguageMain::OnCreate() {
  Standing().emplace_back(this);
  // The first table stays live; later ones load their column too, but wait in Standing().
  if (!I) I = Ref<LanguageMain>(this);
  RefreshLanguage();
  Language();
}

void LanguageMain::OnDestroy() {
  // Done before the check on `I`, so a table that was never live leaves the list as well.
  // References that have gone dead are dropped on the way.
  std::erase_if(Standing(), [this](const Ref<LanguageMain>& m) { return !m || m.get() == this; });
  if (I.get() != this) return;
  // The scene that held the live table goes (the menu, as a level opens): a table of the scene
  // that stays takes over, so texts shown later still find one.
  I = nullptr;
  for (const Ref<LanguageMain>& next : Standing()) {
    if (!next) continue;
    I = next;
    // The waiting table may hold an older choice, since SetLanguage reloads only the live one, so
    // it reads the profile again. `I` is already set, because Language passes the tag on for the
    // live table alone.
    next->RefreshLanguage();
    next->Language();
    break;
  }
}

void LanguageMain::RefreshLanguage() {
  if (Prefs::HasKey(kLanguageKey)) {
    // Taken without a range check: Language ignores an index outside the table and CurrentIndex
    // reports it as 0.
    value = Prefs::GetInt(kLanguageKey);
  } else {
    LanguageDetect();
  }
}

void LanguageMain::LanguageDetect() {
  const std::vector<std::string> preferred = SystemLocale::PreferredLanguages();
  system_lang = preferred.empty() ? std::string("Unknown") : SystemLanguageName(preferred.front());
  // The names all differ, so at most one index is stored even though the loop runs on after a
  // match.
  for (size_t i = 0; i < languages.size(); ++i) {
    if (languages[i] != system_lang) continue;
    Prefs::SetInt(kLanguageKey, static_cast<int32_t>(i));
    Log::Info("{} language was detected and set as default", system_lang);
  }
  // Without a match, a choice already in the profile is kept; 0 is written only when there is
  // none.
  if (!Prefs::HasKey(kLanguageKey)) {
    Prefs::SetInt(kLanguageKey, 0);
    Log::Info("Localization does not exist...language set to English");
  }
  value = Prefs::GetInt(kLanguageKey);
}

void LanguageMain::Language() {
  const std::vector<std::string>* column = Column(value);
  if (!column) return;
  currentLanguage = *column;
  // Texts without a language of their own follow this one: the CJK glyph forms, the case
  // rules and where lines break.
  if (I.get() == this) ui::SetInterfaceLanguage(LanguageAt(value).tag);
}

int LanguageMain::CurrentIndex() {
  if (LanguageMain* main = I.get()) {
    return main->value >= 0 && main->value < kLanguageCount ? main->value : 0;
  }
  return StoredIndex();
}

std::string LanguageMain::CurrentTag() {
  return LanguageAt(CurrentIndex()).tag;
}

std::string LanguageMain::Text(int row) {
  if (row < 0 || row >= kTextRowCount) return {};
  // Three sources in turn: the live column, the stored language's column in the shared table, then
  // English. If the German file failed to load, both German columns are empty and row 4 comes from
  // English.
  if (LanguageMain* main = I.get();
      main && main->currentLanguage.size() > static_cast<size_t>(row)) {
    return main->currentLanguage[static_cast<size_t>(row)];
  }
  const std::vector<std::string>& column =
      SharedTextTable().columns[static_cast<size_t>(StoredIndex())];
  if (column.size() > static_cast<size_t>(row)) return column[static_cast<size_t>(row)];
  const std::vector<std::string>& english = SharedTextTable().columns[0];
  return english.size() > static_cast<size_t>(row) ? english[static_cast<size_t>(row)]
                                                   : std::string();
}

std::string LanguageMain::UpperText(int row) {
  return ui::ToUpper(Text(row), CurrentTag());
}

bool LanguageMain::SetLanguage(int index) {
  if (index < 0 || index >= kLanguageCount) return false;
  // Stored first, because RefreshLanguage reads the index back from the profile.
  Prefs::SetInt(kLanguageKey, index);
  if (LanguageMain* main = I.get()) {
    main->RefreshLanguage();
    main->Language();
  } else {
    ui::SetInterfaceLanguage(LanguageAt(index).tag);
  }
  // Comes last, so the texts refill from the new column. The full name is needed because plain
  // `Language` means the method inside this class.
  fw::game::Language::RefreshLive();
  return true;
}

bool LanguageMain::SetLanguageByCode(std::string_view tag) {
  // An unknown tag gives -1, which SetLanguage refuses before it stores anything.
  return SetLanguage(LanguageIndexOfTag(tag));
}

void LanguageMain::ResetStatics() {
  I = nullptr;
  Standing().clear();
}

void LanguageMain::Reflect(TypeBuilder<LanguageMain>& t) {
  t.Field("main_font", &LanguageMain::main_font);
  t.Field("value", &LanguageMain::value);
  t.Field("system_lang", &LanguageMain::system_lang);
  t.Operation("RefreshLanguage", &LanguageMain::RefreshLanguage);
  t.Operation("LanguageDetect", &LanguageMain::LanguageDetect);
  t.Operation("Language", &LanguageMain::Language);
}

}  // namespace fw::game
