// The text table as shipped: every column whole, the rows given for every language exactly as
// they are, no column a copy of another, and every string drawable by the font chain of its
// language (shaped, with no missing-glyph box).

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "lang/Languages.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontFace.h"
#include "platform/ui/TextShaper.h"

namespace fw::game {
namespace {

const TextTable& Table() {
  return SharedTextTable();
}

TEST(TextTable, EveryColumnIsWholeAndEveryShownRowFilled) {
  EXPECT_TRUE(Table().errors.empty()) << Table().errors.front();
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    const auto& column = Table().columns[static_cast<size_t>(lang)];
    ASSERT_EQ(column.size(), static_cast<size_t>(kTextRowCount)) << LanguageAt(lang).column;
    for (int row = 0; row < kTextRowCount; ++row) {
      if (IsShownRow(row)) {
        EXPECT_FALSE(column[static_cast<size_t>(row)].empty())
            << LanguageAt(lang).column << " row " << row;
      }
    }
  }
}

TEST(TextTable, TheEnglishColumnIsTheReference) {
  // Every row a screen shows, except the credited names (15, 16).
  const std::pair<int, const char*> kRows[] = {
      {0, "Start"},
      {1, "Settings"},
      {2, "Credits"},
      {3, "Select"},
      {4, "Back"},
      {5, "Navigate"},
      {6, "Unlock"},
      {7, "Yes"},
      {8, "No"},
      {9, "Unlock car?"},
      {10, "Camera"},
      {11, "Level"},
      {12, "Music"},
      {13, "Sound"},
      {14, "Vibration"},
      {17, "programming,  game design,  level design"},
      {18, "producer"},
      {19, "Made in Ukraine"},
      {20, "Continue"},
      {21, "Restart"},
      {22, "Controls"},
      {23, "Menu"},
      {24, "Pause"},
      {25, "Drive Forward"},
      {26, "Drive Backwards"},
      {27, "Tilt"},
      {28, "Bad luck"},
      {29, "Gold collected:"},
      {30, "Well done"},
      {31, "Star bonus:"},
      {32, "Reward:"},
      {33, "Next"},
      {34, "Gamepad disconnected"},
      {35, "Gamepad connected"},
      {36, "Front flip"},
      {37, "Backflip"},
      {38, "Combo"},
      {39, "Not enough gold"},
      {40, "Level complete:"},
      {41, "Exit"},
      {42, "Very Low"},
      {43, "Low"},
      {44, "Normal"},
      {45, "High"},
      {46, "Very High"},
      {47, "Graphic Quality"},
      {48, "Language"},
      {49, "Resolution"},
      {50, "Full Screen"},
      {51, "Loading"},
      {52, "Change car"},
      {53, "Third-Party Content"},
      {55, "Pedal to the metal!"},
      {56, "Drive Backwards!"},
      {57, "SKIP LEVEL"},
      {58, "TEST DRIVE"},
      {59, "Watch an ad to TEST DRIVE this car?"},
      {60, "Controller disconnected"},
      {61, "Controller connected"},
      {62, "Checkpoint"},
      {63, "Bonus"},
      {71, "Privacy Settings"},
      {73, "Please rate the game if you like it!"},
      {74, "Never"},
      {75, "Later"},
      {76, "Rate!"},
  };
  const auto& english = Table().columns[0];
  ASSERT_EQ(english.size(), static_cast<size_t>(kTextRowCount));
  for (const auto& [row, text] : kRows)
    EXPECT_EQ(english[static_cast<size_t>(row)], text) << "row " << row;
}

TEST(TextTable, TheRowsGivenForEveryLanguageStandAsGiven) {
  const std::pair<const char*, const char*> kStartAndLevel[kLanguageCount] = {
      {"Start", "Level"},     {"Старт", "Рівень"},  {"Jouer", "Niveau"},  {"Spielen", "Level"},
      {"Gioca", "Livello"},   {"Graj", "Trasa"},    {"Iniciar", "Nível"}, {"Jugar", "Nivel"},
      {"Começar", "Nível"},   {"Oyna", "Seviye"},   {"Start", "Szint"},   {"Starta", "Nivå"},
      {"Start", "Level"},     {"Start", "Niveau"},  {"Pornire", "Nivel"}, {"Start", "Úroveň"},
      {"スタート", "レベル"}, {"开始游戏", "关卡"}, {"開始遊戲", "關卡"}, {"시작", "레벨"},
      {"เริ่ม", "เลเวล"},
  };
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    const auto& column = Table().columns[static_cast<size_t>(lang)];
    ASSERT_EQ(column.size(), static_cast<size_t>(kTextRowCount));
    EXPECT_EQ(column[0], kStartAndLevel[lang].first) << LanguageAt(lang).column;
    EXPECT_EQ(column[11], kStartAndLevel[lang].second) << LanguageAt(lang).column;
  }
}

TEST(TextTable, EveryColumnIsItsOwnTranslation) {
  const auto& english = Table().columns[0];
  for (int a = 0; a < kLanguageCount; ++a) {
    const auto& column = Table().columns[static_cast<size_t>(a)];
    for (int b = a + 1; b < kLanguageCount; ++b) {
      EXPECT_NE(column, Table().columns[static_cast<size_t>(b)])
          << LanguageAt(a).column << " and " << LanguageAt(b).column << " are the same";
    }
    if (a == 0) continue;
    // A column left in English would share most of its rows with it; a language repeats an
    // English word here and there ("Menu", "Bonus", the credited names), never most of them.
    int same = 0, shown = 0;
    for (int row = 0; row < kTextRowCount; ++row) {
      if (!IsShownRow(row)) continue;
      ++shown;
      same += column[static_cast<size_t>(row)] == english[static_cast<size_t>(row)] ? 1 : 0;
    }
    EXPECT_LT(same * 4, shown) << LanguageAt(a).column << ": " << same << " of " << shown
                               << " rows are the English text";
  }
  // The credited names are in Cyrillic for Ukrainian, in Latin letters everywhere else.
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    for (int row : {TextRow::kCreditName1, TextRow::kCreditName2}) {
      const std::string& name =
          Table().columns[static_cast<size_t>(lang)][static_cast<size_t>(row)];
      const bool cyrillic = DecodeUtf8(name).front().codepoint >= 0x400;
      EXPECT_EQ(cyrillic, lang == 1) << LanguageAt(lang).column << " row " << row;
      if (lang > 1) {
        EXPECT_EQ(name, Table().columns[0][static_cast<size_t>(row)]);
      }
    }
  }
}

// Every string of every column, and the switch's names, in the regular and the bold chain of
// its language: a face for every character and a real glyph for every shaped cluster.
TEST(TextTable, EveryStringDrawsWithNoMissingGlyph) {
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    const LanguageInfo& info = LanguageAt(lang);
    std::vector<std::string> texts = Table().columns[static_cast<size_t>(lang)];
    texts.emplace_back(info.menuName);
    for (ui::FontWeight weight : {ui::FontWeight::Regular, ui::FontWeight::Bold}) {
      const ui::FontChain& chain =
          ui::FontChainFor(ui::Font(ui::Font::kDefaultFamily, weight), info.tag);
      ASSERT_NE(chain.primary(), nullptr) << "no fonts installed";
      for (const std::string& text : texts) {
        if (text.empty()) continue;
        for (const Utf8Char& c : DecodeUtf8(text)) {
          if (c.codepoint == U' ' || c.codepoint == 0xA0) continue;
          EXPECT_NE(chain.FaceFor(c.codepoint), nullptr)
              << info.column << ": no glyph for U+" << std::hex
              << static_cast<uint32_t>(c.codepoint) << " in \"" << text << "\"";
        }
        for (const ui::ShapedGlyph& g : *ui::ShapeParagraph(text, chain, info.tag))
          EXPECT_NE(g.glyph, 0u) << info.column << ": missing glyph in \"" << text << "\"";
      }
    }
  }
}

TEST(Languages, TagsAndSystemNamesFindTheirLanguage) {
  struct Case {
    const char* tag;
    const char* systemName;
    int index;  // by tag; -1 for a tag with no column of its own
  };
  const Case cases[] = {
      {"en", "English", 0},
      {"uk", "Ukrainian", 1},
      {"pt-PT", "Portuguese", 6},
      {"pt-BR", "Portuguese", 8},
      {"PT-br", "Portuguese", 8},
      {"zh-Hans", "ChineseSimplified", 17},
      {"zh-Hant", "ChineseTraditional", 18},
      {"zh", "ChineseSimplified", -1},
      {"zh_TW", "ChineseTraditional", -1},
      {"de-CH", "German", -1},
      {"el", "Greek", -1},
      {"", "Unknown", -1},
      {"tlh", "Unknown", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SystemLanguageName(c.tag), c.systemName) << c.tag;
    EXPECT_EQ(LanguageIndexOfTag(c.tag), c.index) << c.tag;
  }
  // No system names Brazilian Portuguese: its system-language name is nobody's.
  std::set<std::string> names;
  for (const LanguageInfo& l : Languages())
    names.insert(l.systemName);
  EXPECT_EQ(names.size(), static_cast<size_t>(kLanguageCount));
  EXPECT_EQ(std::string(LanguageAt(-1).column), "english");
  EXPECT_EQ(std::string(LanguageAt(8).column), "portuguese_Brazil");
}

}  // namespace
}  // namespace fw::game
