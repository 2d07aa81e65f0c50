/*
 * Closes the controls tutorial and picks what follows from the saved TrainingID value. A stored 1
 * means it was seen before, so the pause menu comes back; otherwise the 1 is stored and play
 * resumes with the sound levels set again.
 */
#include "level/ExitTraining.h"

#include "bootstrap/PlayerPrefsHelper.h"
#include "level/InGamePause.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "world/LevelState.h"
#include "world/Visibility.h"

namespace fw::game {

namespace {

// Does nothing without a level or a tutorial panel. A pending "Exit" trigger is cleared so that it
// cannot fire when the panel is next used.
void HideTutorial(LevelState* level) {
  if (!level || !level->gamePadTraining) return;
  if (auto* animator = level->gamePadTraining->GetComponent<Animator>()) {
    animator->ResetTrigger("Exit");
    animator->SetEnabled(false);
  }
  level->gamePadTraining->SetActive(false);
}

}  // namespace

void ExitTraining::ExitTrainingAnim() {
  LevelState* level = LevelState::I.get();
  // The panel goes first: the pause below refuses to open over a tutorial that is shown.
  HideTutorial(level);
  if (Prefs::GetInt(PlayerPrefsHelper::TrainingID) == 1) {
    if (pauseScript) pauseScript->Paused();
    if (pauseAni) pauseAni->SetTrigger("Enter");
    return;
  }
  // Stored only on this first-time path; from now on the branch above is taken.
  Prefs::SetInt(PlayerPrefsHelper::TrainingID, 1);
  Time::SetTimeScale(1.0f);
  if (level) {
    SetShown(level->pause, true);
    // Levels come from the pause script's settings, so both it and the mixer are needed. `sound`
    // drives the explosion volume as well as the other effects.
    if (AudioMixer* mixer = level->masterVolume; mixer && pauseScript) {
      mixer->SetFloat("music_volume", static_cast<float>(pauseScript->music));
      mixer->SetFloat("other_pitch", 1.0f);
      mixer->SetFloat("other_volume", static_cast<float>(pauseScript->sound));
      mixer->SetFloat("explosion_volume", static_cast<float>(pauseScript->sound));
    }
  }
}

void ExitTraining::Reflect(TypeBuilder<ExitTraining>& t) {
  t.Field("pauseScript", &ExitTraining::pauseScript);
  t.Field("pauseAni", &ExitTraining::pauseAni);
  t.Operation("ExitTrainingAnim", &ExitTraining::ExitTrainingAnim);
}

}  // namespace fw::game
