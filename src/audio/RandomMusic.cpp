/*
 * Runs the music through one level: OnStart chooses a track and reads the settings, StartMusic
 * waits for the first input and then raises the volume, and FadeOut lowers it after the end.
 * Update picks between the last two by isDead. The chosen index is kept in the static
 * PlatformManager::musicNumber, so the next level's OnStart can avoid it. StartStop reads
 * enableMusic too and holds the car until it turns true.
 */
#include "audio/RandomMusic.h"

#include "audio/GameMusicList.h"
#include "bootstrap/PlatformManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/math/Easing.h"
#include "platform/prefs/Prefs.h"
#include "world/CarDrive.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

constexpr float kSilentDb = -80.0f;

AudioMixer& LevelMixer() {
  LevelState* level = LevelState::I.get();
  return level && level->masterVolume ? *level->masterVolume : AudioMixer::Main();
}

bool LevelOver() {
  LevelState* level = LevelState::I.get();
  return level && level->over();
}

bool PlayerGivesInput() {
  LevelState* level = LevelState::I.get();
  const CarDrive* car = level ? level->carDrive() : nullptr;
  return car && (car->centreizontal != 0.0f || car->speedInput != 0.0f);
}

}  // namespace

Curve RandomMusic::FadeInCurve() {
  return Curve{{0.0f, 0.1f}, {1.0f, kFullVolume}};
}

int RandomMusic::PickTrack(int count, int last) {
  if (count <= 0) return -1;
  // Drawing again until the track differs can never end with one track, so one track is
  // simply played again.
  if (count == 1) return 0;
  // If last is -1 or beyond the list, the first draw already differs and the loop does not run.
  int pick = Random::Range(0, count);
  while (pick == last)
    pick = Random::Range(0, count);
  return pick;
}

void RandomMusic::OnCreate() {
  gameMusic = GetComponent<GameMusicList>();
}

void RandomMusic::OnStart() {
  if (gameMusic) musicClip = gameMusic->musicList;
  // Negating a stored 0 gives -0.0f, which still compares equal to 0.0f, so the later tests for
  // "on" hold.
  sound = -static_cast<float>(Prefs::GetInt(PlayerPrefsHelper::SoundID));
  music = -static_cast<float>(Prefs::GetInt(PlayerPrefsHelper::MusicID));
  if (auto* own = GetComponent<AudioSource>()) musicSource = own;

  const int pick = PickTrack(static_cast<int>(musicClip.size()), PlatformManager::musicNumber);
  if (pick < 0) {
    Log::Warning("RandomMusic: the music object has no tracks; the level plays without music");
  } else {
    curentMusic = pick;
    PlatformManager::musicNumber = pick;
    if (musicSource) musicSource->clip = musicClip[static_cast<size_t>(pick)];
  }
  soundFadeCurve = FadeInCurve();
}

void RandomMusic::Update() {
  if (LevelOver()) {
    // Not cleared again here, so StartMusic cannot raise the volume during the fade even if the
    // panel closes.
    isDead = true;
  } else if (!isDead) {
    StartMusic();
    return;
  }
  // With the effects switched off there is nothing audible to fade.
  if (sound == 0.0f) FadeOut(Time::deltaTime());
}

void RandomMusic::FadeOut(float dt) {
  // The two fades run at different rates: with dt 0.02 the music eases by 0.01 and the effects by
  // 0.04 a frame.
  if (musicSource) musicSource->volume = Easing::Ease(musicSource->volume, 0.0f, dt * 0.5f);
  _value = Easing::Ease(_value, kSilentDb, 2.0f * dt);
  LevelMixer().SetFloat("other_volume", _value);
}

void RandomMusic::StartMusic() {
  if (!enableMusic && PlayerGivesInput()) {
    enableMusic = true;
    if (startAnimation) startAnimation->SetEnabled(true);
    if (startEvent) startEvent->SetActive(true);
    return;
  }
  if (!enableMusic || music != 0.0f || !musicSource || !musicSource->clip) return;
  if (!musicSource->isPlaying()) musicSource->Play();
  // Once full, the volume is left alone, so a track that loops back to time 0 does not fade in
  // again. At 0.5 s the curve gives 0.475, halfway between 0.1 and 0.85.
  if (musicSource->volume != kFullVolume) {
    const float t = musicSource->time();
    musicSource->volume = t <= kFadeSeconds ? soundFadeCurve.Evaluate(t) : kFullVolume;
  }
}

void RandomMusic::Reflect(TypeBuilder<RandomMusic>& t) {
  t.Field("startAnimation", &RandomMusic::startAnimation);
  t.Field("startEvent", &RandomMusic::startEvent);
}

}  // namespace fw::game
