/*
 * Turns a trigger volume into water for props and for the car. OnStart copies the level's
 * references, OnTriggerEnter makes splashes and raises a flag for each left wheel, and both flags
 * together start the WheelsInWaterLogic routine. The routine and OnTriggerExit talk through the
 * flags and `timer`: the exit clears a flag and refills the timer, and the routine sees the
 * cleared flag on its next frame and ends.
 */
#include "level/DeadWater.h"

#include "audio/SoundManager.h"
#include "camera/SmoothFollow.h"
#include "input/RumbleManager.h"
#include "level/Splash.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/CarController.h"
#include "world/LevelState.h"
#include "world/Visibility.h"

namespace fw::game {
namespace {

const Quaternion kSplashTurn = Quaternion::Euler(90, 0, 0);

// Null without a level state or a car, so callers test the result before use.
CarController* Car() {
  return LevelState::I ? LevelState::I->carController.get() : nullptr;
}

}  // namespace

// With a level state present, its references replace whatever the fields held, including a
// reflected `waterParticle`; without one the fields keep their values.
void DeadWater::OnStart() {
  LevelState* level = LevelState::I.get();
  if (!level) return;
  cameraScript = level->cameraFollow;
  player = level->playerRigidbody;
  playerObject = level->player;
  controlsUI = level->controlsUI;
  gameOverUI = level->gameoverUI;
  waterParticle = level->waterParticle;
  if (SoundManager::Instance) carEngineSound = SoundManager::Instance->engine;
}

// A missing level state counts as a reason to ignore. Only entries ask this; OnTriggerExit runs
// its restore even after the level has ended.
bool DeadWater::Ignoring() const {
  LevelState* level = LevelState::I.get();
  if (!level) return true;
  return Shown(gameOverUI) || level->won() || level->resetScene || level->finished;
}

// Without a `waterY` object the splash appears at the height of whatever fell in.
float DeadWater::SurfaceHeight(float fallback) const {
  return waterY ? waterY->transform()->position().y : fallback;
}

void DeadWater::OnTriggerEnter(Collider& other) {
  if (Ignoring()) return;
  if (other.CompareTag("props")) {
    const Vector3 p = other.transform()->position();
    PlaceSplash(waterParticle, {p.x, SurfaceHeight(p.y), p.z}, kSplashTurn, Vector3(2, 2, 2));
    if (Rigidbody* prop = other.attachedRigidbody()) {
      prop->SetDrag(power);
      prop->SetAngularDrag(power);
    }
  }
  if (Ignoring()) return;

  CarController* car = Car();
  if (other.CompareTag("Player") && playerObject) {
    // A missing controller counts as airborne and a missing rigidbody as standing still. A
    // grounded car at 15 m/s makes no splash, at 25 m/s it does, and an airborne one does at any
    // speed.
    const bool grounded = car && car->grounded;
    const float speed = player ? player->velocity().magnitude() : 0.0f;
    if (!grounded || speed > kSplashSpeed) {
      const Vector3 p = playerObject->transform()->position();
      PlaceSplash(waterParticle, {p.x, SurfaceHeight(p.y), p.z}, kSplashTurn);
      PlaySplashSound();
    }
  }

  if (!other.CompareTag("Player") && !other.CompareTag("Wheel")) return;
  // The wheels are told apart by object name, so renaming these objects in the car template would
  // stop the car from ever sinking.
  if (other.name() == "FL rb") fl_inWater = true;
  if (other.name() == "RL rb") rl_inWater = true;

  // The shallow branch comes first, so `smallWater` keeps the routine from starting even with both
  // wheels in.
  if (smallWater) {
    if (car) car->smallWater = true;
  } else if (fl_inWater && rl_inWater && !IsRoutineRunning(sinking_)) {
    if (RumbleManager* rumble = RumbleManager::I.get()) rumble->VibroStopPC();
    // One sinking at a time: every collider that follows the wheels in would otherwise start
    // another, and each would take its frame time off the same timer.
    sinking_ = StartRoutine(WheelsInWaterLogic());
  }
}

Routine DeadWater::WheelsInWaterLogic() {
  for (;;) {
    // Checked again after every frame's wait, because OnTriggerExit may have cleared a flag or the
    // level may have been won meanwhile.
    if (!fl_inWater || !rl_inWater || smallWater || (LevelState::I && LevelState::I->won())) {
      co_return;
    }
    // Set from the first frame of sinking, not at the drowning; OnTriggerExit takes it back if the
    // car gets out.
    isDead = true;
    if (CarController* car = Car()) car->isDead = true;
    // The panel shows on the first pass that finds the timer below zero. With 0.5 s frames, six
    // passes take 3.0 down to 0, the seventh to -0.5, and the eighth ends the game.
    if (timer >= 0.0f) {
      timer -= Time::deltaTime();
    } else {
      SetShown(gameOverUI, true);
      SetShown(controlsUI, false);
      SetShown(playerObject, false);
      if (carEngineSound) carEngineSound->SetEnabled(false);
      co_return;
    }
    if (LevelState::I) LevelState::I->inWater = true;
    if (player) {
      player->SetDrag(power);
      player->SetAngularDrag(power);
    }
    if (cameraScript) cameraScript->camSpeed = 0.0f;
    co_await NextFrame{};
  }
}

// Undoes what the routine set. Drag and camera speed go back to the header's constants, not to
// values saved on entry, so a change to the car's normal drag must be made there too.
void DeadWater::OnTriggerExit(Collider& other) {
  if (!other.CompareTag("Player") && !other.CompareTag("Wheel")) return;
  if (LevelState::I) LevelState::I->inWater = false;
  if (player) {
    player->SetAngularDrag(kDryAngularDrag);
    player->SetDrag(kDryDrag);
  }
  CarController* car = Car();
  if (car) car->isDead = false;
  isDead = false;
  if (cameraScript) cameraScript->camSpeed = kCameraSpeed;
  timer = kSinkingSeconds;
  if (other.name() == "FL rb") fl_inWater = false;
  if (other.name() == "RL rb") rl_inWater = false;
  if (smallWater && car) car->smallWater = false;
}

void DeadWater::Reflect(TypeBuilder<DeadWater>& t) {
  t.Field("waterParticle", &DeadWater::waterParticle);
  t.Field("power", &DeadWater::power);
  t.Field("smallWater", &DeadWater::smallWater);
  t.Field("waterY", &DeadWater::waterY);
  t.Field("timer", &DeadWater::timer);
}

}  // namespace fw::game
