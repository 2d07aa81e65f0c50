// The shared base every level is built with: the level state and what it publishes, the
// explosion manager, the spawn poses, the camera rig and the panels with their buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../platform/prefs/LogCapture.h"

#include "LevelWorld.h"
#include "camera/SmoothFollow.h"
#include "level/SlowMotion.h"
#include "levelgen/LevelScene.h"
#include "platform/content/ContentRoot.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"

namespace fw::game::testing {
namespace {

TEST(LevelBase, PublishesTheLevelStateTheRestOfTheGameReads) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(R"({"type": "road", "id": "road", "x": -10, "length": 80},
      {"type": "finish", "id": "finish", "x": 50})",
                               R"({"checkpoints": [30]})")));
  LevelState* level = w.level();

  // The car spawns at the start pose, which marks the road surface.
  ASSERT_EQ(level->checkpoints.size(), 2u);
  EXPECT_EQ(level->checkpoints[0]->name(), "Start");
  EXPECT_NEAR(level->checkpoints[0]->position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(level->checkpoints[1]->position().x, 30.0f, 1e-4f);
  ASSERT_TRUE(level->player);
  EXPECT_NEAR(level->playerTransform->position().x, 0.0f, 1e-3f);
  EXPECT_TRUE(level->playerTransform->forward().x > 0.999f) << "the car faces along the level";

  // The explosion manager waits, switched off, on its own object.
  ASSERT_TRUE(level->carExplosionManager);
  EXPECT_EQ(level->carExplosionManager->gameObject()->name(), "ExplosionManager");
  EXPECT_FALSE(level->carExplosionManager->enabled());
  EXPECT_TRUE(level->slowMotion);

  // The camera rig: holder, offset node, the camera that follows.
  ASSERT_TRUE(level->cameraFollow && level->mainCamera && level->cameraHolder);
  EXPECT_EQ(level->cameraFollow->cameraOffSet->parent(), level->cameraHolder.get());
  EXPECT_EQ(level->cameraFollow->transform(), level->cameraHolder.get());
  EXPECT_EQ(level->mainCamera->transform()->parent(), level->cameraFollow->cameraOffSet.get());
  // The chase starts beside the car on the near side, a little behind it, with the camera
  // on the holder it moves.
  const Vector3 view = level->cameraHolder->position();
  EXPECT_LT((level->mainCamera->transform()->position() - view).magnitude(), 1e-3f);
  EXPECT_NEAR(view.x, -3.81f, 1.5f);
  EXPECT_NEAR(view.z, -10.24f, 1.5f);
  EXPECT_GT(view.y, 1.5f);
  EXPECT_TRUE(GameObject::Find("Finish Camera") == nullptr) << "the finish camera waits, hidden";

  // The panels are hidden, the overlay shown; the post-processing object is there.
  EXPECT_TRUE(level->controlsUI && level->controlsUI->activeInHierarchy());
  EXPECT_FALSE(w.WinShown());
  EXPECT_FALSE(w.GameOverShown());
  EXPECT_TRUE(level->PostProcessing);
  EXPECT_TRUE(level->waterParticle);

  // One collider for every static solid of the track.
  GameObject* solids = GameObject::Find("Track Collider");
  ASSERT_TRUE(solids);
  EXPECT_GT(solids->GetComponent<MeshCollider>()->mesh()->triangleCount(), 0u);

  // The pieces that never move are drawn merged: the road's supports and the scenery.
  for (const char* merged : {"Combined Support", "Combined TreeTrunk", "Combined TreeCrown"}) {
    EXPECT_TRUE(GameObject::Find(merged)) << merged;
  }
}

TEST(LevelBase, RestartButtonsReloadTheLevel) {
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(R"({"type": "road", "id": "road", "x": -10, "length": 80})")));
  for (const char* which : {"RestartWin", "RestartLose"}) {
    SCOPED_TRACE(which);
    LevelState* before = w.level();
    Ref<GameObject> button =
        std::string(which) == "RestartWin" ? before->RestartWin : before->RestartLose;
    ASSERT_TRUE(button);
    button->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_TRUE(before->resetScene);
    const Ref<LevelState> old = before;
    w.Seconds(1.1f);  // after the fade's second
    // (A handle, not the address: the new state may be made where the old one was.)
    EXPECT_FALSE(old) << "a new attempt has a new level state";
    ASSERT_TRUE(w.level());
    EXPECT_FALSE(w.level()->resetScene);
  }
}

TEST(LevelBase, NextOpensTheNextLevel) {
  LevelWorld w;
  RegisterLevelScenes();
  ASSERT_TRUE(SceneManager::LoadSceneNow(1));
  ASSERT_TRUE(w.level());
  Transform* next = w.level()->RestartWin->transform()->parent()->Find("Next");
  ASSERT_TRUE(next);
  next->GetComponent<ui::Button>()->onClick.Invoke();
  w.Seconds(1.1f);  // after the fade's second
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
}

TEST(LevelScenes, ALevelWithoutItsFileLoadsNothingAndSaysSo) {
  LevelWorld w;
  RegisterLevelScenes();
  fw::testing::LogCapture log;
  // The chain's last level is the last to be written.
  SceneManager::LoadSceneNow(50);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level 50");
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
  EXPECT_TRUE(log.Has("level 50 has no file levels/50.json yet"));
}

TEST(LevelScenes, ABrokenLevelFileLoadsNothingAndNamesThePiece) {
  LevelWorld w;
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "fw_level_scenes";
  std::filesystem::create_directories(root / "levels");
  std::ofstream(root / "levels/03.json") << R"({"format": 1, "pieces": [
      {"type": "start", "id": "start"}, {"type": "road", "id": "r", "length": -4}]})";
  SetContentRoot(root);
  RegisterLevelScenes();
  fw::testing::LogCapture log;
  SceneManager::LoadSceneNow(3);
  SetContentRoot({});
  std::filesystem::remove_all(root);
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
  EXPECT_TRUE(
      log.Has("levels/03.json: piece 2 \"r\" (road): parameter \"length\"", LogLevel::Error));
}

}  // namespace
}  // namespace fw::game::testing
