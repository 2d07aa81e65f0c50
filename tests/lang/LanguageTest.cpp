// The chosen language: first-start detection from the system, the switch, and every text
// following a change.

#include <gtest/gtest.h>

#include <cstdlib>

#include "../platform/prefs/LogCapture.h"
#include "LangWorld.h"
#include "lang/FlipLanguageFix.h"
#include "lang/Languages.h"
#include "lang/Localize.h"
#include "lang/UpdateLanguageOnEnable.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "settings/LanguageMenu.h"

namespace fw::game {
namespace {

using fw::testing::LogCapture;
using testing::LangWorld;

// Checks that three things agree: the index stored under "lan", the column held by the live
// LanguageMain, and the words and sizes shown by Language texts. The index arrives by detection
// when a table is made, by the switch or the slider, or by a direct write to the profile, which
// reaches the texts only after a refill. Profile, live table and environment variables are shared
// by the whole process, so each test that needs a profile starts from a fresh LangWorld. Order
// matters throughout: what a component reads on waking has to be stored before it is made or
// activated.
TEST(LanguageDetect, FirstStartTakesTheSystemsLanguage) {
  struct Case {
    std::vector<std::string> system;
    int lan;
    const char* logLine;
  };
  const char* kFallBack = "Localization does not exist...language set to English";
  // The number is the column stored in the profile. Chinese is split by script or region:
  // zh-Hans-CN gives 17, while zh-TW and zh-HK both give 18.
  const Case cases[] = {
      {{"de-DE"}, 3, "German language was detected and set as default"},
      {{"it-IT", "en-US"}, 4, "Italian language was detected and set as default"},
      {{"uk"}, 1, "Ukrainian language was detected and set as default"},
      {{"ja-JP"}, 16, "Japanese language was detected and set as default"},
      {{"zh-Hans-CN"}, 17, "ChineseSimplified language was detected and set as default"},
      {{"zh-TW"}, 18, "ChineseTraditional language was detected and set as default"},
      {{"zh-HK"}, 18, "ChineseTraditional language was detected and set as default"},
      {{"th-TH"}, 20, "Thai language was detected and set as default"},
      {{"cs-CZ"}, 15, "Czech language was detected and set as default"},
      // Brazil's Portuguese is Portuguese to the system: the Brazilian column is a choice.
      {{"pt-BR"}, 6, "Portuguese language was detected and set as default"},
      // The first language the system names decides, even when a later one has a column.
      {{"el-GR", "de-DE"}, 0, kFallBack},
      {{"xx"}, 0, kFallBack},
      {{}, 0, kFallBack},
  };
  for (const Case& c : cases) {
    LangWorld world(c.system);
    // The capture has to exist before the table, because detection writes its line while the table
    // is being made.
    LogCapture log;
    LanguageMain* table = LangWorld::MakeTable();
    // The default of -1 tells a stored 0 from nothing stored, so the fallback cases also prove
    // that English was written to the profile.
    EXPECT_EQ(Prefs::GetInt("lan", -1), c.lan) << c.system.size();
    EXPECT_EQ(table->value, c.lan);
    EXPECT_TRUE(log.Has(c.logLine, LogLevel::Info)) << c.logLine;
    EXPECT_EQ(table->currentLanguage, *table->Column(c.lan));
  }
}

TEST(LanguageDetect, AStoredLanguageWinsOverTheSystem) {
  LangWorld world({"de-DE"});
  // Stored before the table is made. Without it the German system would lead to column 3, as in
  // the test above.
  Prefs::SetInt("lan", 5);
  LogCapture log;
  LanguageMain* table = LangWorld::MakeTable();
  EXPECT_EQ(table->value, 5);
  EXPECT_EQ(table->currentLanguage.at(0), "Graj");
  EXPECT_FALSE(log.Has("detected"));
  // A stored index outside the table keeps the column shown instead of emptying it.
  table->value = 40;
  table->Language();
  EXPECT_EQ(table->currentLanguage.at(0), "Graj");
}

TEST(SystemLocale, TheEnvironmentIsReadAsTheCLibraryReadsIt) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* language;
    std::vector<std::string> tags;
  };
  // LC_ALL goes before LC_MESSAGES, and that before LANG. A tag loses its encoding and modifier
  // and gets a hyphen: de_AT.UTF-8@euro becomes de-AT. A LANGUAGE list is split at the colons and
  // takes the place of the single locale, here even under POSIX. A null means the variable is
  // unset.
  const Case cases[] = {
      {nullptr, nullptr, "fr_FR.UTF-8", nullptr, {"fr-FR"}},
      {"de_AT.UTF-8@euro", nullptr, "fr_FR.UTF-8", nullptr, {"de-AT"}},
      {nullptr, "sv_SE", "fr_FR", nullptr, {"sv-SE"}},
      // "C" is a locale of no language; it still decides over LANG.
      {"C", nullptr, "de_DE", nullptr, {}},
      {"POSIX", nullptr, nullptr, "pl:en_GB", {"pl", "en-GB"}},
      {nullptr, nullptr, "ja_JP.UTF-8", "ja_JP:ko", {"ja-JP", "ko"}},
      {nullptr, nullptr, nullptr, nullptr, {}},
  };
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
  // The values are copied into strings, since the pointer from getenv may no longer hold after
  // setenv or unsetenv changes the environment.
  std::vector<std::pair<std::string, std::string>> saved;
  for (const char* name : names) {
    if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
  }
  for (const Case& c : cases) {
    const char* values[] = {c.lcAll, c.lcMessages, c.lang, c.language};
    for (size_t i = 0; i < 4; ++i) {
      if (values[i]) {
        setenv(names[i], values[i], 1);
      } else {
        // Clears what an earlier case set; otherwise a LC_ALL left behind would decide the
        // following cases.
        unsetenv(names[i]);
      }
    }
    EXPECT_EQ(SystemLocale::FromEnvironment(), c.tags) << (c.lang ? c.lang : "-");
  }
  // All four are cleared before the saved ones return, so a variable that was unset at the start
  // ends unset. A failed EXPECT does not leave the test, so this still runs.
  for (const char* name : names)
    unsetenv(name);
  for (const auto& [name, value] : saved)
    setenv(name.c_str(), value.c_str(), 1);
}

TEST(LanguageSwitch, BrazilianPortugueseIsReachedThroughTheSwitchOnly) {
  LangWorld world({"pt-BR"});
  LanguageMain* table = LangWorld::MakeTable();
  Language* start = LangWorld::MakeText(TextRow::kStart);
  // The same tag leads to two columns: detection takes pt-BR to 6, the switch takes it to 8.
  EXPECT_EQ(table->value, 6);
  EXPECT_EQ(LangWorld::Shown(start), "Iniciar");
  EXPECT_TRUE(LanguageMain::SetLanguageByCode("pt-BR"));
  EXPECT_EQ(Prefs::GetInt("lan"), 8);
  EXPECT_EQ(LangWorld::Shown(start), "Começar");
  // Refused: nothing changes.
  EXPECT_FALSE(LanguageMain::SetLanguageByCode("el"));
  // An index past the table is refused just like an unknown code; the highest column chosen in
  // these tests is 20.
  EXPECT_FALSE(LanguageMain::SetLanguage(21));
  EXPECT_EQ(Prefs::GetInt("lan"), 8);
}

TEST(LanguageSwitch, AChangeFillsEveryTextShownAndTheHiddenOnesWhenTheyShow) {
  LangWorld world;
  LangWorld::MakeTable();
  GameObject* panel = GameObject::Create("Panel");
  Language* shown = LangWorld::MakeText(TextRow::kWellDone);
  Language* inPanel = LangWorld::MakeText(TextRow::kNext, panel);
  Language* caps = LangWorld::MakeText(TextRow::kRestart, nullptr, true);
  Language* level = LangWorld::MakeText(TextRow::kLevel);
  level->level_index = 12;
  // The number was set after the text had woken and filled itself, so it has to be filled again to
  // show 12.
  level->SetLanguage();
  // Hidden after its text was filled in English, which is why the old word is still there after
  // the switch to French.
  panel->SetActive(false);
  EXPECT_EQ(LangWorld::Shown(level), "LEVEL 12");
  EXPECT_EQ(LangWorld::Shown(caps), "RESTART");

  EXPECT_TRUE(LanguageMain::SetLanguage(2));
  EXPECT_EQ(LangWorld::Shown(shown), "Bien joué");
  EXPECT_EQ(LangWorld::Shown(caps), "RECOMMENCER");
  EXPECT_EQ(LangWorld::Shown(level), "NIVEAU 12");
  EXPECT_EQ(LangWorld::Shown(inPanel), "Next") << "a hidden text is filled when it shows";
  panel->SetActive(true);
  EXPECT_EQ(LangWorld::Shown(inPanel), "Suivant");

  // Capitals by the language's own rules: Turkish dotted capital I.
  LanguageMain::SetLanguage(9);
  EXPECT_EQ(LangWorld::Shown(caps), "YENİDEN BAŞLA");
  EXPECT_EQ(LangWorld::Shown(level), "SEVİYE 12");
  // The interface's language follows, so the CJK faces and line breaks do too.
  LanguageMain::SetLanguage(18);
  EXPECT_EQ(ui::InterfaceLanguage(), "zh-Hant");
}

TEST(LanguageSwitch, TheSliderWritesTheIndexAndRefreshesTheListedTextsAtOnce) {
  LangWorld world;
  LangWorld::MakeTable();
  Language* listed = LangWorld::MakeText(TextRow::kSettings);
  GameObject* object = GameObject::Create("LanguageSwitch");
  // Kept inactive while the menu gets its label and its list, so that both are in place when it
  // wakes and writes the current language's name.
  object->SetActive(false);
  auto* slider = object->AddComponent<ui::Slider>();
  auto* name = GameObject::Create("Name")->AddComponent<ui::Text>();
  auto* menu = object->AddComponent<LanguageMenu>();
  menu->language = name;
  menu->textRefresh = {Ref<Language>(listed)};
  // The listener holds a Ref and tests it, so a slider that outlives the menu does not call into a
  // destroyed one.
  slider->onValueChanged.AddListener([m = Ref<LanguageMenu>(menu)](float) {
    if (m) m->OnValueChange();
  });
  object->SetActive(true);
  EXPECT_EQ(name->text(), "English");
  // One call runs the whole chain through the listener: index, name, listed text and live table
  // are all checked without a frame in between.
  slider->SetValue(16);
  EXPECT_EQ(Prefs::GetInt("lan"), 16);
  EXPECT_EQ(name->text(), "日本語");
  EXPECT_EQ(LangWorld::Shown(listed), "設定");
  EXPECT_EQ(LanguageMain::I->value, 16);
}

TEST(LanguageMain, TheFirstTableIsLiveAndAnotherTakesOverWhenItGoes) {
  LangWorld world;
  Prefs::SetInt("lan", 3);
  LanguageMain* menu = LangWorld::MakeTable();
  LanguageMain* level = LangWorld::MakeTable();
  EXPECT_EQ(LanguageMain::I.get(), menu);
  // The menu goes as the level opens: a text shown afterwards still fills at once.
  Destroy(menu->gameObject());
  // The frame lets the destruction take effect; then the second table, made while the first was
  // live, becomes the current one.
  world.Tick();
  EXPECT_EQ(LanguageMain::I.get(), level);
  Language* later = LangWorld::MakeText(TextRow::kNext);
  EXPECT_EQ(LangWorld::Shown(later), "Weiter");
  Destroy(level->gameObject());
  world.Tick();
  EXPECT_FALSE(LanguageMain::I);
}

TEST(Language, ATextMadeBeforeTheTableWaitsForItOneFrameAtATime) {
  LangWorld world;
  LogCapture log;
  Language* early = LangWorld::MakeText(TextRow::kMusic);
  world.Tick();
  EXPECT_EQ(LangWorld::Shown(early), "");
  LangWorld::MakeTable();
  world.Tick();
  EXPECT_EQ(LangWorld::Shown(early), "Music");
  int nullLines = 0;
  for (const auto& [level, text] : log.lines)
    nullLines += text == "Language is Null" ? 1 : 0;
  // One frame passed without a table, and the wait left one line in the log; once the table is
  // there the text fills and stops asking.
  EXPECT_EQ(nullLines, 1);
}

TEST(Language, SizesFollowTheLanguageWithTheEnglishSizeForZero) {
  LangWorld world;
  LangWorld::MakeTable();
  Language* text = LangWorld::MakeText(TextRow::kSound);
  text->en_size = 40;
  text->Czech_size = 30;
  text->Thai_size = 48;
  struct Case {
    int lan;
    int size;
  };
  // Czech is declared among the others but is language 15.
  for (const Case& c : {Case{0, 40}, Case{15, 30}, Case{10, 40}, Case{14, 40}, Case{20, 48}}) {
    // 10 and 14 have no size of their own and show the English 40. Coming from Czech's 30, that
    // also proves the size is set again and not left over.
    LanguageMain::SetLanguage(c.lan);
    EXPECT_EQ(text->GetComponent<ui::Text>()->fontSize(), c.size) << c.lan;
  }
  // Only the font and size: the words stay.
  Language* number = LangWorld::MakeText(TextRow::kStart);
  number->GetComponent<ui::Text>()->SetText("1430");
  // Set after the text has filled itself and been overwritten with the number. From here on a
  // change of language leaves the words alone; Japanese has no size here, so it takes the English
  // 58.
  number->sizeOnly = true;
  number->en_size = 58;
  LanguageMain::SetLanguage(16);
  EXPECT_EQ(LangWorld::Shown(number), "1430");
  EXPECT_EQ(number->GetComponent<ui::Text>()->fontSize(), 58);
}

TEST(Language, TheProfilesRefillListFillsItsTextsAgain) {
  LangWorld world;
  LanguageMain* table = LangWorld::MakeTable();
  Language* text = LangWorld::MakeText(TextRow::kBack);
  auto* refill = GameObject::Create("Refill")->AddComponent<UpdateLanguageOnEnable>();
  // The empty second entry checks that the refill passes over a reference to nothing.
  refill->languagesMainMenu = {Ref<Language>(text), Ref<Language>()};
  Prefs::SetInt("lan", 7);
  table->RefreshLanguage();
  // Reloading the table changes its column but does not reach the texts, so the old word stays
  // until the refill list is run.
  table->Language();
  EXPECT_EQ(LangWorld::Shown(text), "Back");
  refill->UpdateLanguageOnLoad();
  EXPECT_EQ(LangWorld::Shown(text), "Atrás");
}

TEST(FlipLanguageFix, TheCaptionBoxIsWiderForItalian) {
  for (const auto& [lan, width] : {std::pair{4, 1000.0f}, std::pair{0, 652.5f}, {5, 652.5f}}) {
    LangWorld world;
    // Stored before the component is added, as the box takes its width from the stored language:
    // 1000 for column 4, 652.5 for the other two, with the same height.
    Prefs::SetInt("lan", lan);
    GameObject* flip = GameObject::Create("Flip");
    auto* rect = ui::EnsureRectTransform(flip);
    flip->AddComponent<FlipLanguageFix>();
    world.Tick();
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, width) << lan;
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 115.04f);
  }
}

TEST(Localize, CodeBuiltTextsReadTheCurrentColumn) {
  LangWorld world({"ko-KR"});
  LangWorld::MakeTable();
  EXPECT_EQ(LanguageMain::Text(TextRow::kFrontFlip), "앞 공중제비");
  LanguageMain::SetLanguage(3);
  EXPECT_EQ(LanguageMain::UpperText(TextRow::kBackflip), "SALTO RÜCKWÄRTS");
  // The quality names sit in consecutive rows, so code may add a level to the first row; moving
  // one of them in the table would break that.
  EXPECT_EQ(LanguageMain::Text(TextRow::kQualityVeryLow + 2), "Normal");
  // Rows run from 0 to kTextRowCount - 1. The two nearest indexes outside give an empty string
  // instead of reading past the column.
  EXPECT_EQ(LanguageMain::Text(-1), "");
  EXPECT_EQ(LanguageMain::Text(kTextRowCount), "");
  auto* label = GameObject::Create("Label")->AddComponent<ui::Text>();
  Localize(label, TextRow::kGamepadConnected, {.capitalize = true});
  EXPECT_EQ(label->text(), "GAMEPAD VERBUNDEN");
}

TEST(Localize, WithoutALiveTableTheStoredLanguageIsRead) {
  LangWorld world;
  Prefs::SetInt("lan", 19);
  EXPECT_EQ(LanguageMain::Text(TextRow::kCombo), "콤보");
  // With no live table there is no earlier column to keep, so an index outside the table falls
  // back to English.
  Prefs::SetInt("lan", 99);
  EXPECT_EQ(LanguageMain::Text(TextRow::kCombo), "Combo");
}

}  // namespace
}  // namespace fw::game
