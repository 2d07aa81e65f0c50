#include "level/CarExplosionManager.h"

#include "audio/SoundManager.h"
#include "camera/SmoothFollow.h"
#include "level/SlowMotion.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/CarController.h"
#include "vehicle/NitroSystem.h"
#include "world/LevelState.h"
#include "world/Visibility.h"

namespace fw::game {

void CarExplosionManager::OnEnable() {
  LevelState* level = LevelState::I.get();
  if (!level || level->finished) return;
  started_ = true;
  explo = true;
  player = level->player;
  rb = level->playerRigidbody;
  controlsUI = level->controlsUI;
  gameoverUI = level->gameoverUI;
  slowMotion = level->slowMotion;
  _camera = level->cameraFollow;

  if (const SoundManager* sounds = SoundManager::Instance.get()) engineSound = sounds->engine;

  if (player) {
    if (GameObject* wreck = Resources::Load("Destroy/" + player->name() + "_destroy")) {
      Transform* car = player->transform();
      CarBody = Instantiate(wreck, car->position(), car->rotation());
      player->SetActive(false);
    } else if (level->carController) {
      // A car with no wreck of its own stays where it came to rest, as its own wreck: its
      // drive and its roof watch stop, the body lies as it fell.
      level->carController->SetEnabled(false);
    }
  }
  if (engineSound) engineSound->SetEnabled(false);
  if (_camera) _camera->SetEnabled(false);
  StartRoutine(Sequence());
  if (level->nitroSystem) level->nitroSystem->nitroTimer = 0.0f;
  level->nitro = false;
}

Routine CarExplosionManager::Sequence() {
  co_await WaitForSeconds{0.3f};
  if (slowMotion) slowMotion->SlowmotionDeath();
  co_await WaitForSecondsRealtime{1.5f};
  explo = false;
}

void CarExplosionManager::Update() {
  LevelState* level = LevelState::I.get();
  if (!started_ || !level) return;
  if (level->finished || Shown(level->pauseMenu) || Shown(level->training)) return;
  if (level->paused) {
    explo = false;
    return;
  }
  if (explo) return;
  if (slowMotion) slowMotion->SlowmoOFF();
  if (controlsUI) controlsUI->SetActive(false);
  if (gameoverUI) gameoverUI->SetActive(true);
}

void CarExplosionManager::Reflect(TypeBuilder<CarExplosionManager>& t) {
  t.Field("explo", &CarExplosionManager::explo);
}

}  // namespace fw::game
