/*
 * Requests the scene kFirstLevelScene as soon as the component is created, and reflects no
 * members.
 */
#include "menu/loadLVL1.h"

#include "level/LevelScenes.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"

namespace fw::game {

void loadLVL1::OnCreate() {
  SceneManager::LoadScene(kFirstLevelScene);
}

void loadLVL1::Reflect(TypeBuilder<loadLVL1>&) {}

}  // namespace fw::game
