/*
 * Turns a press on a main-menu button into a change of screen. Start, Credits and Settings take
 * the same path: Take() tests and sets the lock, the handler starts the canvas animation, raises
 * its own flag on FromCarToLevels and fires an AnimationTrigger, and Leave() drops the focus. The
 * lock is still set when a handler returns; ActivateKeys() or a write to inProgress opens it.
 * Unassigned references are skipped, so a partly wired menu still runs.
 */
#include "menu/MainMenuButtonsLogic.h"

#include "input/FirstSelectedUI.h"
#include "level/AnimationTrigger.h"
#include "menu/FromCarToLevels.h"
#include "menu/MainManuAnimator.h"
#include "menu/MainMenuCarSelectButtons.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/AppInfo.h"
#include "platform/core/Reflection.h"

namespace fw::game {

// A refused press returns before anything has changed or sounded, so the caller has nothing to
// undo. The timers are reset here, ahead of the flag the caller raises on the same component.
bool MainMenuButtonsLogic::Take() {
  if (inProgress || RatePromptShown()) return false;
  inProgress = true;
  FirstSelectedUI::buttonWasPressed = true;
  if (enterSound) enterSound->Play();
  if (fromCarToLevels) fromCarToLevels->ResetTimers();
  return true;
}

void MainMenuButtonsLogic::Leave() {
  if (firstSelectedUI) firstSelectedUI->ClearFocus();
}

void MainMenuButtonsLogic::StartButton() {
  if (!Take()) return;
  if (mainManuAnimator) mainManuAnimator->StartMenuButton();
  if (fromCarToLevels) fromCarToLevels->startToCars = true;
  if (animationTrigger) animationTrigger->TriggerEnter();
  Leave();
}

void MainMenuButtonsLogic::ShowCredits() {
  if (!Take()) return;
  if (mainManuAnimator) mainManuAnimator->ShowCredits();
  if (fromCarToLevels) fromCarToLevels->credits = true;
  if (animationTrigger_Credits) animationTrigger_Credits->TriggerExit();
  Leave();
}

void MainMenuButtonsLogic::ShowSettings() {
  if (!Take()) return;
  if (mainManuAnimator) mainManuAnimator->ShowSettings();
  if (fromCarToLevels) fromCarToLevels->settings = true;
  if (animationTrigger_Settings) animationTrigger_Settings->TriggerExit();
  Leave();
}

// Sets the same lock and flag as Take() but leaves out the sound and the camera's timers, as no
// flight follows.
void MainMenuButtonsLogic::ExitGame() {
  if (inProgress || RatePromptShown()) return;
  inProgress = true;
  FirstSelectedUI::buttonWasPressed = true;
  // The car-selection manager quits when it is there; the menu quits by itself otherwise.
  if (!menuUiManager || !TypeRegistry::Call(*menuUiManager, "ExitGame")) AppInfo::RequestQuit();
}

// These strings are the names that calls through TypeRegistry look up; the compiler does not
// notice when one changes.
void MainMenuButtonsLogic::Reflect(TypeBuilder<MainMenuButtonsLogic>& t) {
  t.Field("enterSound", &MainMenuButtonsLogic::enterSound);
  t.Field("fromCarToLevels", &MainMenuButtonsLogic::fromCarToLevels);
  t.Field("firstSelectedUI", &MainMenuButtonsLogic::firstSelectedUI);
  t.Field("mainManuAnimator", &MainMenuButtonsLogic::mainManuAnimator);
  t.Field("animationTrigger", &MainMenuButtonsLogic::animationTrigger);
  t.Field("animationTrigger_Settings", &MainMenuButtonsLogic::animationTrigger_Settings);
  t.Field("animationTrigger_Credits", &MainMenuButtonsLogic::animationTrigger_Credits);
  t.Field("menuUiManager", &MainMenuButtonsLogic::menuUiManager);
  t.Field("inProgress", &MainMenuButtonsLogic::inProgress);
  t.Operation("StartButton", &MainMenuButtonsLogic::StartButton);
  t.Operation("ShowCredits", &MainMenuButtonsLogic::ShowCredits);
  t.Operation("ShowSettings", &MainMenuButtonsLogic::ShowSettings);
  t.Operation("ExitGame", &MainMenuButtonsLogic::ExitGame);
  t.Operation("ActivateKeys", &MainMenuButtonsLogic::ActivateKeys);
}

}  // namespace fw::game
