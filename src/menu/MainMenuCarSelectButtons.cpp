/*
 * Answers the presses on the car stand's screen and drives the menu world's components by name
 * through the reflection registry, so it needs none of their headers. Select and Back set the
 * lock, start a camera flight and send the car screen out; the purchase and test-drive windows
 * share OpenWindow(), which also hides the browse arrows. The press handlers all test inProgress,
 * and ActivateKeys() clears it. RatePromptShown() serves the main menu and the level strip as
 * well.
 */
#include "menu/MainMenuCarSelectButtons.h"

#include <string>
#include <typeindex>
#include <typeinfo>

#include "bootstrap/PlatformManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "bootstrap/RatePrompt.h"
#include "input/FirstSelectedUI.h"
#include "level/AnimationTrigger.h"
#include "menu/MenuUiManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Image.h"
#include "world/Visibility.h"

namespace fw::game {
namespace {

void Play(const Ref<AudioSource>& sound) {
  if (sound) sound->Play();
}

// The result is dropped, so a target that has no such operation is passed over without a message
// from here.
void Call(const Ref<Behaviour>& target, const char* operation) {
  if (target) TypeRegistry::Call(*target, operation);
}

// Sets a switch of the menu world's components by its field's name.
void SetFlag(const Ref<Behaviour>& target, const char* field) {
  if (!target) return;
  Behaviour& component = *target.get();
  // typeid on a reference gives the object's real class, not Behaviour, so the lookup finds the
  // entry where the field was registered. An unknown type or field name leaves the component as it
  // was.
  const TypeInfo* type = TypeRegistry::Find(std::type_index(typeid(component)));
  const FieldInfo* info = type ? type->FindField(field) : nullptr;
  if (info) info->Set(type->InstanceOf(target.get()), true);
}

}  // namespace

// A prompt under an inactive parent counts as not shown. With no platform manager or no prompt the
// answer is false, so the menus work without them.
bool RatePromptShown() {
  PlatformManager* platform = PlatformManager::I.get();
  return platform && platform->ratePrompt &&
         platform->ratePrompt->gameObject()->activeInHierarchy();
}

void MainMenuCarSelectButtons::ActivateKeys() {
  inProgress = false;
  Log::Info("CarSelectKeys was activated");
}

void MainMenuCarSelectButtons::SelectButton() {
  if (inProgress || RatePromptShown()) return;
  inProgress = true;
  FirstSelectedUI::buttonWasPressed = false;
  Play(enterSound);
  if (animationTriggerCarSelect) animationTriggerCarSelect->TriggerExit();
  PlayerPrefsHelper* helper = PlayerPrefsHelper::I.get();
  const int number = helper ? helper->CarNumber() : -1;
  const auto& testDrive = PlayerPrefsHelper::testDriveCars;
  // The range is tested before the table is indexed: the -1 of a missing helper, or a number past
  // the end, goes on to SelectCar() instead.
  if (helper && number >= 0 && number < static_cast<int>(testDrive.size()) &&
      testDrive[static_cast<size_t>(number)] == 1) {
    // A car on test drive goes into the levels without becoming the selected one.
    std::string name = helper->carList[static_cast<size_t>(number)];
    // The car list holds menu template names, and the test drive wants the name without the
    // suffix: Car_Menu has 8 characters and keeps 8 - 5 = 3, Car. A name without the suffix stays
    // whole.
    const std::string suffix = "_Menu";
    if (name.ends_with(suffix)) name.resize(name.size() - suffix.size());
    PlayerPrefsHelper::onTestDriveCar = name;
    Log::Info("test drive: {} ({})", name, helper->carList[static_cast<size_t>(number)]);
  } else if (uiManager) {
    uiManager->SelectCar();
  }
  // RotPositionSet comes before the flight is started, here and in BackButton().
  Call(fromCarToLevels, "RotPositionSet");
  Call(fromCarToLevels, "CarsToLevels");
  if (animationTrigger2) animationTrigger2->TriggerEnter();
}

void MainMenuCarSelectButtons::BackButton() {
  if (inProgress || RatePromptShown()) return;
  inProgress = true;
  Play(enterSound);
  Call(fromCarToLevels, "RotPositionSet");
  // This flight is started by a flag, not by an operation, so the string must match the field's
  // registered name.
  SetFlag(fromCarToLevels, "carsToStart");
  if (animationTriggerCarSelect) animationTriggerCarSelect->TriggerExit();
  Call(mainManuAnimator, "BackToMainMenu");
}

// The two windows differ in the exit the car screen plays, passed as a member pointer, and in the
// window that enters; the rest is common. The rate prompt is not asked about here, unlike in
// Select and Back.
void MainMenuCarSelectButtons::OpenWindow(void (AnimationTrigger::*exit)(),
                                          const Ref<AnimationTrigger>& window) {
  if (inProgress) return;
  inProgress = true;
  Play(enterSound);
  if (animationTriggerCarSelect) (animationTriggerCarSelect.get()->*exit)();
  if (window) window->TriggerEnter();
  if (unlockButton) unlockButton->raycastTarget = false;
  // The arrows stay hidden until ActivateButtons_CarChange() shows them again.
  for (const Ref<GameObject>& button : carChangeButtons)
    SetShown(button, false);
}

void MainMenuCarSelectButtons::UnlockButton() {
  OpenWindow(&AnimationTrigger::TriggerExit2, animationTrigger1);
}

void MainMenuCarSelectButtons::RequestTestDriveButton() {
  OpenWindow(&AnimationTrigger::TriggerExit3, animationTrigger3_testDrive);
}

// The arrows read the lock without setting it, so the player can browse car after car, yet the car
// cannot change by them once Select, Back or a window has taken the press.
void MainMenuCarSelectButtons::LeftArrow() {
  if (!inProgress && uiManager) uiManager->ChangeCarLeft();
}

void MainMenuCarSelectButtons::RightArrow() {
  if (!inProgress && uiManager) uiManager->ChangeCarRight();
}

void MainMenuCarSelectButtons::ActivateButtons_CarChange() {
  if (gameObject()->activeInHierarchy()) StartRoutine(ShowCarChangeButtons());
}

Routine MainMenuCarSelectButtons::ShowCarChangeButtons() {
  co_await WaitForSeconds{2.0f};
  for (const Ref<GameObject>& button : carChangeButtons)
    SetShown(button, true);
}

// MenuButtons_Activator unlocks this screen through the string "ActivateKeys"; if that name
// changes here, the buttons stay locked.
void MainMenuCarSelectButtons::Reflect(TypeBuilder<MainMenuCarSelectButtons>& t) {
  t.Field("enterSound", &MainMenuCarSelectButtons::enterSound);
  t.Field("uiManager", &MainMenuCarSelectButtons::uiManager);
  t.Field("fromCarToLevels", &MainMenuCarSelectButtons::fromCarToLevels);
  t.Field("animationTriggerCarSelect", &MainMenuCarSelectButtons::animationTriggerCarSelect);
  t.Field("animationTrigger2", &MainMenuCarSelectButtons::animationTrigger2);
  t.Field("mainManuAnimator", &MainMenuCarSelectButtons::mainManuAnimator);
  t.Field("animationTrigger1", &MainMenuCarSelectButtons::animationTrigger1);
  t.Field("animationTrigger3_testDrive", &MainMenuCarSelectButtons::animationTrigger3_testDrive);
  t.Field("unlockButton", &MainMenuCarSelectButtons::unlockButton);
  t.Field("carChangeButtons", &MainMenuCarSelectButtons::carChangeButtons);
  t.Field("inProgress", &MainMenuCarSelectButtons::inProgress);
  t.Operation("ActivateKeys", &MainMenuCarSelectButtons::ActivateKeys);
  t.Operation("SelectButton", &MainMenuCarSelectButtons::SelectButton);
  t.Operation("BackButton", &MainMenuCarSelectButtons::BackButton);
  t.Operation("UnlockButton", &MainMenuCarSelectButtons::UnlockButton);
  t.Operation("RequestTestDriveButton", &MainMenuCarSelectButtons::RequestTestDriveButton);
  t.Operation("LeftArrow", &MainMenuCarSelectButtons::LeftArrow);
  t.Operation("RightArrow", &MainMenuCarSelectButtons::RightArrow);
  t.Operation("ActivateButtons_CarChange", &MainMenuCarSelectButtons::ActivateButtons_CarChange);
}

}  // namespace fw::game
