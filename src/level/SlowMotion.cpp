/*
 * Moves the game between normal time and two slow motions by setting the global time scale, the
 * physics step and the pitch and volume parameters of a mixer. OnStart loads the stored sound
 * settings first, because SlowmoOFF, which it calls last to clear any leftover slowing, writes the
 * sound level back to the mixer.
 */
#include "level/SlowMotion.h"

#include "audio/SoundManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "level/CarExplosionManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

AudioMixer& LevelMixer() {
  LevelState* level = LevelState::I.get();
  // The level's own mixer comes first; the main one serves when there is no level or it has none
  // set.
  return level && level->masterVolume ? *level->masterVolume : AudioMixer::Main();
}

}  // namespace

// Resets the clock only; mixer pitches and volumes stay as they are until SlowmoOFF.
void NormalTime() {
  Time::SetTimeScale(1.0f);
  Time::SetFixedDeltaTime(Time::kDefaultFixedDeltaTime);
}

void SlowMotion::OnStart() {
  if (SoundManager::Instance) musicSource = SoundManager::Instance->music;
  // Stored levels are negated into decibels: a stored 80 becomes -80, and 0 stays 0.
  music = -Prefs::GetInt(PlayerPrefsHelper::MusicID);
  sound = -Prefs::GetInt(PlayerPrefsHelper::SoundID);
  SlowmoOFF();
}

void SlowMotion::SlowmoON() {
  Time::SetTimeScale(kJumpTimeScale);
  // The step must shrink with the scale: 0.005 / 0.25 is one physics step every 0.02 real seconds.
  Time::SetFixedDeltaTime(kJumpStep);
  AudioMixer& mixer = LevelMixer();
  // With the sounds switched off there is nothing to lower: only the clock and the music.
  if (sound == 0) {
    mixer.SetFloat("other_pitch", kJumpTimeScale);
    mixer.SetFloat("other_volume", kSlowVolume);
  }
  mixer.SetFloat("music_pitch", kSlowMusicPitch);
}

void SlowMotion::SlowmotionDeath() {
  LevelState* level = LevelState::I.get();
  if (!level || !level->carExplosionManager || !level->carExplosionManager->explo) return;
  Time::SetTimeScale(kDeathTimeScale);
  Time::SetFixedDeltaTime(kDeathStep);
  // Unlike a jump, this leaves music_pitch untouched.
  if (sound == 0) {
    AudioMixer& mixer = LevelMixer();
    mixer.SetFloat("other_pitch", kDeathTimeScale);
    mixer.SetFloat("other_volume", kSlowVolume);
  }
}

void SlowMotion::SlowmoOFF() {
  NormalTime();
  AudioMixer& mixer = LevelMixer();
  // A results panel has set the world's sounds for itself; leave them as it put them.
  LevelState* level = LevelState::I.get();
  if (!level || !level->over()) mixer.SetFloat("other_volume", static_cast<float>(sound));
  mixer.SetFloat("other_pitch", 1.0f);
  mixer.SetFloat("music_pitch", 1.0f);
}

void SlowMotion::Reflect(TypeBuilder<SlowMotion>& t) {
  t.Field("music", &SlowMotion::music);
  t.Field("sound", &SlowMotion::sound);
  t.Field("musicSource", &SlowMotion::musicSource);
  t.Operation("SlowmoON", &SlowMotion::SlowmoON);
  t.Operation("SlowmotionDeath", &SlowMotion::SlowmotionDeath);
  t.Operation("SlowmoOFF", &SlowMotion::SlowmoOFF);
}

}  // namespace fw::game
