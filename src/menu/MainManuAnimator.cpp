/*
 * Changes menu screens by firing "Enter" and "Exit" triggers on their animators, through two Fire
 * helpers that ignore missing targets. Opening credits or settings activates the screen before its
 * trigger; closing fires "Exit" on it and "Enter" on the main canvas. Closing does not deactivate
 * the screen here, which leaves its exit animation free to play.
 */
#include "menu/MainManuAnimator.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace fw::game {
namespace {

void Fire(Animator* animator, const char* trigger) {
  if (!animator) return;
  // Enabled before the trigger is set, so a switched-off animator can act on it.
  animator->SetEnabled(true);
  animator->SetTrigger(trigger);
}

void Fire(const Ref<GameObject>& screen, const char* trigger) {
  if (!screen) return;
  // A screen without an animator yields null, which the other overload ignores.
  Fire(screen->GetComponent<Animator>(), trigger);
}

}  // namespace

void MainManuAnimator::StartMenuButton() {
  Fire(mainCanvasAnim.get(), "Exit");
  // The car screen is only activated; no trigger is fired on it here.
  if (CarSelect) CarSelect->SetActive(true);
}

void MainManuAnimator::BackToMainMenu() {
  Fire(mainCanvasAnim.get(), "Enter");
}

void MainManuAnimator::ShowCredits() {
  // Activation comes first because an animator on an inactive object does not run.
  if (Credits) Credits->SetActive(true);
  Fire(Credits, "Enter");
}

void MainManuAnimator::CloseCredits() {
  Fire(Credits, "Exit");
  Fire(mainCanvasAnim.get(), "Enter");
}

void MainManuAnimator::ShowSettings() {
  // Same order as for the credits: active first, then the trigger.
  if (_Settings) _Settings->SetActive(true);
  Fire(_Settings, "Enter");
}

void MainManuAnimator::CloseSettings() {
  Fire(_Settings, "Exit");
  Fire(mainCanvasAnim.get(), "Enter");
}

void MainManuAnimator::Reflect(TypeBuilder<MainManuAnimator>& t) {
  t.Field("CarSelect", &MainManuAnimator::CarSelect);
  t.Field("MainMenu", &MainManuAnimator::MainMenu);
  t.Field("mainCanvasAnim", &MainManuAnimator::mainCanvasAnim);
  t.Field("Credits", &MainManuAnimator::Credits);
  t.Field("_Settings", &MainManuAnimator::_Settings);
  t.Operation("StartMenuButton", &MainManuAnimator::StartMenuButton);
  t.Operation("BackToMainMenu", &MainManuAnimator::BackToMainMenu);
  t.Operation("ShowCredits", &MainManuAnimator::ShowCredits);
  t.Operation("CloseCredits", &MainManuAnimator::CloseCredits);
  t.Operation("ShowSettings", &MainManuAnimator::ShowSettings);
  t.Operation("CloseSettings", &MainManuAnimator::CloseSettings);
}

}  // namespace fw::game
