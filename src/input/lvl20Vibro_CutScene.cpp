/*
 * Runs the cut scene's rumble and camera shake as one short routine, going through RumbleManager
 * and CameraShaker and skipping whichever is absent.
 */
#include "input/lvl20Vibro_CutScene.h"

#include "input/RumbleManager.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/services/CameraShake.h"

namespace fw::game {

void lvl20Vibro_CutScene::VibroFix() {
  StartRoutine(VibroFixRoutine());
}

Routine lvl20Vibro_CutScene::VibroFixRoutine() {
  if (RumbleManager* rumble = RumbleManager::I.get()) rumble->VibroStopPC();
  co_await WaitForSeconds{Time::deltaTime()};
  // Looked up again because the manager seen before the wait may be gone by now.
  if (RumbleManager* rumble = RumbleManager::I.get()) rumble->VeryBigVibro();
  if (CameraShaker* shaker = CameraShaker::Instance.get()) {
    shaker->ShakeOnce(kShakeMagnitude, kShakeRoughness, kShakeFade, kShakeFade);
  }
}

void lvl20Vibro_CutScene::Reflect(TypeBuilder<lvl20Vibro_CutScene>& t) {
  t.Operation("VibroFix", &lvl20Vibro_CutScene::VibroFix);
}

}  // namespace fw::game
