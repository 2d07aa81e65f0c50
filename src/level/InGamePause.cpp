/*
 * Freezes and restarts the level and carries out every way of leaving it. Paused and Resume change
 * the time scale, the mixer and the paused flag together, and Update copies that flag into
 * LevelState and keeps time frozen while the menu is up. Restart, BackToMenu and NextLevel first
 * clear the flag, then start a fade routine that marks the level as being left, waits in real time
 * and loads a scene. OnStart must run first, as it reads the player's volume levels that later
 * calls restore.
 */
#include "level/InGamePause.h"

#include "audio/SoundManager.h"
#include "bootstrap/PlatformManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "input/RumbleManager.h"
#include "level/CarExplosionManager.h"
#include "level/CheckPointManager.h"
#include "level/InGameMenuButtonsLogic.h"
#include "level/LevelScenes.h"
#include "level/SlowMotion.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "world/LevelState.h"
#include "world/Visibility.h"

namespace fw::game {
namespace {

// In decibels, the same value that the sound settings use for muted.
constexpr float kSilent = -80.0f;
// One hundredth of normal speed, close to a standstill.
constexpr float kFrozenPitch = 0.01f;

// The tutorial has been seen and closed ("tr" is 1); absent or 0 shows it again.
bool TrainingSeen() {
  return Prefs::GetInt(PlayerPrefsHelper::TrainingID) == 1;
}

void Stop(const Ref<AudioSource>& source) {
  if (source) source->Stop();
}

}  // namespace

// The level's own mixer is preferred; without a level, or with none assigned, the main mixer takes
// the value.
void InGamePause::Mix(const char* parameter, float value) {
  LevelState* level = LevelState::I.get();
  AudioMixer* mixer = level && level->masterVolume ? level->masterVolume : &AudioMixer::Main();
  mixer->SetFloat(parameter, value);
}

void InGamePause::OnStart() {
  Log::Info("level scene {} starts", SceneManager::GetActiveScene().buildIndex());
  const bool mobile = PlatformManager::IsRunningOnMobile();
  if (mobile) showTraining = false;
  LevelState* level = LevelState::I.get();
  if (level) fadeout = level->fadeOut;
  // Settings are stored as positive attenuation: 80 becomes -80 dB, while 0 or an absent key gives
  // full level.
  music = -Prefs::GetInt(PlayerPrefsHelper::MusicID);
  sound = -Prefs::GetInt(PlayerPrefsHelper::SoundID);

  Mix("music_volume", static_cast<float>(music));
  Mix("music_pitch", 1.0f);
  Mix("other_volume", static_cast<float>(sound));
  Mix("other_pitch", 1.0f);
  Mix("ui_volume", static_cast<float>(sound));
  Mix("explosion_volume", static_cast<float>(sound));
  Mix("explosion_pitch", 1.0f);

  SetShown(training, false);
  SetShown(skipLevel, true);
  // Must come before the test below: writing 0 makes TrainingSeen() false, which is how the flag
  // brings the tutorial back.
  if (showTraining) Prefs::SetInt(PlayerPrefsHelper::TrainingID, 0);
  // The test run drives and restarts the level on its own; a tutorial would stop it.
  if (!mobile && level && level->training && !level->TEST_RUN && !TrainingSeen()) {
    StartRoutine(Training());
  }
}

void InGamePause::Update() {
  LevelState* level = LevelState::I.get();
  if (level) level->paused = paused;
  // Repeated every frame, so other code that changes the time scale cannot set the level moving
  // behind the menu. After Resume the flag is false, and the menu can animate out without stopping
  // the game.
  if (Shown(pauseMenu) && paused) Time::SetTimeScale(0.0f);

  // Something else froze time (an advertisement, a window manager stalling us): the player
  // comes back to the pause menu rather than to a level that does not move.
  if (level && !level->finished && !level->over() && !Shown(level->training) &&
      !Shown(level->pauseMenu) && Time::timeScale() == 0.0f) {
    // This path bypasses PauseRoutine, which normally unlocks the menu's buttons, so they are
    // unlocked here.
    if (gameMenu) gameMenu->inProgress = false;
    Paused();
  }
}

void InGamePause::Paused() {
  LevelState* level = LevelState::I.get();
  // Refusal leaves paused unchanged; callers read that flag to learn the outcome. A call during a
  // pause is not refused and just applies the same values again.
  if (!level || level->finished || level->over() || Shown(level->training)) return;
  SetShown(level->controlsUI, false);
  paused = isPausedNow = true;
  if (SoundManager* sounds = SoundManager::Instance.get()) {
    // These two sounds are stopped rather than held, and Resume does not start them again.
    Stop(sounds->heart);
    Stop(sounds->slowMotionEnter);
  }
  Time::SetTimeScale(0.0f);
  Mix("music_pitch", kFrozenPitch);
  Mix("music_volume", kSilent);
  Mix("other_pitch", kFrozenPitch);
  Mix("other_volume", kSilent);
  Mix("explosion_pitch", kFrozenPitch);
  Mix("explosion_volume", kSilent);
  // "ui_volume" stays: the menu's own sounds are heard.
  SetShown(pauseMenu, true);
}

void InGamePause::Resume() {
  LevelState* level = LevelState::I.get();
  paused = isPausedNow = false;
  if (level) SetShown(level->controlsUI, true);
  // The car blew up while the game stood still: the game-over panel follows at once.
  if (level && (!level->player || !level->player->activeSelf()) && level->carExplosionManager) {
    level->carExplosionManager->explo = false;
  }
  NormalTime();
  // The levels come from the members, not from the mixer, so a setting changed during the pause
  // has to reach music and sound as well.
  Mix("music_volume", static_cast<float>(music));
  Mix("music_pitch", 1.0f);
  Mix("other_volume", static_cast<float>(sound));
  Mix("other_pitch", 1.0f);
  Mix("explosion_pitch", 1.0f);
  Mix("explosion_volume", static_cast<float>(sound));
  // A nitro still burning rumbles again for what is left of it.
  if (level && level->nitro) {
    if (RumbleManager* rumble = RumbleManager::I.get()) rumble->StartNitro();
  }
}

void InGamePause::Restart() {
  // Cleared before the fade: with the pause menu still shown, Update would otherwise set the time
  // scale back to 0.
  paused = isPausedNow = false;
  StartRoutine(FadeOutRestart());
}

void InGamePause::BackToMenu() {
  paused = isPausedNow = false;
  LevelState* level = LevelState::I.get();
  // Leaving a lost level keeps the gold banked at its last checkpoint.
  if (level && level->lost()) {
    // Added to the saved total before ResetState below touches the checkpoint: 1200 saved coins
    // and a goldCount of 150 give 1350.
    Prefs::SetInt(PlayerPrefsHelper::CoinsID,
                  Prefs::GetInt(PlayerPrefsHelper::CoinsID) + CheckPointManager::goldCount);
  }
  // Leaving the level also ends a test drive, so the borrowed car is not carried into what
  // follows.
  PlayerPrefsHelper::onTestDriveCar.clear();
  PlayerPrefsHelper::carOnTestDrive = false;
  CheckPointManager::ResetState();
  StartRoutine(FadeBackToMenu());
}

void InGamePause::NextLevel() {
  paused = false;
  PlayerPrefsHelper::onTestDriveCar.clear();
  PlayerPrefsHelper::carOnTestDrive = false;
  CheckPointManager::ResetState();
  StartRoutine(FadeNextLevel());
}

void InGamePause::SkipLevel() {
  sceneIndex = SceneManager::GetActiveScene().buildIndex();
  Prefs::SetInt(PlayerPrefsHelper::LevelSelectedID, sceneIndex);
  // The level keys count one behind the build index: skipping scene 5 stores 5 as the selected
  // level, marks key number 4, and NextLevel then loads scene 6.
  Prefs::SetInt(std::string(PlayerPrefsHelper::LevelsID) + std::to_string(sceneIndex - 1), 1);
  NextLevel();
}

void InGamePause::BeginFade() {
  // Training() checks this mark before and after its wait, so a tutorial still pending does not
  // open over the fade.
  if (LevelState* level = LevelState::I.get()) level->resetScene = true;
  NormalTime();
  SetShown(fadeout, true);
}

Routine InGamePause::WaitForRealSeconds(float time) {
  const double end = Time::realtimeSinceStartup() + time;
  // The small tolerance ends a wait that falls short only by rounding, instead of spending another
  // frame. A time of zero or less ends at once.
  while (Time::realtimeSinceStartup() + 1e-6 < end)
    co_await NextFrame{};
}

Routine InGamePause::FadeOutRestart() {
  BeginFade();
  co_await WaitForRealSeconds(1.0f);
  co_await NextFrame{};
  co_await NextFrame{};
  // Loads the same scene by name. Whether play resumes at a checkpoint depends on the static
  // CheckPointManager state, which the caller has kept or reset.
  SceneManager::LoadScene(SceneManager::GetActiveScene().name());
}

Routine InGamePause::FadeBackToMenu() {
  BeginFade();
  co_await WaitForRealSeconds(1.0f);
  co_await NextFrame{};
  co_await NextFrame{};
  SceneManager::LoadScene(kMenuSceneName);
}

Routine InGamePause::FadeNextLevel() {
  BeginFade();
  co_await WaitForRealSeconds(1.0f);
  co_await NextFrame{};
  const int next = SceneManager::GetActiveScene().buildIndex() + 1;
  // A failed load means that no scene follows, as after the last level, and the player must not be
  // left on a faded screen.
  if (!SceneManager::LoadScene(next)) {
    Log::Warning("there is no scene {}; the menu opens instead", next);
    SceneManager::LoadScene(kMenuSceneName);
  }
}

Routine InGamePause::Training() {
  LevelState* level = LevelState::I.get();
  if (!level || level->resetScene) co_return;
  // A tutorial already seen is being reopened from the pause menu, where game time is frozen and
  // the 2 s wait could not end; one frame is enough. The first showing lets the level run for 2 s.
  if (TrainingSeen()) {
    co_await NextFrame{};
  } else {
    co_await WaitForSeconds{2.0f};
  }
  // Fetched and tested again, because the level may have been left during the wait.
  level = LevelState::I.get();
  if (!level || level->resetScene) co_return;
  if (level->gamePadTraining) {
    if (auto* animator = level->gamePadTraining->GetComponent<Animator>()) {
      animator->SetEnabled(true);
    }
  }
  SetShown(level->training, true);
  if (level->training) {
    if (auto* animator = level->training->GetComponent<Animator>()) animator->SetTrigger("Enter");
  }
  SetShown(pauseMenu, false);
  SetShown(level->pause, false);
  // Update would answer a time scale of 0 with the pause menu, were level->training not shown by
  // now.
  Time::SetTimeScale(0.0f);
  // Brings the music's volume back when the tutorial is opened from a pause, which had silenced
  // it.
  Mix("music_volume", static_cast<float>(music));
  Mix("other_volume", kSilent);
  Mix("other_pitch", kFrozenPitch);
}

void InGamePause::StartTraining() {
  paused = false;
  StartRoutine(Training());
}

void InGamePause::ExitTraining() {
  if (LevelState* level = LevelState::I.get()) SetShown(level->pause, true);
  Time::SetTimeScale(1.0f);
  Mix("music_volume", static_cast<float>(music));
  Mix("other_pitch", 1.0f);
  Mix("other_volume", static_cast<float>(sound));
  paused = true;
}

void InGamePause::LoseFocus() {
  LevelState* level = LevelState::I.get();
  // Comes before the tutorial test, so sound and rumble stop even when the level needs no pause
  // because the tutorial already holds it.
  AudioListener::SetPause(true);
  if (RumbleManager* rumble = RumbleManager::I.get()) rumble->VibroStopPC();
  if (level && Shown(level->training)) return;
  // The menu opens here without PauseRoutine, so its buttons have to be unlocked by hand.
  if (gameMenu) gameMenu->inProgress = false;
  Paused();
}

void InGamePause::OnApplicationFocus(bool hasFocus) {
  // Coming back only lets the sound go on: the game waits in the pause menu.
  if (hasFocus) {
    AudioListener::SetPause(false);
    return;
  }
  LoseFocus();
}

// Minimising may report both this and a lost focus; the second LoseFocus only repeats the first.
void InGamePause::OnApplicationPause(bool pauseStatus) {
  if (!pauseStatus) {
    AudioListener::SetPause(false);
    return;
  }
  LoseFocus();
}

void InGamePause::Reflect(TypeBuilder<InGamePause>& t) {
  t.Field("pauseMenu", &InGamePause::pauseMenu);
  t.Field("training", &InGamePause::training);
  t.Field("skipLevel", &InGamePause::skipLevel);
  t.Field("gameMenu", &InGamePause::gameMenu);
  t.Field("fadeout", &InGamePause::fadeout);
  t.Field("paused", &InGamePause::paused);
  t.Field("isPausedNow", &InGamePause::isPausedNow);
  t.Field("music", &InGamePause::music);
  t.Field("sound", &InGamePause::sound);
  t.Field("showTraining", &InGamePause::showTraining);
  t.Field("sceneIndex", &InGamePause::sceneIndex);
  t.Operation("Paused", &InGamePause::Paused);
  t.Operation("Resume", &InGamePause::Resume);
  t.Operation("Restart", &InGamePause::Restart);
  t.Operation("BackToMenu", &InGamePause::BackToMenu);
  t.Operation("NextLevel", &InGamePause::NextLevel);
  t.Operation("SkipLevel", &InGamePause::SkipLevel);
  // Registered although its body is empty, so a call by this name is accepted and does nothing.
  t.Operation("TRY_SkipLevel", &InGamePause::TRY_SkipLevel);
  t.Operation("StartTraining", &InGamePause::StartTraining);
  t.Operation("ExitTraining", &InGamePause::ExitTraining);
}

}  // namespace fw::game
