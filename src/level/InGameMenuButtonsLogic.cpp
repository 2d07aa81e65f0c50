/*
 * Turns button presses into single actions. A typical handler tests a busy flag, sets it, plays
 * the click and calls InGamePause, whose fade then replaces the scene; pausing, resuming and
 * closing the tutorial run routines here that release flags after a real-time wait. inProgress
 * gates the pause menu, loseWinProgress the end panels, and isCheckPointButtonInProgress is shared
 * by both checkpoint buttons. The checkpoint number and the free revive are static, so they
 * outlive the scene and decide what the next checkpoint restart costs.
 */
#include "level/InGameMenuButtonsLogic.h"

#include "ads/AdManager.h"
#include "bootstrap/PlatformManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "input/FirstSelectedUI.h"
#include "level/AnimationTrigger.h"
#include "level/CheckPointManager.h"
#include "level/InGamePause.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/prefs/Prefs.h"
#include "world/LevelState.h"
#include "world/Visibility.h"

namespace fw::game {
namespace {

void Play(const Ref<AudioSource>& source) {
  if (source) source->Play();
}

// Used by the handlers that give up the current run (restart, menu, next level), so that the next
// run starts with its free revive unspent.
void RestoreFreeRevive() {
  AdManager::isFreeReviveAvailable = true;
}

}  // namespace

void InGameMenuButtonsLogic::OnStart() {
  SetShown(FadeIN, true);
}

Routine InGameMenuButtonsLogic::WaitForRealSeconds(float time) {
  co_await InGamePause::WaitForRealSeconds(time);
}

void InGameMenuButtonsLogic::Pressed() {
  FirstSelectedUI::buttonWasPressed = true;
}

void InGameMenuButtonsLogic::Click() {
  Play(start);
}

void InGameMenuButtonsLogic::PanelExit() {
  LevelState* level = LevelState::I.get();
  if (!level) return;
  // The level's result selects the panel, which lets the win and game-over buttons share one
  // handler.
  if (level->won() && revardTriggger) revardTriggger->TriggerExit();
  if (level->lost() && loseTrigger) loseTrigger->TriggerExit();
}

void InGameMenuButtonsLogic::ActivateButtons() {
  inProgress = false;
}

void InGameMenuButtonsLogic::PauseButton() {
  // Stays set from the opening of the menu until ResumeRoutine has hidden it, so the menu cannot
  // be opened twice or while it is closing.
  if (inProgressPause) return;
  // The first controls tutorial must be closed before the game can be paused.
  if (!PlatformManager::IsRunningOnMobile() && Prefs::GetInt(PlayerPrefsHelper::TrainingID) != 1) {
    return;
  }
  FirstSelectedUI::buttonWasPressed = false;
  StartRoutine(PauseRoutine());
}

Routine InGameMenuButtonsLogic::PauseRoutine() {
  // A finished, lost or tutorial-covered level does not pause; the menu does not open then.
  if (inGamePause) inGamePause->Paused();
  // Paused() returns nothing and may refuse, so its flag tells whether the pause took hold.
  // Leaving here keeps inProgressPause false, and the button can be tried again.
  if (!inGamePause || !inGamePause->paused) co_return;
  inProgressPause = true;
  Play(enter);
  if (animationTrigger) animationTrigger->TriggerEnter();
  SetShown(pauseButton, false);
  // Game time stands still by now, so only a real-time wait can end. The menu's buttons take
  // presses after these 0.2 s.
  co_await WaitForRealSeconds(0.2f);
  inProgress = false;
}

void InGameMenuButtonsLogic::ResumeButton() {
  if (inProgress) return;
  Pressed();
  StartRoutine(ResumeRoutine());
}

Routine InGameMenuButtonsLogic::ResumeRoutine() {
  // Not cleared at the end of this routine: the menu's buttons stay locked until the menu opens
  // again.
  inProgress = true;
  Play(enter);
  if (animationTrigger) animationTrigger->TriggerExit();
  // Play goes on at once, while the menu is still animating out; the menu object is hidden only
  // after the 0.5 s below.
  if (inGamePause) inGamePause->Resume();
  co_await WaitForRealSeconds(0.5f);
  SetShown(pauseMenu, false);
  inProgressPause = false;
  SetShown(pauseButton, true);
}

void InGameMenuButtonsLogic::RestartButton() {
  if (inProgress) return;
  inProgress = true;
  // Dropping the checkpoint before the reload is what separates this button from
  // CheckPointPauseWindowActivate, which reloads the same scene but keeps the checkpoint.
  CheckPointManager::ResetState();
  RestoreFreeRevive();
  Pressed();
  Click();
  if (inGamePause) inGamePause->Restart();
}

void InGameMenuButtonsLogic::CheckPointButton() {
  if (isCheckPointButtonInProgress) return;
  isCheckPointButtonInProgress = true;
  // With advertising on, the free revive of the level is followed by one advertisement per
  // restart from the checkpoint; with it off, every one is free.
  if (AdManager::advertisingEnabled && CheckPointManager::checkPointNumber != 0 &&
      !AdManager::isFreeReviveAvailable) {
    if (AdManager::I) AdManager::I->ShowRewardedVideo(true);
    return;
  }
  // Being static, this survives the reload. With advertising on and checkpoint 2 reached, the
  // first press restarts free and the next one, after the reload, takes the branch above.
  AdManager::isFreeReviveAvailable = false;
  CheckPointPauseWindowActivate();
}

// The restart itself, kept apart from the decision about its price and also registered as an
// operation of its own.
void InGameMenuButtonsLogic::CheckPointPauseWindowActivate() {
  if (inProgress) return;
  inProgress = true;
  Pressed();
  Click();
  if (inGamePause) inGamePause->Restart();
}

void InGameMenuButtonsLogic::TrainingButton() {
  if (inProgress) return;
  // Released by ExitControlsRoutine, since the tutorial does not end in a scene load.
  inProgress = true;
  Pressed();
  Click();
  if (inGamePause) inGamePause->StartTraining();
}

void InGameMenuButtonsLogic::MenuButton() {
  if (inProgress) return;
  RestoreFreeRevive();
  inProgress = true;
  Pressed();
  Click();
  // BackToMenu resets the checkpoint itself, after reading the gold stored with it. Resetting it
  // here first could lose that gold.
  if (inGamePause) inGamePause->BackToMenu();
}

void InGameMenuButtonsLogic::SkipLevelButton() {
  if (loseWinProgress) return;
  inProgress = true;
  Pressed();
  Click();
}

void InGameMenuButtonsLogic::ExitControls() {
  if (inProgressTraining) return;
  StartRoutine(ExitControlsRoutine());
}

Routine InGameMenuButtonsLogic::ExitControlsRoutine() {
  inProgressTraining = true;
  if (exitTrainingAni) exitTrainingAni->TriggerExit();
  Play(enter);
  // Real time again, because the tutorial freezes the game. Both flags are released only once the
  // exit animation has had its 0.5 s, which makes the pause menu's buttons usable again.
  co_await WaitForRealSeconds(0.5f);
  inProgressTraining = false;
  inProgress = false;
}

// The end panels' checkpoint button has three outcomes. With advertising on, checkpoint 3 reached
// and the free revive spent, it shows a video if one is ready and otherwise restarts the whole
// level; in the remaining cases it restarts from the checkpoint at once.
void InGameMenuButtonsLogic::CheckPoint_WinLose() {
  if (isCheckPointButtonInProgress) return;
  isCheckPointButtonInProgress = true;
  if (AdManager::advertisingEnabled && CheckPointManager::checkPointNumber != 0 &&
      !AdManager::isFreeReviveAvailable) {
    if (AdManager::RewardReady()) {
      AdManager::I->ShowRewardedVideo(false);
    } else {
      // No advertisement to pay with: the level starts again from the top.
      Restart_WinLose();
    }
    return;
  }
  // The free revive is spent only when there is a checkpoint to return to; at checkpoint 0 the
  // restart leaves it available.
  if (AdManager::isFreeReviveAvailable && CheckPointManager::checkPointNumber > 0) {
    AdManager::isFreeReviveAvailable = false;
  }
  CheckPointResultsWindowActivate();
}

void InGameMenuButtonsLogic::CheckPointResultsWindowActivate() {
  if (loseWinProgress) return;
  // Shared by the end panels' buttons, so the first press wins and only one scene change is
  // started.
  loseWinProgress = true;
  Pressed();
  // Returns without waiting for its fade, so the panel's exit and the click play while the fade
  // runs.
  if (inGamePause) inGamePause->Restart();
  PanelExit();
  Click();
}

void InGameMenuButtonsLogic::Restart_WinLose() {
  if (loseWinProgress) return;
  CheckPointManager::ResetState();
  RestoreFreeRevive();
  loseWinProgress = true;
  Pressed();
  if (inGamePause) inGamePause->Restart();
  PanelExit();
  Click();
}

void InGameMenuButtonsLogic::Menu_WinLose() {
  if (loseWinProgress) return;
  RestoreFreeRevive();
  loseWinProgress = true;
  Pressed();
  // As with MenuButton, the checkpoint must still be intact here: BackToMenu banks its gold on a
  // lost level.
  if (inGamePause) inGamePause->BackToMenu();
  PanelExit();
  Click();
}

void InGameMenuButtonsLogic::Next_WinLose() {
  if (loseWinProgress) return;
  RestoreFreeRevive();
  loseWinProgress = true;
  Pressed();
  if (inGamePause) inGamePause->NextLevel();
  // Addresses the win panel directly instead of asking the level for its result.
  if (revardTriggger) revardTriggger->TriggerExit();
  Click();
}

// The strings repeat the member names letter for letter, including spellings such as
// revardTriggger.
void InGameMenuButtonsLogic::Reflect(TypeBuilder<InGameMenuButtonsLogic>& t) {
  t.Field("inGamePause", &InGameMenuButtonsLogic::inGamePause);
  t.Field("pauseMenu", &InGameMenuButtonsLogic::pauseMenu);
  t.Field("pauseButton", &InGameMenuButtonsLogic::pauseButton);
  t.Field("FadeIN", &InGameMenuButtonsLogic::FadeIN);
  t.Field("animationTrigger", &InGameMenuButtonsLogic::animationTrigger);
  t.Field("exitTrainingAni", &InGameMenuButtonsLogic::exitTrainingAni);
  t.Field("revardTriggger", &InGameMenuButtonsLogic::revardTriggger);
  t.Field("loseTrigger", &InGameMenuButtonsLogic::loseTrigger);
  t.Field("enter", &InGameMenuButtonsLogic::enter);
  t.Field("start", &InGameMenuButtonsLogic::start);
  t.Field("firstSelectedUI", &InGameMenuButtonsLogic::firstSelectedUI);
  t.Field("inProgress", &InGameMenuButtonsLogic::inProgress);
  t.Field("inProgressPause", &InGameMenuButtonsLogic::inProgressPause);
  t.Field("inProgressTraining", &InGameMenuButtonsLogic::inProgressTraining);
  t.Field("loseWinProgress", &InGameMenuButtonsLogic::loseWinProgress);
  t.Field("isCheckPointButtonInProgress", &InGameMenuButtonsLogic::isCheckPointButtonInProgress);
  t.Operation("ActivateButtons", &InGameMenuButtonsLogic::ActivateButtons);
  t.Operation("PauseButton", &InGameMenuButtonsLogic::PauseButton);
  t.Operation("ResumeButton", &InGameMenuButtonsLogic::ResumeButton);
  t.Operation("RestartButton", &InGameMenuButtonsLogic::RestartButton);
  t.Operation("CheckPointButton", &InGameMenuButtonsLogic::CheckPointButton);
  t.Operation("CheckPointPauseWindowActivate",
              &InGameMenuButtonsLogic::CheckPointPauseWindowActivate);
  t.Operation("TrainingButton", &InGameMenuButtonsLogic::TrainingButton);
  t.Operation("MenuButton", &InGameMenuButtonsLogic::MenuButton);
  t.Operation("SkipLevelButton", &InGameMenuButtonsLogic::SkipLevelButton);
  t.Operation("ExitControls", &InGameMenuButtonsLogic::ExitControls);
  t.Operation("CheckPoint_WinLose", &InGameMenuButtonsLogic::CheckPoint_WinLose);
  t.Operation("CheckPointResultsWindowActivate",
              &InGameMenuButtonsLogic::CheckPointResultsWindowActivate);
  t.Operation("Restart_WinLose", &InGameMenuButtonsLogic::Restart_WinLose);
  t.Operation("Menu_WinLose", &InGameMenuButtonsLogic::Menu_WinLose);
  t.Operation("Next_WinLose", &InGameMenuButtonsLogic::Next_WinLose);
}

}  // namespace fw::game
