/*
 * Holds the fixed list of languages, matches language tags against it and reads the text files
 * into the table. The position in kLanguages is the language index everywhere: for the columns of
 * TextTable, for the tag lookup and for the number kept in the profile. Detection goes from a
 * system tag through SystemLanguageName to a name, which the caller compares with systemName.
 * SharedTextTable reads the files on its first call and hands out the same table afterwards.
 */
#include "lang/Languages.h"

#include <cctype>

#include "platform/content/ContentRead.h"
#include "platform/content/ContentRoot.h"
#include "platform/core/Log.h"

namespace fw::game {
namespace {

// Reordering the entries would change the language of existing profiles and break the match with
// LanguageMain::Column. The last name in an entry has to be spelled as in kSystemNames, or as the
// Chinese names in SystemLanguageName, for detection to find it.
constexpr std::array<LanguageInfo, kLanguageCount> kLanguages = {{
    {"english", "en", "English", "English"},
    {"ukrainian", "uk", "Українська", "Ukrainian"},
    {"french", "fr", "Français", "French"},
    {"german", "de", "Deutsch", "German"},
    {"italian", "it", "Italiana", "Italian"},
    {"polish", "pl", "Polski", "Polish"},
    {"portuguese", "pt-PT", "Português (Portugal)", "Portuguese"},
    {"spanish", "es", "Española", "Spanish"},
    {"portuguese_Brazil", "pt-BR", "Português (Brasil)", "Portuguese_Brazil"},
    {"turkish", "tr", "Türkçe", "Turkish"},
    {"hungarian", "hu", "Magyar", "Hungarian"},
    {"swedish", "sv", "Svenska", "Swedish"},
    {"dutch", "nl", "Nederlands", "Dutch"},
    {"danish", "da", "Dansk", "Danish"},
    {"romanian", "ro", "Română", "Romanian"},
    {"czech", "cs", "Čeština", "Czech"},
    {"japanese", "ja", "日本語", "Japanese"},
    {"chinese_simplified", "zh-Hans", "简体中文", "ChineseSimplified"},
    {"chinese_traditional", "zh-Hant", "繁體中文", "ChineseTraditional"},
    {"korean", "ko", "한국어", "Korean"},
    {"thai", "th", "ไทย", "Thai"},
}};

// Languages the system may name, by their primary subtag. The game's own come first; the rest
// are named only so the log says what was found before it falls back to English.
struct SystemName {
  // Written in lower case, since it is compared with a subtag that was lowered first.
  const char* subtag;
  const char* name;
};
// Chinese is absent because SystemLanguageName settles it before this list is searched. Two
// subtags may share a name, as "no" and "nb" do.
constexpr SystemName kSystemNames[] = {
    {"en", "English"},       {"uk", "Ukrainian"},  {"fr", "French"},     {"de", "German"},
    {"it", "Italian"},       {"pl", "Polish"},     {"pt", "Portuguese"}, {"es", "Spanish"},
    {"tr", "Turkish"},       {"hu", "Hungarian"},  {"sv", "Swedish"},    {"nl", "Dutch"},
    {"da", "Danish"},        {"ro", "Romanian"},   {"cs", "Czech"},      {"ja", "Japanese"},
    {"ko", "Korean"},        {"th", "Thai"},       {"el", "Greek"},      {"ru", "Russian"},
    {"be", "Belarusian"},    {"bg", "Bulgarian"},  {"ar", "Arabic"},     {"he", "Hebrew"},
    {"fi", "Finnish"},       {"no", "Norwegian"},  {"nb", "Norwegian"},  {"sk", "Slovak"},
    {"sl", "Slovenian"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"et", "Estonian"},
    {"id", "Indonesian"},    {"vi", "Vietnamese"}, {"ca", "Catalan"},    {"eu", "Basque"},
    {"af", "Afrikaans"},     {"is", "Icelandic"},  {"fo", "Faroese"},    {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"},
};

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes of UTF-8 text can have where char is signed.
  for (char& c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The subtags of a tag, lower case: "zh_Hant-TW" -> zh, hant, tw.
std::vector<std::string> Subtags(std::string_view tag) {
  // Starts with one empty part, so back() has something to add to and front() exists even for an
  // empty tag.
  std::vector<std::string> parts(1);
  for (char c : Lower(tag)) {
    if (c == '-' || c == '_') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

// Gives a column whole or empty. A ContentError ends up in `errors` instead of leaving the
// function, so one damaged file does not stop the other languages from being read.
std::vector<std::string> ReadColumn(const LanguageInfo& language,
                                    std::vector<std::string>& errors) {
  const std::string relative = std::string("localization/") + language.column + ".json";
  // 262144 bytes, applied both to reading the file and to parsing it.
  constexpr size_t kMaxBytes = 256 * 1024;
  std::vector<std::string> rows;
  try {
    const std::optional<std::filesystem::path> path = ResolveContentPath(relative, "text table");
    if (!path) throw content::ContentError(relative, "", "not a content path");
    const content::Document doc =
        content::Parse(content::ReadFileText(path->string(), relative, kMaxBytes), relative,
                       {.maxBytes = kMaxBytes});
    content::ObjectReader file{content::Entry(doc)};
    const content::Entry list = file.Required("rows");
    // Rows are found by position, so the count has to be exact: with row 10 left out, "level"
    // would sit at 10 and each later text would be one off.
    if (list.List().size() != static_cast<size_t>(kTextRowCount)) {
      list.Fail("expected " + std::to_string(kTextRowCount) + " rows, found " +
                std::to_string(list.List().size()));
    }
    list.ForEach([&](const content::Entry& row) { rows.push_back(row.String()); });
    file.Finish();
  } catch (const content::ContentError& e) {
    errors.push_back(e.message());
    // Drops rows pushed before the error, so no half-filled column gets out.
    rows.clear();
  }
  return rows;
}

}  // namespace

std::span<const LanguageInfo, kLanguageCount> Languages() {
  return kLanguages;
}

const LanguageInfo& LanguageAt(int index) {
  return index >= 0 && index < kLanguageCount ? kLanguages[static_cast<size_t>(index)]
                                              : kLanguages[0];
}

int LanguageIndexOfTag(std::string_view tag) {
  // The whole tag has to match apart from case: "PT-br" finds 8, but "pt" finds nothing, and
  // neither does "zh_Hant" with its underscore.
  const std::string wanted = Lower(tag);
  for (int i = 0; i < kLanguageCount; ++i)
    if (Lower(kLanguages[static_cast<size_t>(i)].tag) == wanted) return i;
  return -1;
}

std::string SystemLanguageName(std::string_view tag) {
  const std::vector<std::string> parts = Subtags(tag);
  const std::string& primary = parts.front();
  // The first subtag that decides wins, from left to right. "zh-Hans-HK" is simplified because
  // "hans" comes before "hk", while "zh-HK" is traditional.
  if (primary == "zh") {
    // Chinese is told apart by its script, or else by where it is written.
    for (size_t i = 1; i < parts.size(); ++i) {
      if (parts[i] == "hant" || parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo")
        return "ChineseTraditional";
      if (parts[i] == "hans" || parts[i] == "cn" || parts[i] == "sg") return "ChineseSimplified";
    }
    // A bare "zh", or one with only subtags not checked above, counts as simplified.
    return "ChineseSimplified";
  }
  // Only the primary subtag counts here, so "en-GB" and "en-US" both give "English".
  for (const SystemName& n : kSystemNames)
    if (primary == n.subtag) return n.name;
  return "Unknown";
}

bool IsShownRow(int row) {
  if (row < 0 || row >= kTextRowCount) return false;
  // The rows refused here and below are 54, 64 to 70, 72 and 77 to 81, which leaves 68 of the 82
  // shown.
  if (row == 54 || row == 72) return false;
  if (row >= 64 && row <= 70) return false;
  if (row >= 77) return false;
  return true;
}

TextTable ReadTextTable() {
  TextTable table;
  for (size_t i = 0; i < kLanguages.size(); ++i)
    table.columns[i] = ReadColumn(kLanguages[i], table.errors);
  // Logged once all files are read, in index order; the messages also stay in the table for the
  // caller.
  for (const std::string& e : table.errors)
    Log::Error("{}", e);
  return table;
}

const TextTable& SharedTextTable() {
  // A function-local static is initialized once, even with several threads calling. Files changed
  // later in the run are not picked up.
  static const TextTable table = ReadTextTable();
  return table;
}

}  // namespace fw::game
