/*
 * Drives the platform manager through real scene objects, input devices and the preference store,
 * and checks what each action leaves in Prefs, the engine log and the on-screen console. Every
 * test builds a BootstrapWorld first, because PlatformManager::I, the car and level totals and
 * Prefs are shared static state. MakeMenu then supplies the scene, and a tick usually follows so
 * that the manager has started before the test acts. MakeMenuTexts adds one translated label,
 * whose text shows whether a language refill ran. MakeOnKeyboard and MakeOnGamepad spread a
 * developer combination over several frames, as the press must arrive while the other controls are
 * already down.
 */
#include "bootstrap/PlatformManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "../platform/prefs/LogCapture.h"
#include "../platform/prefs/TempFolder.h"
#include "BootstrapWorld.h"
#include "bootstrap/CarScreen.h"
#include "lang/Language.h"
#include "lang/LanguageMain.h"
#include "lang/UpdateLanguageOnEnable.h"
#include "level/ObjectsManager.h"
#include "platform/core/Time.h"
#include "platform/services/ScreenSleep.h"
#include "platform/ui/Text.h"

namespace fw::game {
namespace {

using fw::testing::LogCapture;
using testing::BootstrapWorld;

// What the menu scene holds for these tests: the profile component with its 50 level buttons
// and the platform manager with its console window (hidden) and first text block.
PlatformManager* MakeMenu(bool withProfile = true) {
  if (withProfile) {
    auto* helper = GameObject::Create("PlayerPrefsHelper")->AddComponent<PlayerPrefsHelper>();
    // Names count from 1 and indices from 0: index 0 is "Level1" and index 49 is "Level50". The
    // length of this list matches the totalLevels of 50 that the first test expects.
    for (int k = 0; k < PlayerPrefsHelper::kLevelCount; ++k) {
      helper->levelList.emplace_back(GameObject::Create("Level" + std::to_string(k + 1)));
    }
  }
  GameObject* root = GameObject::Create("PlatformManager");
  // The window is created active and is not hidden here, so a test that finds it hidden after
  // start-up is seeing the manager's own work.
  GameObject* window = GameObject::Create("WindowLogs");
  window->transform()->SetParent(root->transform(), false);
  GameObject* content = GameObject::Create("Content");
  content->transform()->SetParent(window->transform(), false);
  GameObject* block = GameObject::Create("Text");
  // The text block needs a parent of its own, since the full-block test checks that the next block
  // is placed under the same one.
  block->transform()->SetParent(content->transform(), false);
  auto* text = block->AddComponent<ui::Text>();
  // The scene's fields are in place before the component starts, as a loaded scene has them.
  root->SetActive(false);
  auto* manager = root->AddComponent<PlatformManager>();
  manager->windowLogs = window;
  manager->textLogs = text;
  root->SetActive(true);
  return manager;
}

// The combinations made on the input system's own devices, as a player's hands make them:
// the held controls go down first, the pressed one a frame later; everything stays down.
// The menu's language table and one of its texts (row 0, "Start"), listed for a refill after
// the profile changes.
struct MenuTexts {
  LanguageMain* table;
  ui::Text* start;
  // A test must assign this to PlatformManager::language itself; building the texts does not
  // connect them to the manager.
  UpdateLanguageOnEnable* refill;
};
MenuTexts MakeMenuTexts() {
  MenuTexts t;
  t.table = GameObject::Create("LanguageMain")->AddComponent<LanguageMain>();
  GameObject* label = GameObject::Create("Start");
  t.start = label->AddComponent<ui::Text>();
  auto* language = label->AddComponent<Language>();
  // The tests compare with mixed-case words such as "Jugar" and "Spielen", so capitalising is
  // turned off.
  language->capitalize = false;
  language->SetLanguage();
  t.refill = GameObject::Create("Language")->AddComponent<UpdateLanguageOnEnable>();
  t.refill->languagesMainMenu.emplace_back(language);
  return t;
}

// Takes two frames, one with only the held keys down and one in which c.key goes down. Nothing is
// released, so a caller can run more frames to show that a key kept down does not trigger again.
void MakeOnKeyboard(BootstrapWorld& world, const DeveloperCombination& c) {
  Keyboard& keyboard = InputSystem::Main().keyboardDevice();
  for (Key k : c.heldKeys)
    keyboard.SetKey(k, true);
  world.Tick();
  keyboard.SetKey(c.key, true);
  world.Tick();
}

// Takes three frames: the pad connects, the held controls go down, then c.button is pressed. Both
// shoulders and both triggers are held for whichever combination is passed, on top of its own
// heldButtons, just as FakeDeveloperInput does it.
void MakeOnGamepad(BootstrapWorld& world, const DeveloperCombination& c) {
  Gamepad* pad = InputSystem::Main().ConnectGamepad(GamepadKind::PlayStation, "Test pad");
  // The pad spends one frame connected with nothing pressed, so the later presses are changes from
  // a released state.
  world.Tick();
  for (GamepadButton b : c.heldButtons)
    pad->SetButton(b, true);
  for (GamepadButton b : {GamepadButton::LeftShoulder, GamepadButton::RightShoulder}) {
    pad->SetButton(b, true);
  }
  pad->SetAxis(GamepadAxis::LeftTrigger, 0.6f);  // triggers count from half travel
  pad->SetAxis(GamepadAxis::RightTrigger, 1.0f);
  world.Tick();
  pad->SetButton(c.button, true);
  world.Tick();
}

// A result above 1 after a scene load means that the manager of the newly loaded menu was not
// removed.
int LivePlatformManagers() {
  return static_cast<int>(GameObject::FindObjectsOfType<PlatformManager>(true).size());
}

TEST(PlatformManager, StartsOnceCountsTheListsAndSurvivesSceneLoads) {
  BootstrapWorld world;
  // The builder runs on each load of scene 1, so each visit to the menu creates another manager
  // that competes with the surviving one.
  SceneManager::AddToBuild(1, "Main", [] {
    MakeMenu();
    return true;
  });
  // Capturing begins before the first load because the start-up lines are written during the load
  // and the tick after it.
  LogCapture log;
  ASSERT_TRUE(SceneManager::LoadSceneNow(1));
  world.Tick();
  PlatformManager* first = PlatformManager::I.get();
  ASSERT_TRUE(first);
  EXPECT_EQ(PlatformManager::totalCars, 20);
  EXPECT_EQ(PlatformManager::totalLevels, 50);
  EXPECT_TRUE(log.Has("totalCars: 20, totalLevels: 50", LogLevel::Info));
  EXPECT_TRUE(log.Has("InitPlatformAPI Start", LogLevel::Info));
  EXPECT_TRUE(ScreenSleep::neverSleep()) << "the screen is kept awake";
  EXPECT_FALSE(first->windowLogs->activeSelf()) << "the console starts hidden";
  EXPECT_FALSE(PlatformManager::IsRunningOnMobile());
  EXPECT_TRUE(PlatformManager::isPlayStationDefaultMapping);

  // The menu comes back after every level, with another platform manager in it.
  for (int visit = 0; visit < 3; ++visit) {
    // Two frames pass before the count, which gives the newly made copy time to be destroyed.
    ASSERT_TRUE(SceneManager::LoadSceneNow(1));
    world.Run(2);
    EXPECT_EQ(PlatformManager::I.get(), first);
    EXPECT_EQ(LivePlatformManagers(), 1);
  }
  // The menu is loaded four times in all, once above and three times in the loop, yet the start
  // line may appear only once.
  int starts = 0;
  for (const auto& [level, text] : log.lines)
    starts += text == "InitPlatformAPI Start";
  EXPECT_EQ(starts, 1) << "later copies do not start";
}

TEST(PlatformManager, WithoutTheProfileComponentTheCountsStayZero) {
  BootstrapWorld world;
  LogCapture log;
  MakeMenu(false);
  world.Tick();
  EXPECT_TRUE(log.Has("Critical problem in InitCountForCarsAndLevels!!", LogLevel::Error));
  EXPECT_EQ(PlatformManager::totalCars, 0);
  EXPECT_EQ(PlatformManager::totalLevels, 0);
  Prefs::SetInt("g", 3);
  // This key is stored but missing from the export below: with totalLevels at 0 no level key is
  // gathered, while "g" does not depend on the counts.
  Prefs::SetInt("lvl0", 1);
  EXPECT_EQ(PlatformManager::I->GETSaves(), R"({"g":3})");
}

TEST(PlatformManager, ConsoleLinesCarryAColouredGameTimeStamp) {
  BootstrapWorld world;
  PlatformManager* manager = MakeMenu();
  // 14 frames of 0.25 s make 3.5 s. A quarter is exact in binary, so the sum has no rounding error
  // and the stamp must read [3.50].
  for (int i = 0; i < 14; ++i)
    world.Tick(0.25);
  ASSERT_DOUBLE_EQ(Time::time(), 3.5);
  // Start-up has already written lines to the console. Emptying it here, and creating the capture
  // only afterwards, lets the checks compare the whole text and the exact number of log lines.
  manager->textLogs->SetText("");
  LogCapture log;
  PlatformManager::DebugLog("hello");
  PlatformManager::DebugLogError("it broke");
  EXPECT_EQ(manager->textLogs->text(),
            "<color=#78e938>[3.50]</color>: hello\n"
            "<color=#FF4E4A>[3.50]</color>: it broke\n");
  // The engine log receives the bare message and its level; the colour and the time stamp belong
  // to the console text alone.
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0], std::make_pair(LogLevel::Info, std::string("hello")));
  EXPECT_EQ(log.lines[1], std::make_pair(LogLevel::Error, std::string("it broke")));
}

TEST(PlatformManager, AFullConsoleBlockIsFollowedByANewOneBesideIt) {
  BootstrapWorld world;
  PlatformManager* manager = MakeMenu();
  ui::Text* first = manager->textLogs.get();
  // Characters, not bytes: 10000 two-byte letters are not over the limit.
  std::string letters;
  // Each letter takes two bytes in UTF-8, so the text is 20000 bytes long. A limit counted in
  // bytes would already have opened a new block.
  for (int i = 0; i < 10000; ++i)
    letters += "\xD0\x96";
  first->SetText(letters);
  // The block holds exactly 10000 characters before this call and more after it. It stays the
  // current one, so the limit applies to the text already there, not to the text with the new line
  // added.
  manager->WriteLogInConsole("still here", false);
  ASSERT_EQ(manager->textLogs.get(), first);

  // 10001 is the smallest length over the limit, so the next line must open a new block.
  first->SetText(std::string(10001, 'x'));
  manager->WriteLogInConsole("next block", true);
  ui::Text* second = manager->textLogs.get();
  ASSERT_TRUE(second);
  ASSERT_NE(second, first);
  EXPECT_EQ(first->text(), std::string(10001, 'x')) << "the full block keeps its lines";
  // Only the start and the end of the line are checked, leaving the time in the stamp free.
  // Position 0 shows that the new block begins empty and does not carry over the old text.
  EXPECT_EQ(second->text().find("<color=#FF4E4A>["), 0u);
  EXPECT_NE(second->text().find("]</color>: next block\n"), std::string::npos);
  EXPECT_EQ(second->transform()->parent(), first->transform()->parent());
  EXPECT_EQ(second->name(), first->name());
}

TEST(PlatformManager, LinesBeforeThereIsAConsoleReachTheEngineLogOnly) {
  BootstrapWorld world;
  LogCapture log;
  PlatformManager::DebugLog("early");
  // The second situation is a live manager whose windowLogs and textLogs were never assigned.
  auto* bare = GameObject::Create("Bare")->AddComponent<PlatformManager>();
  PlatformManager::DebugLogError("no console text");
  EXPECT_TRUE(bare);
  EXPECT_TRUE(log.Has("early", LogLevel::Info));
  EXPECT_TRUE(log.Has("no console text", LogLevel::Error));
}

// The car screen as the platform manager reaches it, counting what it is asked.
struct FakeCarScreen : CarScreen {
  // Runs inside the refresh call, so a test can look at Prefs and the label at that very moment
  // rather than after the reset has finished.
  std::function<void()> onCarGoldAndSettings;
  int goldRefreshed = 0;
  void RefreshLockState() override {}
  void RefreshCarGoldAndSettings() override {
    if (onCarGoldAndSettings) onCarGoldAndSettings();
  }
  void RefreshGold() override { ++goldRefreshed; }
};

TEST(PlatformManager, ResetDeletesTheProfileKeepsTheSettingsAndSaves) {
  BootstrapWorld world;
  fw::testing::TempFolder dir;
  // A store backed by a real folder is needed because the test later reads the written file back.
  Prefs::Open(dir.path());
  PlatformManager* manager = MakeMenu();
  world.Tick();
  const MenuTexts texts = MakeMenuTexts();
  manager->language = texts.refill;
  auto* screen = GameObject::Create("MenuUiManager")->AddComponent<FakeCarScreen>();
  PlayerPrefsHelper::I->managerUI = screen;
  std::vector<std::string> calls;
  screen->onCarGoldAndSettings = [&] {
    EXPECT_FALSE(Prefs::HasKey("g"));
    // The kept language (7, Spanish) is back and shown before the menu refreshes.
    EXPECT_EQ(texts.start->text(), "Jugar");
    calls.push_back("menu");
  };

  // Of these fifteen keys only "lan" and "sm" outlive the reset. "ql" would be kept too, but its
  // value of -666 is the marker for an absent setting, so it is not written back.
  const PrefsMap profile = {{"lan", 7},  {"sm", 80},   {"ql", -666}, {"g", 1430},   {"sc", 4},
                            {"ls", 9},   {"tr", 1},    {"fps", 1},   {"rm", 1},     {"wft", 1},
                            {"lvl0", 1}, {"lvl12", 1}, {"lvl", 3},   {"stars1", 1}, {"car3", 1}};
  for (const auto& [k, v] : profile)
    Prefs::SetInt(k, v);
  LogCapture log;
  // The argument decides whether the menu is refreshed: true reaches the car screen once, and the
  // call with false further down must not reach it.
  manager->ResetProfile(true);
  EXPECT_TRUE(log.Has("Reset profile!", LogLevel::Info));
  // A setting that holds the "absent" marker is lost with the rest.
  const PrefsMap kept = {{"lan", 7}, {"sm", 80}};
  EXPECT_EQ(Prefs::Store().values(), kept);
  EXPECT_EQ(calls, (std::vector<std::string>{"menu"}));
  EXPECT_EQ(texts.table->value, 7);
  EXPECT_EQ(texts.start->text(), "Jugar");
  // A second store loaded from the file sees only what reached the disk; the values in memory
  // would look right even without a flush.
  PrefsStore onDisk(dir.File(std::string(Prefs::kFileName)));
  onDisk.Load();
  EXPECT_EQ(onDisk.values(), kept) << "the reset is flushed";

  calls.clear();
  // The label is emptied so that "Jugar" can come only from a new refill and not be left over from
  // the first reset.
  texts.start->SetText("");
  manager->ResetProfile(false);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(texts.start->text(), "Jugar") << "the texts are filled again without the menu";
  // Switches back to the in-memory store while the temporary folder still exists, since the folder
  // goes when the test returns.
  Prefs::UseMemory();
}

TEST(PlatformManager, CheckAndSetSavesImportsTheWaitingTextAndReappliesTheLanguage) {
  BootstrapWorld world;
  PlatformManager* manager = MakeMenu();
  world.Tick();
  const MenuTexts texts = MakeMenuTexts();
  manager->language = texts.refill;
  // This key appears in none of the imported texts. It must survive every case, which shows that
  // an import merges into the profile instead of replacing it.
  Prefs::SetInt("rm", 1);

  // after is the whole store following the import, and reapplied is 1 when the label was filled
  // again. The cases share one world and run in order, so each refused text must leave the store
  // ready for the next.
  struct Case {
    std::string json;
    PrefsMap after;
    int reapplied;
  };
  const Case cases[] = {
      // The language table chose English at its start ("lan" 0).
      {"", {{"lan", 0}, {"rm", 1}}, 0},
      {"{\"g\"", {{"lan", 0}, {"rm", 1}}, 0},
      {R"({"g":5,broken})", {{"lan", 0}, {"rm", 1}}, 0},
      // A text past the size a preference file may hold is refused whole, as the command
      // line's import refuses it.
      {"{\"g\":7,\"" + std::string(PrefsStore::kMaxFileBytes, 'k') + "\":1}",
       {{"lan", 0}, {"rm", 1}},
       0},
      // As saved by an editor on Windows, with a byte-order mark in front.
      {"\xEF\xBB\xBF{\"g\":\"500\",\"lan\":3}\n", {{"rm", 1}, {"g", 500}, {"lan", 3}}, 1},
  };
  for (const Case& c : cases) {
    PlatformManager::save_json = c.json;
    // An empty label is the detector: it stays empty after a refused text and is filled after an
    // accepted one.
    texts.start->SetText("");
    manager->CheckAndSetSaves();
    EXPECT_EQ(Prefs::Store().values(), c.after) << c.json;
    EXPECT_EQ(texts.start->text().empty() ? 0 : 1, c.reapplied) << c.json;
  }
  // The map holds only the pairs of the last accepted text. The quoted "500" has become the number
  // 500, and "rm" is absent because it was never imported.
  EXPECT_EQ(PlatformManager::save_keys_and_values,
            (std::map<std::string, int>{{"g", 500}, {"lan", 3}}));
  EXPECT_EQ(manager->GETSaves(), R"({"g":500,"lan":3})");
  EXPECT_EQ(texts.start->text(), "Spielen") << "the imported language is shown";

  // Parsing alone fills the map and writes nothing.
  EXPECT_FALSE(PlatformManager::JsonParseKostyl(R"({"sc":2})"));
  // JsonParseKostyl returns false when the text was read and true when it was refused. The refused
  // text below also leaves the map holding just sc = 2.
  EXPECT_EQ(PlatformManager::save_keys_and_values, (std::map<std::string, int>{{"sc", 2}}));
  EXPECT_TRUE(PlatformManager::JsonParseKostyl(R"({"sc":2,x})"));
  EXPECT_EQ(PlatformManager::save_keys_and_values, (std::map<std::string, int>{{"sc", 2}}));
  EXPECT_FALSE(Prefs::HasKey("sc"));
}

TEST(PlatformManager, DeveloperCombinationsDoTheirWorkOnTheFrameTheyAreMade) {
  enum class Form { Keyboard, Gamepad };
  // consoleShown matters because the reset, gold and unlock actions work only while the log window
  // is visible. logLine is null where no action is expected, and the log is then not checked.
  struct Case {
    const char* name;
    const DeveloperCombination* combination;
    Form form;
    bool consoleShown;
    PrefsMap after;
    const char* logLine;
  };
  // Unlocking must write lvl0 to lvl49 as 1 and leave the gold and the language alone, which gives
  // 52 keys.
  PrefsMap allLevels = {{"g", 100}, {"lan", 2}};
  for (int i = 0; i < 50; ++i)
    allLevels["lvl" + std::to_string(i)] = 1;
  // Both reset cases expect lvl48 = 1, with the console hidden as well as shown, so that key does
  // not depend on the console. The gold case adds 10000 to the starting 100, giving 10100.
  const Case cases[] = {
      {"reset, console hidden",
       &DeveloperCombinations::kReset,
       Form::Keyboard,
       false,
       {{"g", 100}, {"lan", 2}, {"lvl48", 1}},
       nullptr},
      {"reset",
       &DeveloperCombinations::kReset,
       Form::Gamepad,
       true,
       {{"lan", 2}, {"lvl48", 1}},
       "Reset profile!"},
      {"gold, console hidden",
       &DeveloperCombinations::kGold,
       Form::Gamepad,
       false,
       {{"g", 100}, {"lan", 2}},
       nullptr},
      {"gold",
       &DeveloperCombinations::kGold,
       Form::Keyboard,
       true,
       {{"g", 10100}, {"lan", 2}},
       "Add +10000 Coins"},
      {"unlock, console hidden",
       &DeveloperCombinations::kUnlock,
       Form::Keyboard,
       false,
       {{"g", 100}, {"lan", 2}},
       nullptr},
      {"unlock", &DeveloperCombinations::kUnlock, Form::Gamepad, true, allLevels,
       "Unlock all levels"},
  };
  // Each case gets a new world, so keys still held down, stored values and the static manager do
  // not leak into the next one.
  for (const Case& c : cases) {
    BootstrapWorld world;
    PlatformManager* manager = MakeMenu();
    auto* screen = GameObject::Create("MenuUiManager")->AddComponent<FakeCarScreen>();
    PlayerPrefsHelper::I->managerUI = screen;
    world.Tick();
    // Setting the window directly avoids ShowDevLogsAndFPS, which would also change the frame
    // counter setting.
    manager->windowLogs->SetActive(c.consoleShown);
    Prefs::SetInt("g", 100);
    Prefs::SetInt("lan", 2);

    LogCapture log;
    if (c.form == Form::Keyboard) {
      MakeOnKeyboard(world, *c.combination);
    } else {
      MakeOnGamepad(world, *c.combination);
    }
    // Held on: only the frame of the press counts.
    world.Run(3);
    // The press frame is followed by three more with everything held. If holding repeated the
    // action, the gold case would end at 40100 instead of 10100.
    EXPECT_EQ(Prefs::Store().values(), c.after) << c.name;
    if (c.logLine) {
      EXPECT_TRUE(log.Has(c.logLine, LogLevel::Info)) << c.name;
      EXPECT_NE(manager->textLogs->text().find(c.logLine), std::string::npos) << c.name;
    }
    // The comparison yields 1 only for gold with the console shown and 0 otherwise, so reset and
    // unlock must not call RefreshGold.
    EXPECT_EQ(screen->goldRefreshed,
              c.combination == &DeveloperCombinations::kGold && c.consoleShown)
        << c.name;
  }
}

TEST(PlatformManager, DeveloperGoldStopsAtTheTopOfTheRange) {
  BootstrapWorld world;
  PlatformManager* manager = MakeMenu();
  world.Tick();
  // Opens the console, without which the gold combination does nothing.
  manager->ShowDevLogsAndFPS();
  // The balance starts at 2147483642. Adding 10000 would overflow a 32-bit int, so the sum has to
  // stop at 2147483647.
  Prefs::SetInt("g", std::numeric_limits<int32_t>::max() - 5);
  MakeOnKeyboard(world, DeveloperCombinations::kGold);
  EXPECT_EQ(Prefs::GetInt("g"), std::numeric_limits<int32_t>::max());
}

TEST(PlatformManager, TheConsoleToggleShowsTheFrameCounterItFindsUnderTheCanvas) {
  BootstrapWorld world;
  PlatformManager* manager = MakeMenu();
  world.Tick();
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* other = GameObject::Create("Other");
  other->transform()->SetParent(canvas->transform(), false);
  GameObject* counter = GameObject::Create("FPS_test");
  counter->transform()->SetParent(canvas->transform(), false);
  counter->SetActive(false);
  // Has the same name but sits one level lower, so a search through all descendants could pick it
  // by mistake.
  GameObject* deeper = GameObject::Create("FPS_test");
  deeper->transform()->SetParent(other->transform(), false);

  manager->ShowDevLogsAndFPS();
  EXPECT_TRUE(manager->windowLogs->activeSelf());
  EXPECT_TRUE(QualitySettingsMenu::isShowFPS);
  EXPECT_EQ(manager->menuFps.get(), counter) << "only direct children of the canvas count";
  EXPECT_TRUE(counter->activeSelf());

  // The second call closes the window only. Hiding the counter takes a cleared isShowFPS followed
  // by CheckFPS, as the last lines show.
  manager->ShowDevLogsAndFPS();
  EXPECT_FALSE(manager->windowLogs->activeSelf());
  EXPECT_TRUE(counter->activeSelf()) << "closing the console leaves the counter as it is";

  QualitySettingsMenu::isShowFPS = false;
  manager->CheckFPS();
  EXPECT_FALSE(counter->activeSelf());
}

TEST(PlatformManager, WithoutAMenuCounterTheLevelsCounterIsUsed) {
  BootstrapWorld world;
  PlatformManager* manager = MakeMenu();
  world.Tick();
  manager->CheckFPS();  // nothing to show: nothing happens

  // A level runs: its manager holds its own counter.
  GameObject* level = GameObject::Create("ObjectsManager");
  level->SetActive(false);
  ObjectsManager::I = level->AddComponent<ObjectsManager>();
  GameObject* levelCounter = GameObject::Create("fps");
  levelCounter->SetActive(false);
  ObjectsManager::I->fps = levelCounter;
  QualitySettingsMenu::isShowFPS = true;
  manager->CheckFPS();
  EXPECT_TRUE(levelCounter->activeSelf());
  // The level's counter is used without being remembered as the menu's, so menuFps stays empty.
  EXPECT_FALSE(manager->menuFps);
}

}  // namespace
}  // namespace fw::game
