/*
 * Starts the chosen level or returns to the car stand, and fades the mixer once a level has
 * started. OnEnable() reads the current volumes, so the fade begins from what is being heard;
 * StartLevel() raises gameStarted, and Update() does the fading from then on. MenuLevels must
 * refer back to this component, because its StartGame() reports success by setting startSuccess
 * here.
 */
#include "menu/MenuLevelSelectButtons.h"

#include "level/AnimationTrigger.h"
#include "menu/CanvasSwap.h"
#include "menu/FromCarToLevels.h"
#include "menu/MenuLevels.h"
#include "menu/MainMenuCarSelectButtons.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace fw::game {
namespace {

constexpr float kSilentDb = -80.0f;

}  // namespace

void MenuLevelSelectButtons::OnEnable() {
  AudioMixer& mixer = AudioMixer::Main();
  mixer.GetFloat("music_volume", lerpedMusic);
  mixer.GetFloat("other_volume", lerpedSounds);
}

void MenuLevelSelectButtons::Update() {
  if (!gameStarted) return;
  // Closes a share of the remaining gap each frame: at 0.02 s k is 0.005, so 0 dB goes to -0.4 dB.
  // The clamp stops a very long frame from overshooting.
  const float k = Mathf::Clamp01(0.25f * Time::deltaTime());
  lerpedMusic += (kSilentDb - lerpedMusic) * k;
  lerpedSounds += (kSilentDb - lerpedSounds) * k;
  AudioMixer& mixer = AudioMixer::Main();
  mixer.SetFloat("music_volume", lerpedMusic);
  mixer.SetFloat("other_volume", lerpedSounds);
}

void MenuLevelSelectButtons::ActivateKeys() {
  inProgress = false;
  Log::Info("LevelstKeys was activated");
}

void MenuLevelSelectButtons::StartLevel() {
  if (inProgress || RatePromptShown()) return;
  if (menuLevels) menuLevels->StartGame();
  // When MenuLevels refuses the level, the lock has not been taken yet, so the player can go on
  // and choose another.
  if (!startSuccess) return;
  inProgress = true;
  if (sound) sound->Play();
  gameStarted = true;
}

void MenuLevelSelectButtons::BackToCarSelect() {
  if (inProgress || RatePromptShown()) return;
  inProgress = true;
  // Besides dropping the focus this stops the strip from scrolling after the selection while it
  // leaves.
  if (menuLevels) menuLevels->ClearFocus();
  if (canvasSwap) canvasSwap->SwapToMain();
  if (fromCarToLevels) fromCarToLevels->LevelsToCars();
  if (triger1) triger1->TriggerEnter();
  if (triger2) triger2->TriggerExit();
  if (enterSound) enterSound->Play();
}

void MenuLevelSelectButtons::Reflect(TypeBuilder<MenuLevelSelectButtons>& t) {
  t.Field("menuLevels", &MenuLevelSelectButtons::menuLevels);
  t.Field("fromCarToLevels", &MenuLevelSelectButtons::fromCarToLevels);
  t.Field("sound", &MenuLevelSelectButtons::sound);
  t.Field("enterSound", &MenuLevelSelectButtons::enterSound);
  t.Field("canvasSwap", &MenuLevelSelectButtons::canvasSwap);
  t.Field("triger1", &MenuLevelSelectButtons::triger1);
  t.Field("triger2", &MenuLevelSelectButtons::triger2);
  t.Field("gameStarted", &MenuLevelSelectButtons::gameStarted);
  t.Field("lerpedMusic", &MenuLevelSelectButtons::lerpedMusic);
  t.Field("lerpedSounds", &MenuLevelSelectButtons::lerpedSounds);
  t.Field("inProgress", &MenuLevelSelectButtons::inProgress);
  t.Field("startSuccess", &MenuLevelSelectButtons::startSuccess);
  t.Operation("ActivateKeys", &MenuLevelSelectButtons::ActivateKeys);
  t.Operation("StartLevel", &MenuLevelSelectButtons::StartLevel);
  t.Operation("BackToCarSelect", &MenuLevelSelectButtons::BackToCarSelect);
}

}  // namespace fw::game
