/*
 * Claims the shared Instance when a manager is created, gives it up when that same manager is
 * destroyed, and registers the sound slots by name for reflection.
 */
#include "audio/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void SoundManager::OnCreate() {
  if (!Instance) Instance = this;
}

void SoundManager::OnDestroy() {
  // Without this check, destroying a second manager would clear the first one's claim.
  if (Instance.get() == this) Instance = nullptr;
}

void SoundManager::Reflect(TypeBuilder<SoundManager>& t) {
  t.Field("engine", &SoundManager::engine);
  t.Field("maxRPM", &SoundManager::maxRPM);
  t.Field("engineIdle", &SoundManager::engineIdle);
  t.Field("nitroEngine", &SoundManager::nitroEngine);
  t.Field("skid", &SoundManager::skid);
  t.Field("music", &SoundManager::music);
  t.Field("starReward", &SoundManager::starReward);
  t.Field("slowMotionEnter", &SoundManager::slowMotionEnter);
  t.Field("heart", &SoundManager::heart);
  t.Field("waterSplash", &SoundManager::waterSplash);
  t.Field("check", &SoundManager::check);
}

}  // namespace fw::game
