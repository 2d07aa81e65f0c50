/*
 * Runs the car's destruction in two halves joined by the flag explo. OnEnable copies its
 * references from LevelState, puts a wreck in the car's place, silences the engine and nitro, and
 * starts Sequence. Sequence clears explo when its waits are over, and Update, which until then
 * returns early, swaps the driving controls for the game-over panel.
 */
#include "level/CarExplosionManager.h"

#include "audio/SoundManager.h"
#include "camera/CameraShakes.h"
#include "camera/SmoothFollow.h"
#include "input/RumbleManager.h"
#include "level/ExplosionEffects.h"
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
  // started_ makes the destruction run once, however often the component is enabled. It is set
  // only past this test, so an enabling without a level leaves a later one free to begin.
  if (!level || level->finished || started_) return;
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
    PlaceExplosion(kCarExplosionPath, player->transform()->position());
    // The wreck is spawned while the car is still active, because SpawnWreck reads the car's pose
    // and its body's velocities; only then is the car hidden.
    if (SpawnWreck()) {
      player->SetActive(false);
    } else if (level->carController) {
      // No wreck of its own: the car stays where it came to rest as its own wreck, its drive
      // and its roof watch stopped.
      level->carController->SetEnabled(false);
    }
  }
  if (engineSound) engineSound->SetEnabled(false);
  if (_camera) _camera->SetEnabled(false);
  StartRoutine(Sequence());
  if (level->nitroSystem) level->nitroSystem->nitroTimer = 0.0f;
  level->nitro = false;
  if (const SoundManager* sounds = SoundManager::Instance.get()) {
    if (sounds->nitroEngine) sounds->nitroEngine->Stop();
  }
  if (RumbleManager* rumble = RumbleManager::I.get()) {
    rumble->isDead = true;
    rumble->VibroCarExplosion();
  }
}

bool CarExplosionManager::SpawnWreck() {
  // The template is found by the car object's name: a car named "Car1" loads
  // "Destroy/Car1_destroy", so renaming the object or the template breaks the match.
  GameObject* wreck = Resources::Load("Destroy/" + player->name() + "_destroy");
  if (!wreck) return false;
  Transform* car = player->transform();
  CarBody = Instantiate(wreck, car->position(), car->rotation());
  // Without a body there is no motion to hand on, but a spawned wreck still counts as success and
  // the car is hidden.
  if (!CarBody || !rb) return static_cast<bool>(CarBody);
  // The pieces carry on the way the car was going, the blast having taken most of its way
  // off them: they tumble on from the fireball rather than leave it behind.
  const Vector3 spin = rb->angularVelocity();
  for (Rigidbody* piece : CarBody->GetComponentsInChildren<Rigidbody>()) {
    // The velocity is taken at each piece's own position, so a spinning car throws its outer
    // pieces differently from its middle. With no spin, a car moving at 20 leaves every piece
    // moving at 20 * 0.4 = 8.
    piece->SetVelocity(rb->GetPointVelocity(piece->transform()->position()) * kKeptMotion);
    piece->SetAngularVelocity(spin * kKeptMotion);
  }
  return true;
}

Routine CarExplosionManager::Sequence() {
  ShakeCamera(kCarDestroyedShake);
  // This first wait runs in game time, before the slow motion begins, so the blast is seen at
  // normal speed.
  co_await WaitForSeconds{kSlowMotionAfter};
  if (slowMotion) slowMotion->SlowmotionDeath();
  // Real time: the slow motion holds game time nearly still.
  co_await WaitForSecondsRealtime{kPanelAfter};
  explo = false;
}

void CarExplosionManager::Update() {
  LevelState* level = LevelState::I.get();
  if (!started_ || !level) return;
  // While the pause menu or the training panel is shown, the game-over panel is held back.
  if (level->finished || Shown(level->pauseMenu) || Shown(level->training)) return;
  if (level->paused) {
    // A pause cuts the wait short: with explo cleared, the first frame after it goes straight to
    // the panel, even if Sequence is still waiting.
    explo = false;
    return;
  }
  // Once explo is false, the lines below run again on each frame that gets this far, so the calls
  // they make must bear repeating.
  if (explo) return;
  if (slowMotion) slowMotion->SlowmoOFF();
  if (controlsUI) controlsUI->SetActive(false);
  if (gameoverUI) gameoverUI->SetActive(true);
}

void CarExplosionManager::Reflect(TypeBuilder<CarExplosionManager>& t) {
  t.Field("player", &CarExplosionManager::player);
  t.Field("rb", &CarExplosionManager::rb);
  t.Field("controlsUI", &CarExplosionManager::controlsUI);
  t.Field("gameoverUI", &CarExplosionManager::gameoverUI);
  t.Field("engineSound", &CarExplosionManager::engineSound);
  t.Field("slowMotion", &CarExplosionManager::slowMotion);
  t.Field("_camera", &CarExplosionManager::_camera);
  t.Field("CarBody", &CarExplosionManager::CarBody);
  t.Field("explo", &CarExplosionManager::explo);
  t.Field("isPress", &CarExplosionManager::isPress);
  t.Field("isPress_Side", &CarExplosionManager::isPress_Side);
  t.Field("isGrinder", &CarExplosionManager::isGrinder);
}

}  // namespace fw::game
