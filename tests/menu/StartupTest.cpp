// The start-up scene: which scene it opens by the stored "wft", whether it wakes the platform
// manager, and that the manager, woken there, counts the cars and levels of a live profile
// component and then lives through every load.

#include <gtest/gtest.h>

#include <optional>

#include "MenuWorld.h"
#include "bootstrap/PlatformManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "bootstrap/ProfileKeys.h"
#include "menu/LevelLoader.h"
#include "menu/StartupScene.h"

namespace fw::game::testing {
namespace {

struct Start {
  const char* name;
  std::optional<int> wft;
  const char* opens;
  bool managerWoken;
};

class StartupOpens : public ::testing::TestWithParam<Start> {};

TEST_P(StartupOpens, ItsSceneAndWakesTheManagerOffTheDirectPath) {
  const Start& c = GetParam();
  MenuWorld w;
  // Stand-ins for the two scenes, so only the start-up's own choice is tested.
  SceneManager::AddToBuild(kFirstLevelScene, LevelSceneName(kFirstLevelScene), [] { return true; });
  SceneManager::AddToBuild(kMenuScene, std::string(kMenuSceneName), [] { return true; });
  if (c.wft) Prefs::SetInt(PlayerPrefsHelper::WebFirstTimeID, *c.wft);
  ASSERT_TRUE(SceneManager::LoadSceneNow(kStartupScene));
  GameObject* manager = MenuWorld::Find("PlatformManager");
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->activeSelf(), c.managerWoken);
  w.Frames(2);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), c.opens);
  ASSERT_EQ(LevelLoader::scene.size(), 2u);
  EXPECT_EQ(LevelLoader::scene[0], "Level 1");
  EXPECT_EQ(LevelLoader::scene[1], "Main");
  if (c.managerWoken) {
    // Counted from the start-up's profile component, and still there after the load.
    ASSERT_TRUE(PlatformManager::I);
    EXPECT_EQ(PlatformManager::totalCars, 20);
    EXPECT_EQ(PlatformManager::totalLevels, 50);
    EXPECT_TRUE(PlatformManager::I->gameObject()->activeInHierarchy());
  } else {
    EXPECT_FALSE(PlatformManager::I);
  }
}

INSTANTIATE_TEST_SUITE_P(Wft, StartupOpens,
                         ::testing::Values(Start{"Absent", std::nullopt, "Main", true},
                                           Start{"One", 1, "Level 1", false},
                                           Start{"Zero", 0, "Main", true},
                                           Start{"Two", 2, "Main", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, AReloadNumberOpensThatReferenceDirectly) {
  MenuWorld w;
  SceneManager::AddToBuild(kFirstLevelScene, LevelSceneName(kFirstLevelScene), [] { return true; });
  SceneManager::AddToBuild(kMenuScene, std::string(kMenuSceneName), [] { return true; });
  LevelLoader::sceneToReload = 1;
  Prefs::SetInt(PlayerPrefsHelper::WebFirstTimeID, 1);  // would open level 1
  ASSERT_TRUE(SceneManager::LoadSceneNow(kStartupScene));
  w.Frames(2);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
  EXPECT_FALSE(LevelLoader::LoadScene(2)) << "the list holds two references";
}

// The menu's own copy of the manager goes when one lives already, and lives on otherwise
// (the player who came the direct way meets it in the menu).
TEST(Startup, TheMenusManagerCopyLivesOnlyWhenNoneLives) {
  MenuWorld w;
  Prefs::SetInt(PlayerPrefsHelper::WebFirstTimeID, 1);
  w.OpenMenu();
  w.Frames(2);
  ASSERT_TRUE(PlatformManager::I);
  PlatformManager* first = PlatformManager::I.get();
  EXPECT_EQ(PlatformManager::totalLevels, 50);
  w.OpenMenu();
  w.Frames(2);
  EXPECT_EQ(PlatformManager::I.get(), first);
  int managers = 0;
  for (PlatformManager* m : GameObject::FindObjectsOfType<PlatformManager>()) {
    (void)m;
    ++managers;
  }
  EXPECT_EQ(managers, 1);
}

}  // namespace
}  // namespace fw::game::testing
