/*
 * Accepts one Back press per unlocking: the press takes the lock, then starts the camera's flight,
 * the screen animations and the sound. ActivateKeys releases the lock, and as inProgress is true
 * by default, presses do nothing until it has been called.
 */
#include "menu/CreditsBackButton.h"

#include "menu/FromCarToLevels.h"
#include "menu/MainManuAnimator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace fw::game {

void CreditsBackButton::BackButton() {
  if (inProgress) return;
  inProgress = true;
  // Each target is optional; a missing one drops its own effect and the others still run.
  if (fromCarToLevels) fromCarToLevels->CreditsToMenu();
  if (mainManuAnimator) mainManuAnimator->CloseCredits();
  if (enterSound) enterSound->Play();
}

void CreditsBackButton::ActivateKeys() {
  inProgress = false;
  Log::Info("Credits button was activated");
}

void CreditsBackButton::Reflect(TypeBuilder<CreditsBackButton>& t) {
  t.Field("inProgress", &CreditsBackButton::inProgress);
  t.Field("fromCarToLevels", &CreditsBackButton::fromCarToLevels);
  t.Field("mainManuAnimator", &CreditsBackButton::mainManuAnimator);
  t.Field("enterSound", &CreditsBackButton::enterSound);
  t.Operation("BackButton", &CreditsBackButton::BackButton);
  t.Operation("ActivateKeys", &CreditsBackButton::ActivateKeys);
}

}  // namespace fw::game
