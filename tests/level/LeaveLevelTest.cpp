// Leaving a level: restart, back to the menu and the next level each fade for one second of
// real time, whatever the time scale, then load their scene once; what each clears and pays.

#include <gtest/gtest.h>

#include "PauseWorld.h"
#include "ads/AdManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "game/MainScene.h"
#include "level/CheckPointManager.h"
#include "level/LevelScenes.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

namespace fw::game::testing {
namespace {

constexpr int kThisLevel = 7;

struct Leave {
  const char* name;
  int scene;           ///< the build number loaded
  const char* panel;   ///< "pause", "win" or "lose"
  const char* button;  ///< its path below the panel
  int goldPaid;        ///< of the 120 banked at a checkpoint
};

class LeaveLevel : public ::testing::TestWithParam<Leave> {};

TEST_P(LeaveLevel, FadesOneRealSecondThenLoadsItsSceneOnce) {
  const Leave& c = GetParam();
  PauseWorld w;
  RegisterMainScene();
  SceneManager::AddToBuild(kThisLevel + 1, "Next", [] { return true; });
  ASSERT_TRUE(w.Load(PauseLevel(), "fixture.json", kThisLevel));
  w.Frames(5);
  CheckPointManager::checkPointNumber = 1;
  CheckPointManager::goldCount = 120;
  AdManager::isFreeReviveAvailable = false;
  PlayerPrefsHelper::onTestDriveCar = "LevelTestCar";
  Prefs::SetInt(PlayerPrefsHelper::CoinsID, 1000);

  Ref<GameObject> panel;
  if (std::string(c.panel) == "pause") {
    w.Key(Key::Escape);
    w.Seconds(0.3f);
    panel = w.level()->pauseMenu;
  } else {
    panel = std::string(c.panel) == "win" ? w.level()->winUI : w.level()->gameoverUI;
    panel->SetActive(true);
    // The slow motion of a destroyed car, or a frozen pause: the fade runs on real time.
    Time::SetTimeScale(0.0f);
  }
  ui::Button* button = w.Button(panel, c.button);
  ASSERT_NE(button, nullptr) << c.button;
  // What the results panels pay as they open is theirs (GoldTest); leaving pays the rest.
  const int gold = Prefs::GetInt(PlayerPrefsHelper::CoinsID);

  int loads = 0;
  int loaded = -1;
  const int listener = SceneManager::AddSceneLoadedListener([&](Scene scene) {
    ++loads;
    loaded = scene.buildIndex();
  });
  button->Press();
  button->Press();  // a second press during the fade starts nothing
  EXPECT_TRUE(w.level()->resetScene);
  EXPECT_TRUE(w.level()->fadeOut->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1.0f) << "time runs again under the fade";
  w.Seconds(0.95f);
  EXPECT_EQ(loads, 0) << "still fading";
  button->Press();
  w.Seconds(0.2f);
  SceneManager::RemoveSceneLoadedListener(listener);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(loaded, c.scene);
  EXPECT_EQ(Prefs::GetInt(PlayerPrefsHelper::CoinsID), gold + c.goldPaid);
  EXPECT_EQ(CheckPointManager::checkPointNumber, 0) << "a full restart forfeits the checkpoint";
  EXPECT_EQ(CheckPointManager::goldCount, 0);
  // A restart keeps the test drive, unless the level was won (the win ends it).
  const bool keepsTestDrive = c.scene == kThisLevel && std::string(c.panel) != "win";
  EXPECT_EQ(PlayerPrefsHelper::onTestDriveCar.empty(), !keepsTestDrive);
  EXPECT_TRUE(AdManager::isFreeReviveAvailable) << "every way out gives the free revive back";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveLevel,
    ::testing::Values(Leave{"PauseRestart", kThisLevel, "pause", "Card/Restart", 0},
                      Leave{"PauseMenu", kMenuScene, "pause", "Card/MainMenu", 0},
                      Leave{"WinNext", kThisLevel + 1, "win", "Card/Next", 0},
                      Leave{"WinRestart", kThisLevel, "win", "Card/RestartWin", 0},
                      Leave{"WinMenu", kMenuScene, "win", "Card/MenuWin", 0},
                      Leave{"LoseRestart", kThisLevel, "lose", "Card/RestartLose", 0},
                      Leave{"LoseMenuPaysTheBankedGold", kMenuScene, "lose", "Card/MenuLose", 120}),
    [](const ::testing::TestParamInfo<Leave>& info) { return info.param.name; });

TEST(LeaveLevel, TheNextLevelAfterTheLastIsTheMenu) {
  PauseWorld w;
  RegisterMainScene();
  ASSERT_TRUE(w.Load(PauseLevel(), "fixture.json", kLastLevelScene));
  w.level()->winUI->SetActive(true);
  w.Frames(1);
  w.Key(Key::Enter);  // Next has the focus
  w.Seconds(1.1f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), kMenuScene);
}

TEST(LeaveLevel, SkippingCountsTheLevelWonWithoutReward) {
  PauseWorld w;
  SceneManager::AddToBuild(kThisLevel + 1, "Next", [] { return true; });
  ASSERT_TRUE(w.Load(PauseLevel(), "fixture.json", kThisLevel));
  w.Frames(2);
  const int gold = Prefs::GetInt(PlayerPrefsHelper::CoinsID);
  w.pause()->SkipLevel();
  w.Seconds(1.1f);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), kThisLevel + 1);
  EXPECT_EQ(Prefs::GetInt("ls"), kThisLevel);
  EXPECT_EQ(Prefs::GetInt("lvl" + std::to_string(kThisLevel - 1)), 1);
  EXPECT_EQ(Prefs::GetInt(PlayerPrefsHelper::CoinsID), gold);
}

TEST(LeaveLevel, ACheckpointRestartWithAdvertisingOffIsFreeAndKeepsTheCheckpoint) {
  for (const bool results : {false, true}) {
    SCOPED_TRACE(results ? "results panel" : "pause menu");
    PauseWorld w;
    ASSERT_TRUE(w.Load(PauseLevel()));
    w.Frames(5);
    CheckPointManager::checkPointNumber = 1;
    CheckPointManager::goldCount = 40;
    AdManager::isFreeReviveAvailable = false;  // used up: with advertising off it costs nothing
    if (results) {
      w.level()->gameoverUI->SetActive(true);
      w.menu()->CheckPoint_WinLose();
    } else {
      w.Key(Key::P);
      w.Seconds(0.3f);
      w.menu()->CheckPointButton();
    }
    w.Seconds(1.1f);
    EXPECT_EQ(CheckPointManager::checkPointNumber, 1);
    EXPECT_EQ(CheckPointManager::goldCount, 40);
    EXPECT_FALSE(w.level()->resetScene) << "a new level state after the reload";
  }
}

TEST(LeaveLevel, WithAdvertisingOnAndNoAdvertisementTheResultsButtonRestartsFromTheTop) {
  PauseWorld w;
  ASSERT_TRUE(w.Load(PauseLevel()));
  w.Frames(5);
  AdManager::advertisingEnabled = true;
  CheckPointManager::checkPointNumber = 1;
  AdManager::isFreeReviveAvailable = false;
  w.level()->gameoverUI->SetActive(true);
  w.menu()->CheckPoint_WinLose();
  EXPECT_EQ(CheckPointManager::checkPointNumber, 0) << "a full restart";
  EXPECT_TRUE(w.level()->resetScene);
}

TEST(LeaveLevel, WithAdvertisingOnThePauseMenuWaitsForTheAdvertisement) {
  PauseWorld again;
  ASSERT_TRUE(again.Load(PauseLevel()));
  again.Frames(5);
  AdManager::advertisingEnabled = true;
  CheckPointManager::checkPointNumber = 1;
  AdManager::isFreeReviveAvailable = false;
  again.Key(Key::P);
  again.Seconds(0.3f);
  again.menu()->CheckPointButton();
  again.Frames(2);
  EXPECT_FALSE(again.level()->resetScene);
  EXPECT_TRUE(again.PauseMenuShown());
}

}  // namespace
}  // namespace fw::game::testing
