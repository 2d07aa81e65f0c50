/*
 * Carries out the answers to the purchase confirmation. Each answer takes the same path: it
 * returns if inProgress is set, sets it, runs the window's exit, does its own work and ends in
 * BackToCarScreen. Here only ActivateKeys clears the lock, so it has to be called before an answer
 * is taken.
 */
#include "menu/AskCarBuyButtons.h"

#include "level/AnimationTrigger.h"
#include "menu/MainMenuCarSelectButtons.h"
#include "menu/MenuUiManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Image.h"

namespace fw::game {

void AskCarBuyButtons::ActivateKeys() {
  inProgress = false;
  Log::Info("AskCarBuy buttons was activated");
}

void AskCarBuyButtons::BackToCarScreen() {
  // The car screen comes back with its own entrance, which unlocks its buttons again.
  if (carSelectTrigger) carSelectTrigger->TriggerEnter();
  if (unlockButton) unlockButton->raycastTarget = true;
  if (mainScript) mainScript->ActivateButtons_CarChange();
}

void AskCarBuyButtons::Yes() {
  // A second press during the exit stops here; without the test a double click would call
  // BuyTheCar twice.
  if (inProgress) return;
  inProgress = true;
  if (animationTrigger) animationTrigger->TriggerExit();
  if (cashSound) cashSound->Play();
  // The purchase is asked for before the car screen is brought back, so that entrance starts after
  // BuyTheCar has returned.
  if (menuUi) menuUi->BuyTheCar();
  BackToCarScreen();
}

void AskCarBuyButtons::YesTEST_DRIVE() {
  if (inProgress) return;
  inProgress = true;
  if (animationTrigger) animationTrigger->TriggerExit();
  if (menuUi) menuUi->TRY_Unlock_for_TESTDRIVE();
  BackToCarScreen();
}

void AskCarBuyButtons::NO() {
  if (inProgress) return;
  inProgress = true;
  if (animationTrigger) animationTrigger->TriggerExit();
  if (buttonSound) buttonSound->Play();
  BackToCarScreen();
  // Only this answer fires the test-drive offer's Enter trigger; with no animator set it is
  // skipped.
  if (testDriveAni) testDriveAni->SetTrigger("Enter");
}

void AskCarBuyButtons::Reflect(TypeBuilder<AskCarBuyButtons>& t) {
  t.Field("carSelectButtons", &AskCarBuyButtons::carSelectButtons);
  t.Field("animationTrigger", &AskCarBuyButtons::animationTrigger);
  t.Field("carSelectTrigger", &AskCarBuyButtons::carSelectTrigger);
  t.Field("menuUi", &AskCarBuyButtons::menuUi);
  t.Field("cashSound", &AskCarBuyButtons::cashSound);
  t.Field("buttonSound", &AskCarBuyButtons::buttonSound);
  t.Field("unlockButton", &AskCarBuyButtons::unlockButton);
  t.Field("mainScript", &AskCarBuyButtons::mainScript);
  t.Field("testDriveAni", &AskCarBuyButtons::testDriveAni);
  t.Field("inProgress", &AskCarBuyButtons::inProgress);
  t.Operation("ActivateKeys", &AskCarBuyButtons::ActivateKeys);
  t.Operation("Yes", &AskCarBuyButtons::Yes);
  t.Operation("YesTEST_DRIVE", &AskCarBuyButtons::YesTEST_DRIVE);
  t.Operation("NO", &AskCarBuyButtons::NO);
}

}  // namespace fw::game
