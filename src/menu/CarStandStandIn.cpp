/*
 * Carries out the two ways off the car stand's screen, each starting a camera move and the
 * screen's exit together. Select and Back share inProgress: whichever runs first sets it, and both
 * then return early until ActivateKeys clears it. Each reference is tested on its own, so an unset
 * one skips just its step.
 */
#include "menu/CarStandStandIn.h"

#include "level/AnimationTrigger.h"
#include "menu/CanvasSwap.h"
#include "menu/FromCarToLevels.h"
#include "menu/MainManuAnimator.h"
#include "menu/MainMenuCarSelectButtons.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void CarStandStandIn::Select() {
  // A press refused while the rate prompt is up leaves inProgress as it was, so the button still
  // works once the prompt is gone.
  if (inProgress || RatePromptShown()) return;
  inProgress = true;
  if (enterSound) enterSound->Play();
  if (fromCarToLevels) {
    fromCarToLevels->ResetTimers();
    fromCarToLevels->RotPositionSet();
    fromCarToLevels->CarsToLevels();
  }
  if (carScreen) carScreen->TriggerExit();
  if (canvasSwap) canvasSwap->SwapToLevels();
  if (levelsScreen) levelsScreen->TriggerEnter();
}

void CarStandStandIn::Back() {
  if (inProgress || RatePromptShown()) return;
  inProgress = true;
  if (enterSound) enterSound->Play();
  if (fromCarToLevels) {
    fromCarToLevels->ResetTimers();
    fromCarToLevels->RotPositionSet();
    fromCarToLevels->CarsToStart();
  }
  if (carScreen) carScreen->TriggerExit();
  if (mainManuAnimator) mainManuAnimator->BackToMainMenu();
}

void CarStandStandIn::Reflect(TypeBuilder<CarStandStandIn>& t) {
  t.Field("fromCarToLevels", &CarStandStandIn::fromCarToLevels);
  t.Field("mainManuAnimator", &CarStandStandIn::mainManuAnimator);
  t.Field("canvasSwap", &CarStandStandIn::canvasSwap);
  t.Field("carScreen", &CarStandStandIn::carScreen);
  t.Field("levelsScreen", &CarStandStandIn::levelsScreen);
  t.Field("enterSound", &CarStandStandIn::enterSound);
  t.Field("inProgress", &CarStandStandIn::inProgress);
  t.Operation("Select", &CarStandStandIn::Select);
  t.Operation("Back", &CarStandStandIn::Back);
  // Nothing in this class calls ActivateKeys, and inProgress starts true, so without a call from
  // outside both buttons stay locked.
  t.Operation("ActivateKeys", &CarStandStandIn::ActivateKeys);
}

}  // namespace fw::game
