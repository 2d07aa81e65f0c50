/*
 * Puts the start-up scene and the menu scene in the build list, the latter with BuildMainScene as
 * its builder.
 */
#include "game/MainScene.h"

#include <string>

#include "level/LevelScenes.h"
#include "menu/MenuScene.h"
#include "menu/StartupScene.h"
#include "platform/core/Scene.h"

namespace fw::game {

bool BuildMainScene() {
  return BuildMenuScene();
}

void RegisterMainScene() {
  RegisterStartupScene();
  SceneManager::AddToBuild(kMenuScene, std::string(kMenuSceneName), BuildMainScene);
}

}  // namespace fw::game
