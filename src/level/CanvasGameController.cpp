/*
 * Ends a level when the player's collider enters this trigger. OnStart takes the panels, the body
 * and the roof contact from LevelState, and OnTriggerEnter uses them to choose a delay by arrival
 * speed and to shut down what must not run on. The win panel itself is shown later by one of two
 * routines.
 */
#include "level/CanvasGameController.h"

#include "bootstrap/PlayerPrefsHelper.h"
#include "camera/SmoothFollow.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "world/LevelState.h"
#include "world/Visibility.h"

namespace fw::game {

void CanvasGameController::OnStart() {
  if (LevelState* level = LevelState::I.get()) {
    controls = level->controlsUI;
    win = level->winUI;
    player = level->playerRigidbody;
    // Looked up by registered name, so the concrete type need not be included; with no car the
    // reference stays null and the crossing skips it.
    playerExplosion = level->player ? dynamic_cast<Behaviour*>(TypeRegistry::GetComponent(
                                          *level->player, "PlayerExplosionRaycast"))
                                    : nullptr;
  }
  sceneIndex = SceneManager::GetActiveScene().buildIndex();
  // The level menu opens at the level being played.
  Prefs::SetInt(PlayerPrefsHelper::LevelSelectedID, sceneIndex - 1);
}

void CanvasGameController::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  LevelState* level = LevelState::I.get();
  if (level) {
    // Once this is set, CarExplosionManager's OnEnable returns early, so a later crash cannot
    // start the destruction.
    level->finished = true;
    if (level->masterVolume) level->masterVolume->SetFloat("other_volume", -80.0f);
  }

  // A missing body counts as speed 0 and takes the slow branch. Exactly 30 is already fast, since
  // the test below is a strict less-than.
  const float speed = player ? player->velocity().magnitude() : 0.0f;
  if (speed < kFastArrival) {
    StartRoutine(isChallenge ? Recover_Finish() : Finish());
  } else {
    if (!isChallenge && level) {
      level->finishLine = true;
      level->finishDirection = finishDirection;
    }
    StartRoutine(Recover_Finish());
  }

  if (playerExplosion) playerExplosion->SetEnabled(false);
  if (level && level->cameraFollow) {
    level->cameraFollow->camSpeed = 0.0f;
    level->cameraFollow->cameraLock = true;
  }
  if (level) level->noEngineBoost = true;
  SetShown(controls, false);
}

Routine CanvasGameController::Finish() {
  co_await WaitForSeconds{1.0f};
  SetShown(win, true);
}

Routine CanvasGameController::Recover_Finish() {
  co_await WaitForSeconds{3.0f};
  if (!Shown(win)) SetShown(win, true);
}

void CanvasGameController::Reflect(TypeBuilder<CanvasGameController>& t) {
  t.Field("finishDirection", &CanvasGameController::finishDirection);
  t.Field("isChallenge", &CanvasGameController::isChallenge);
  t.Field("sceneIndex", &CanvasGameController::sceneIndex);
}

}  // namespace fw::game
