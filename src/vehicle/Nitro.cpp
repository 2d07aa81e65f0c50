/*
 * Being enabled is what fires the pickup: OnEnable raises the speed cap, hands the burn's length
 * and power to NitroSystem, and starts the sound, shake and rumble. NitroSystem's Update then
 * counts the burn down. A reusable pickup stays enabled as the mark of being taken until Reload
 * switches it off.
 */
#include "vehicle/Nitro.h"

#include "audio/SoundManager.h"
#include "input/RumbleManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/services/CameraShake.h"
#include "vehicle/MaxVelocity.h"
#include "vehicle/NitroSystem.h"
#include "world/LevelState.h"

namespace fw::game {

void Nitro::OnEnable() {
  LevelState* level = LevelState::I.get();
  if (!level) return;
  if (SoundManager::Instance) nitroSound = SoundManager::Instance->nitroEngine;
  if (level->maxVelocity) level->maxVelocity->maxVelocity = NitroSystem::kNitroCap;
  if (NitroSystem* system = level->nitroSystem.get()) {
    // Assigned, not added: a 3-second pickup taken with 1 second left restarts the burn at 3, and
    // its power replaces the old one.
    system->nitroTimer = ForceTimer;
    system->power = nitroPower;
    level->nitroTimer = ForceTimer;  // the rumble below reads what is left of the burn
    // The shake swells over the first half of the burn and dies over the second.
    if (CameraShaker* shaker = CameraShaker::Instance.get()) {
      shaker->ShakeOnce(kShakeMagnitude, kShakeRoughness, system->nitroTimer * 0.5f,
                        system->nitroTimer * 0.5f);
    }
  }
  if (nitroSound) nitroSound->Play();
  level->nitro = true;
  if (RumbleManager* rumble = RumbleManager::I.get()) {
    rumble->nitro_vibro_duration = ForceTimer;
    rumble->StartNitro();
  }
  if (notRepeat) {
    SetEnabled(false);
    gameObject()->SetActive(false);
    return;
  }
  if (nitroAni) nitroAni->SetActive(false);
  StartRoutine(Reload());
}

Routine Nitro::Reload() {
  co_await WaitForSeconds{ForceTimer};
  if (nitroAni) nitroAni->SetActive(true);
  // Needed for the next pickup: NitroFire only switches on a Nitro that is disabled.
  SetEnabled(false);
}

void Nitro::Reflect(TypeBuilder<Nitro>& t) {
  t.Field("nitroPower", &Nitro::nitroPower);
  t.Field("ForceTimer", &Nitro::ForceTimer);
  t.Field("nitroAni", &Nitro::nitroAni);
  t.Field("notRepeat", &Nitro::notRepeat);
  t.Field("nitroSound", &Nitro::nitroSound);
}

}  // namespace fw::game
