// Level 1 as the game loads it, driven by the starter car at full throttle (the level's test
// run, as --autodrive drives it).
#include <gtest/gtest.h>

#include "LevelWorld.h"
#include "levelgen/LevelScene.h"

namespace fw::game::testing {
namespace {

TEST(LevelOne, TheStarterCarWinsItAtFullThrottle) {
  LevelWorld w("Diziveru");
  RegisterLevelScenes();
  ASSERT_TRUE(SceneManager::LoadSceneNow(1));
  ASSERT_TRUE(w.level() && w.level()->player) << "level 1 spawns the car";
  w.level()->TEST_RUN = true;
  bool lost = false;
  const float took = w.RunUntil(
      [&] {
        lost = lost || w.GameOverShown();
        return w.WinShown();
      },
      60.0f);
  EXPECT_TRUE(w.WinShown()) << "not won after " << took << " s; car at x "
                            << (w.carRoot() ? w.carRoot()->position().x : 0.0f);
  EXPECT_FALSE(lost) << "the car was lost on the way";
  EXPECT_LT(took, 45.0f);
}

}  // namespace
}  // namespace fw::game::testing
