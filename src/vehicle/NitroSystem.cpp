/*
 * Counts the nitro burn down each frame, pushes the grounded car forward meanwhile, and lets the
 * speed cap sink back once the timer rests at 0. Nitro fills in nitroTimer and power; the cap is
 * only stored in MaxVelocity, whose PhysicsUpdate passes it to the body.
 */
#include "vehicle/NitroSystem.h"

#include "audio/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "vehicle/CarController.h"
#include "vehicle/MaxVelocity.h"
#include "world/LevelState.h"

namespace fw::game {

void NitroSystem::OnStart() {
  LevelState* level = LevelState::I.get();
  if (!level) return;
  player = level->playerRigidbody;
  if (!cameraAnimator && level->mainCamera) {
    cameraAnimator = level->mainCamera->GetComponentInParent<Animator>();
  }
}

void NitroSystem::Update() {
  LevelState* level = LevelState::I.get();
  MaxVelocity* cap = level ? level->maxVelocity.get() : nullptr;
  const float dt = Time::deltaTime();
  if (nitroTimer > 0.0f) {
    // May step below zero, as 0.01 - 0.02 = -0.01 does; the negative value tells the next frame to
    // end the burn.
    nitroTimer -= dt;
    if (cap) cap->maxVelocity = kNitroCap;
  } else if (nitroTimer < 0.0f) {
    // The frame after the timer ran out: the boost ends.
    nitroTimer = 0.0f;
    if (level) level->nitro = false;
    if (SoundManager::Instance && SoundManager::Instance->nitroEngine) {
      SoundManager::Instance->nitroEngine->Stop();
    }
  }
  if (cap) {
    if (nitroTimer == 0.0f && cap->maxVelocity > kNormalCap) {
      if (cameraAnimator) cameraAnimator->SetBool("isActive", false);
      cap->maxVelocity -= kCapFall * dt;
    }
    // Catches a fall that overshoots, and also lifts a lower cap set elsewhere.
    if (cap->maxVelocity < kNormalCap) cap->maxVelocity = kNormalCap;
  }
  if (!player && level) player = level->playerRigidbody;
  const CarController* car = level ? level->carController.get() : nullptr;
  // The timer keeps running in the air, so airtime costs thrust. A non-null car implies a level,
  // which makes level->nitro valid here.
  if (player && car && car->grounded && level->nitro) {
    // VelocityChange ignores mass: a power of 20 over a 0.02 s frame adds 0.4 m/s.
    player->AddForce(player->transform()->forward() * (power * dt), ForceMode::VelocityChange);
  }
}

void NitroSystem::Reflect(TypeBuilder<NitroSystem>& t) {
  t.Field("nitroTimer", &NitroSystem::nitroTimer);
  t.Field("power", &NitroSystem::power);
  t.Field("player", &NitroSystem::player);
  t.Field("cameraAnimator", &NitroSystem::cameraAnimator);
}

}  // namespace fw::game
