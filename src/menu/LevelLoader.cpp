#include "menu/LevelLoader.h"

#include "bootstrap/ProfileKeys.h"
#include "platform/content/ContentRoot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"

namespace fw::game {

void LevelLoader::ResetStatics() {
  dataPath.clear();
  firstLevelShaderFix = false;
  scene.clear();
  sceneToReload = 0;
}

void LevelLoader::OnCreate() {
  scene = scenes;
  // A player on the direct first-level path meets the platform manager later, in the menu.
  if (ReadKey(Prefs::Store(), ProfileKeys::kWebFirstTime) != 1 && platformManager)
    platformManager->SetActive(true);
  dataPath = ContentRoot().string();
}

void LevelLoader::OnStart() {
  if (sceneToReload != 0) {
    LoadScene(sceneToReload);
    return;
  }
  LoadScene(ReadKey(Prefs::Store(), ProfileKeys::kWebFirstTime) == 1 ? 0 : 1);
}

bool LevelLoader::LoadScene(int number) {
  if (number < 0 || number >= static_cast<int>(scene.size())) {
    Log::Error("LevelLoader: there is no scene reference {} (the list holds {})", number,
               scene.size());
    return false;
  }
  // There is no web-games portal on the desktop: the reference opens at once, replacing
  // every open scene.
  return SceneManager::LoadScene(scene[static_cast<size_t>(number)]);
}

void LevelLoader::Reflect(TypeBuilder<LevelLoader>& t) {
  t.Field("scenes", &LevelLoader::scenes);
  t.Field("platformManager", &LevelLoader::platformManager);
}

}  // namespace fw::game
