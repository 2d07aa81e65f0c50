/*
 * Runs the way out of the settings screen as a one-shot: a single flag lets one press through, and
 * that press shuts it again until ActivateKeys reopens it.
 */
#include "menu/SettingsBackButtons.h"

#include "menu/FromCarToLevels.h"
#include "menu/MainManuAnimator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/prefs/Prefs.h"

namespace fw::game {

void SettingsBackButtons::ActivateKeys() {
  inProgress = false;
  Log::Info("Settings buttons was activated");
}

// The flag starts true, so presses before the first ActivateKeys do nothing. Each target is tested
// before use, so an unset one skips its own step and the preferences are still flushed.
void SettingsBackButtons::BackButton() {
  if (inProgress) return;
  inProgress = true;
  if (carToLevels) {
    carToLevels->RotPositionSet();
    carToLevels->SettingsToMenu();
  }
  if (animator) animator->CloseSettings();
  if (enterSound) enterSound->Play();
  Prefs::Flush();
}

void SettingsBackButtons::Reflect(TypeBuilder<SettingsBackButtons>& t) {
  t.Field("inProgress", &SettingsBackButtons::inProgress);
  t.Field("carToLevels", &SettingsBackButtons::carToLevels);
  t.Field("animator", &SettingsBackButtons::animator);
  t.Field("enterSound", &SettingsBackButtons::enterSound);
  t.Operation("ActivateKeys", &SettingsBackButtons::ActivateKeys);
  t.Operation("BackButton", &SettingsBackButtons::BackButton);
}

}  // namespace fw::game
