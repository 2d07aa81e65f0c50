#include "menu/StartupScene.h"

#include <string>

#include "bootstrap/PlayerPrefsHelper.h"
#include "level/LevelScenes.h"
#include "menu/LevelLoader.h"
#include "menu/PlatformManagerObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace fw::game {

bool BuildStartupScene() {
  // One black frame while the loader opens the real scene.
  GameObject* view = GameObject::Create("Main Camera");
  view->SetTag("MainCamera");
  auto* camera = view->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::black();

  // The platform manager counts the cars and levels of the live profile component before
  // its first frame, here: the one in this scene lists a place for every level scene.
  GameObject* profile = GameObject::Create("PlayerPrefsHelper");
  auto* helper = profile->AddComponent<PlayerPrefsHelper>();
  for (int level = kFirstLevelScene; level <= kLastLevelScene; ++level) {
    GameObject* slot = GameObject::Create(LevelSceneName(level));
    slot->transform()->SetParent(profile->transform(), false);
    helper->levelList.emplace_back(slot);
  }

  GameObject* manager = BuildPlatformManagerObject(false);

  GameObject* loaderObject = GameObject::Create("LevelLoader");
  auto* loader = loaderObject->AddComponent<LevelLoader>();
  loader->scenes = {LevelSceneName(kFirstLevelScene), std::string(kMenuSceneName)};
  loader->platformManager = manager;
  return true;
}

void RegisterStartupScene() {
  SceneManager::AddToBuild(kStartupScene, kStartupSceneName, BuildStartupScene);
}

}  // namespace fw::game
