/*
 * Runs the car stand. Browsing changes selectedCar, the profile helper's LoadCar puts that car on
 * the stand, and the screen is then laid out from what the helper says of it. selectedCar is the
 * browsing index, helper->CarNumber() the car on the stand and helper->SelectedCar() the stored
 * choice; the three can differ for a while, and lock state and purchase go by the helper's car.
 * LoadCar therefore has to come before CheckForUnlock. A purchase runs as a routine that settles
 * gold and ownership first and plays its effect afterwards.
 */
#include "menu/MenuUiManager.h"

#include <string>

#include "bootstrap/PlatformManager.h"
#include "bootstrap/PlayerPrefsHelper.h"
#include "bootstrap/RatePrompt.h"
#include "input/CarInputs.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/AppInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCase.h"
#include "settings/QualitySettingsMenu.h"
#include "world/Visibility.h"

namespace fw::game {
namespace {

// Car numbers start at 0, so a count of 20 makes 19 the last.
constexpr int kLastCar = PlayerPrefsHelper::kCarCount - 1;
// The arrow at an end of the list is dimmed to this.
constexpr float kDimmedArrow = 0.3f;

// Looked up anew at each use and null when no profile component lives, so callers test the result
// first.
PlayerPrefsHelper* Helper() {
  return PlayerPrefsHelper::I.get();
}

void SetAlpha(const Ref<ui::Image>& image, float alpha) {
  // The arrows stay white; only their alpha says whether they lead anywhere.
  if (image) image->color = Color(1, 1, 1, alpha);
}

void ShowText(const Ref<ui::Text>& text, int value) {
  if (text) text->SetText(std::to_string(value));
}

// The name texts are drawn in capitals, in the language they are shown in.
void ShowName(const Ref<ui::Text>& text, const std::string& name) {
  // Update calls this every frame for both name texts; a text that is not on show costs no more
  // than this test.
  if (!text || !text->gameObject()->activeInHierarchy()) return;
  // The text's own language goes first and the interface language stands in when it is empty. It
  // matters for capitals: Turkish turns i into a dotted capital, English does not.
  const std::string& language =
      text->language().empty() ? ui::InterfaceLanguage() : text->language();
  std::string upper = ui::ToUpper(name, language);
  // Written only when it differs, so the call in every frame does not set the same text again and
  // again.
  if (text->text() != upper) text->SetText(std::move(upper));
}

}  // namespace

// Both are defined here because the header only declares CarInputs, and the unique_ptr needs the
// complete type to delete it.
MenuUiManager::MenuUiManager() = default;
MenuUiManager::~MenuUiManager() = default;

void MenuUiManager::OnCreate() {
  carControls = std::make_unique<CarInputs>();
  Time::SetTimeScale(1.0f);
  // Only an empty slot is filled: a manager the helper already holds keeps its place.
  if (PlayerPrefsHelper* helper = Helper(); helper && !helper->managerUI) helper->managerUI = this;
}

void MenuUiManager::OnEnable() {
  if (carControls) carControls->Enable();
}

void MenuUiManager::OnDisable() {
  if (carControls) carControls->Disable();
}

void MenuUiManager::OnStart() {
  PlayerPrefsHelper* helper = Helper();
  if (!helper) return;
  selectedCar = helper->SelectedCar();
  // No CheckForUnlock follows here: the car asks for the lay-out through RefreshLockState as it
  // goes on the stand, and LateUpdate carries it out.
  helper->LoadCar(selectedCar);
  // LoadCar shows car 0 for a number outside the list (a snapshot may bring any "sc").
  if (helper->CarNumber() >= 0) selectedCar = helper->CarNumber();
  RefreshGold();
}

void MenuUiManager::Update() {
  if (carControls) {
    // Overwritten and not summed, so each value stands for the current frame alone.
    leftStick = carControls->m_carAction_LStick->ReadValue<float>();
    mouseX = carControls->m_carAction_MouseX->ReadValue<float>();
    fingerX = carControls->m_carAction_FingerX->ReadValue<float>();
  }
  // Writing the names each frame lets a text that has just become active, or a change of language,
  // come right without any further call.
  if (PlayerPrefsHelper* helper = Helper()) {
    ShowName(carName, helper->carName);
    ShowName(carNameLocked, helper->carName);
  }
  // At car 0 the left button is off, at the last car the right one. ChangeCarLeft and
  // ChangeCarRight test the ends again, so a call that does not come from a button is held to the
  // same range.
  if (rButton && lButton && rButton->isActiveAndEnabled() && lButton->isActiveAndEnabled()) {
    rButton->SetInteractable(selectedCar != kLastCar);
    lButton->SetInteractable(selectedCar != 0);
  }
  // The confirmation lays itself out for the gold every frame while it is up: gold can come
  // in while it shows (the developer keys, a reward).
  if (Shown(buyCarConfirm)) GoldCheck();
}

void MenuUiManager::LateUpdate() {
  if (!lockStateDue_) return;
  // Cleared whether or not the screen is up: a request that arrives while the car screen is hidden
  // is dropped, not kept until it opens.
  lockStateDue_ = false;
  if (Shown(carSelectUI)) CheckForUnlock();
}

void MenuUiManager::EnableCar() {
  // The load comes first because CheckForUnlock reads the car's number, lock and price from the
  // helper.
  if (PlayerPrefsHelper* helper = Helper()) helper->LoadCar(selectedCar);
  CheckForUnlock();
}

void MenuUiManager::ChangeCarRight() {
  // Browsing stops at the end and does not wrap: with cars 0 to 19, a call at 19 returns before
  // the index, the dust or the car changes.
  if (selectedCar >= kLastCar) return;
  ++selectedCar;
  SetShown(dustTrigger, true);
  EnableCar();
}

void MenuUiManager::ChangeCarLeft() {
  // The mirror of ChangeCarRight with 0 as its stop: from 1 it steps to 0, and a further call
  // changes nothing.
  if (selectedCar <= 0) return;
  --selectedCar;
  SetShown(dustTrigger, true);
  EnableCar();
}

void MenuUiManager::CheckIfUnlocked() {
  CheckForUnlock();
}

void MenuUiManager::ArrowsFor(bool usable) {
  PlayerPrefsHelper* helper = Helper();
  // The arrows follow the car on the stand, not selectedCar. Without a helper the number is -1,
  // which matches neither end, so both arrows stay bright.
  const int number = helper ? helper->CarNumber() : -1;
  carLock = usable;
  SetAlpha(leftArrow, number == 0 ? kDimmedArrow : 1.0f);
  SetAlpha(rightArrow, number == kLastCar ? kDimmedArrow : 1.0f);
}

void MenuUiManager::CheckForUnlock() {
  PlayerPrefsHelper* helper = Helper();
  if (!helper) return;
  SetShown(onTestDrive, false);
  // The starter is everyone's from the start: it needs no "car0".
  const bool usable = helper->CarNumber() == 0 || helper->Unlocked();
  ArrowsFor(usable);
  // This branch returns before the price is read, so carPrice may still hold another car's figure;
  // ConfirmBuy and BuyRoutine read it again for that reason.
  if (usable) {
    SetShown(play, true);
    SetShown(selectButton, true);
    SetShown(buy, false);
    SetShown(buyButton, false);
    return;
  }
  // The text's parent is switched on, not just the text, as it holds the whole price panel.
  if (carPriceText) {
    if (Transform* panel = carPriceText->transform()->parent())
      panel->gameObject()->SetActive(true);
  }
  if (carNameLocked) {
    if (auto* rect = dynamic_cast<ui::RectTransform*>(carNameLocked->transform())) {
      // Only the height is fixed; x is read back so that the text keeps its place across.
      rect->SetAnchoredPosition({rect->anchoredPosition().x, -3.77f});
    }
  }
  carPrice = helper->GetCarPrice();
  ShowText(carPriceText, carPrice);
  SetShown(play, false);
  SetShown(buy, true);
  // The purchase hides the lock; a locked car shown later wears it again.
  SetShown(locked, true);
  // An announced car still gets its price and the lock, but no button to buy it.
  SetShown(buyButton, !helper->comingSoon);
  SetShown(selectButton, false);
}

// Compares with carPrice as last stored, so the price has to be read before this runs. It only
// shows and hides things, which lets Update repeat it every frame.
void MenuUiManager::GoldCheck() {
  PlayerPrefsHelper* helper = Helper();
  if (!helper) return;
  // For an announced car the gold does not matter: the notice stands alone, without buy button,
  // pad prompt or shortage message.
  if (helper->comingSoon) {
    SetShown(soon, true);
    SetShown(buyButton, false);
    SetShown(aImage, false);
    SetShown(notEaughMoney, false);
    return;
  }
  SetShown(soon, false);
  // The exact price is enough: at a price of 500, 500 gold shows the buy button and 499 the
  // shortage message.
  const bool enough = helper->Coins() >= carPrice;
  SetShown(buyButton, enough);
  SetShown(aImage, enough);
  SetShown(notEaughMoney, !enough);
}

void MenuUiManager::SelectCar() {
  if (PlayerPrefsHelper* helper = Helper()) helper->SelectThisCar();
  if (bilboardAni) bilboardAni->SetEnabled(true);
}

void MenuUiManager::ConfirmBuy() {
  SetShown(buyCarConfirm, true);
  if (PlayerPrefsHelper* helper = Helper()) {
    // Read here because GoldCheck below compares the gold with this value.
    carPrice = helper->GetCarPrice();
    const std::string& language = confirmQuestion && !confirmQuestion->language().empty()
                                      ? confirmQuestion->language()
                                      : ui::InterfaceLanguage();
    if (confirmQuestion) {
      // A car named "Comet" asks "Buy COMET?", capitalised by the same language rule as in
      // ShowName.
      confirmQuestion->SetText("Buy " + ui::ToUpper(helper->carName, language) + "?");
    }
    if (confirmGold) {
      confirmGold->SetText("Price " + std::to_string(carPrice) + "   You have " +
                           std::to_string(helper->Coins()));
    }
  }
  // Laid out before its first frame, so the focus never lands on a hidden buy button.
  GoldCheck();
}

void MenuUiManager::BuyTheCar() {
  // One purchase at a time: a second Yes during the animation buys nothing more.
  if (buying()) return;
  // The handle is kept because buying() asks it whether the routine still runs. Whether the car
  // can be bought at all is decided inside the routine.
  buying_ = StartRoutine(BuyRoutine());
}

Routine MenuUiManager::BuyRoutine() {
  PlayerPrefsHelper* helper = Helper();
  // A negative number names no car, so there is nothing to sell.
  if (!helper || helper->CarNumber() < 0) co_return;
  // What is bought is the car on the stand, at its price; an owned or announced car is not
  // for sale, and gold that does not suffice buys nothing.
  carPrice = helper->GetCarPrice();
  if (helper->comingSoon || helper->CarNumber() == 0 || helper->Unlocked()) co_return;
  // With 5000 gold and a price of 3000 the purchase leaves 2000; with 2999 it ends here, before
  // anything has changed. The balance thus cannot fall below zero.
  if (helper->Coins() < carPrice) co_return;
  // Nothing waits between here and the first co_await, so gold, ownership and selection change
  // together within one step of the routine.
  helper->SetCoins(helper->Coins() - carPrice);
  helper->CarUnlock();
  // Bought to be driven: the new car is the selected one at once.
  helper->SelectThisCar();
  // A failed write is only logged; the purchase goes on with the values already set in the running
  // game.
  if (!Prefs::Flush()) Log::Warning("the purchase could not be written to disk yet");
  // The browse buttons go for the length of the animation, so they cannot swap the car on the
  // stand under it.
  SetShown(Lb, false);
  SetShown(Rb, false);
  SetShown(lockAni, true);
  SetShown(buy, false);
  SetShown(locked, false);
  SetShown(buyButton, false);
  // Only the routine waits; Update goes on every frame meanwhile, and buying() stays true.
  co_await WaitForSeconds{1.8f};

  SetShown(lockAni, false);
  if (buyCarParticle) {
    buyCarParticle->Play();
    if (auto* sound = buyCarParticle->GetComponent<AudioSource>()) sound->Play();
  }
  SetShown(Rb, true);
  SetShown(Lb, true);
  SetShown(play, true);
  SetShown(selectButton, true);
  SetShown(backButtonfromCars, true);
  SetShown(buy, false);
  // The gold was taken before the wait; the figure on the screen catches up here.
  RefreshGold();
  // Lays the screen out once more from the helper's state, which also brings carLock and the
  // arrows up to date.
  CheckForUnlock();
  // buying() holds through this second too, so the next purchase has to wait at least 2.8 seconds
  // from the start of this one.
  co_await WaitForSeconds{1.0f};

  // The rate prompt shows itself only when its own conditions hold.
  PlatformManager* platform = PlatformManager::I.get();
  if (platform && platform->ratePrompt) platform->ratePrompt->ShowWindow();
}

void MenuUiManager::RefreshGold() {
  PlayerPrefsHelper* helper = Helper();
  // Without a helper the screen shows 0 gold.
  coinsValue = helper ? helper->Coins() : 0;
  ShowText(money, coinsValue);
}

void MenuUiManager::RefreshLockState() {
  // Asked by the car as it is put on the stand, before the profile knows it is the one shown:
  // the lay-out waits for the end of the frame's updates.
  lockStateDue_ = true;
}

void MenuUiManager::RefreshCarGoldAndSettings() {
  if (qualitySettingsMenu) qualitySettingsMenu->StartSettings();
  // Goes back to the stored car, so one that was only being browsed leaves the stand.
  CarReset();
  RefreshGold();
  SetShown(dustTrigger, false);
}

void MenuUiManager::CarReset() {
  if (PlayerPrefsHelper* helper = Helper()) selectedCar = helper->SelectedCar();
  // Without a helper selectedCar keeps its value, and EnableCar then neither loads nor lays out
  // anything.
  EnableCar();
}

void MenuUiManager::ChangeToLastSelected() {
  PlayerPrefsHelper* helper = Helper();
  if (!helper) return;
  const int stored = helper->SelectedCar();
  // The car screen also goes while the confirmation is up: the car being bought stays.
  if (selectedCar == stored || !Shown(mainMenu) || Shown(buyCarConfirm)) return;
  SetShown(onTestDrive, false);
  selectedCar = stored;
  helper->LoadCar(selectedCar);
}

void MenuUiManager::Unlock_for_Test_Drive() {
  PlayerPrefsHelper* helper = Helper();
  if (!helper) return;
  const int number = helper->CarNumber();
  // The range is tested before the cast, as -1 turned into size_t would be a huge index.
  if (number >= 0 && number < static_cast<int>(PlayerPrefsHelper::testDriveCars.size())) {
    PlayerPrefsHelper::testDriveCars[static_cast<size_t>(number)] = 1;
  }
  PlayerPrefsHelper::carOnTestDrive = true;
  if (carSound) carSound->Play();
  CheckForUnlock();
}

void MenuUiManager::Test_Drive_thisCar() {
  // Passing carLock back in leaves it as it was, so this call only sets the arrows; the next line
  // makes it true for the starter alone.
  ArrowsFor(carLock);
  if (PlayerPrefsHelper* helper = Helper(); helper && helper->CarNumber() == 0) carLock = true;
  SetShown(play, true);
  SetShown(selectButton, true);
  SetShown(buy, false);
  SetShown(buyButton, false);
  // Stays up until the next CheckForUnlock, which hides it before anything else.
  SetShown(onTestDrive, true);
}

void MenuUiManager::Add_Gold_Ad() {
  // Adds to the balance: 250 gold becomes 1250. RefreshGold below then shows the new sum.
  if (PlayerPrefsHelper* helper = Helper()) helper->SetCoins(helper->Coins() + 1000);
  if (goldSound) goldSound->Play();
  RefreshGold();
  goldAdded = true;
}

void MenuUiManager::Return() {
  // One step back for each call: level selection returns to the car screen, and the car screen
  // asks to quit. With neither shown, nothing happens.
  if (Shown(carSelectUI)) {
    ExitGame();
  } else if (Shown(levelSelectUI)) {
    SetShown(levelSelectUI, false);
    SetShown(carSelectUI, true);
  }
}

void MenuUiManager::ExitGame() {
  AppInfo::RequestQuit();
}

// The strings are the names the members are known by outside C++, so renaming a member here does
// not rename it there. carControls is left out: OnCreate makes it and this object owns it.
void MenuUiManager::Reflect(TypeBuilder<MenuUiManager>& t) {
  t.Field("carSelectUI", &MenuUiManager::carSelectUI);
  t.Field("buyCarParticle", &MenuUiManager::buyCarParticle);
  t.Field("bilboardAni", &MenuUiManager::bilboardAni);
  t.Field("goldAdded", &MenuUiManager::goldAdded);
  t.Field("carLock", &MenuUiManager::carLock);
  t.Field("buyCarConfirm", &MenuUiManager::buyCarConfirm);
  t.Field("money", &MenuUiManager::money);
  t.Field("carPriceText", &MenuUiManager::carPriceText);
  t.Field("carPrice", &MenuUiManager::carPrice);
  t.Field("buy", &MenuUiManager::buy);
  t.Field("locked", &MenuUiManager::locked);
  t.Field("play", &MenuUiManager::play);
  t.Field("lockAni", &MenuUiManager::lockAni);
  t.Field("selectButton", &MenuUiManager::selectButton);
  t.Field("backButtonfromCars", &MenuUiManager::backButtonfromCars);
  t.Field("buyButton", &MenuUiManager::buyButton);
  t.Field("dustTrigger", &MenuUiManager::dustTrigger);
  t.Field("mainMenu", &MenuUiManager::mainMenu);
  t.Field("Rb", &MenuUiManager::Rb);
  t.Field("Lb", &MenuUiManager::Lb);
  t.Field("carName", &MenuUiManager::carName);
  t.Field("carNameLocked", &MenuUiManager::carNameLocked);
  t.Field("aImage", &MenuUiManager::aImage);
  t.Field("notEaughMoney", &MenuUiManager::notEaughMoney);
  t.Field("soon", &MenuUiManager::soon);
  t.Field("qualitySettingsMenu", &MenuUiManager::qualitySettingsMenu);
  t.Field("leftArrow", &MenuUiManager::leftArrow);
  t.Field("rightArrow", &MenuUiManager::rightArrow);
  t.Field("onTestDrive", &MenuUiManager::onTestDrive);
  t.Field("carSound", &MenuUiManager::carSound);
  t.Field("goldSound", &MenuUiManager::goldSound);
  t.Field("lButton", &MenuUiManager::lButton);
  t.Field("rButton", &MenuUiManager::rButton);
  t.Field("selectedCar", &MenuUiManager::selectedCar);
  t.Field("levelSelectUI", &MenuUiManager::levelSelectUI);
  t.Field("coinsValue", &MenuUiManager::coinsValue);
  t.Field("confirmQuestion", &MenuUiManager::confirmQuestion);
  t.Field("confirmGold", &MenuUiManager::confirmGold);
  t.Field("leftStick", &MenuUiManager::leftStick);
  t.Field("mouseX", &MenuUiManager::mouseX);
  t.Field("fingerX", &MenuUiManager::fingerX);
  // Operations are the methods that can be called by name. RefreshLockState and
  // RefreshCarGoldAndSettings are not among them; they are reached through the CarScreen
  // interface.
  t.Operation("EnableCar", &MenuUiManager::EnableCar);
  t.Operation("ChangeCarRight", &MenuUiManager::ChangeCarRight);
  t.Operation("ChangeCarLeft", &MenuUiManager::ChangeCarLeft);
  t.Operation("CheckIfUnlocked", &MenuUiManager::CheckIfUnlocked);
  t.Operation("CheckForUnlock", &MenuUiManager::CheckForUnlock);
  t.Operation("GoldCheck", &MenuUiManager::GoldCheck);
  t.Operation("SelectCar", &MenuUiManager::SelectCar);
  t.Operation("ConfirmBuy", &MenuUiManager::ConfirmBuy);
  t.Operation("BuyTheCar", &MenuUiManager::BuyTheCar);
  t.Operation("RefreshGold", &MenuUiManager::RefreshGold);
  t.Operation("CarReset", &MenuUiManager::CarReset);
  t.Operation("ChangeToLastSelected", &MenuUiManager::ChangeToLastSelected);
  t.Operation("Unlock_for_Test_Drive", &MenuUiManager::Unlock_for_Test_Drive);
  t.Operation("Test_Drive_thisCar", &MenuUiManager::Test_Drive_thisCar);
  t.Operation("TRY_Unlock_for_TESTDRIVE", &MenuUiManager::TRY_Unlock_for_TESTDRIVE);
  t.Operation("Add_Gold_Ad", &MenuUiManager::Add_Gold_Ad);
  t.Operation("TRY_Add_Gold_Ad", &MenuUiManager::TRY_Add_Gold_Ad);
  t.Operation("Return", &MenuUiManager::Return);
  t.Operation("ExitGame", &MenuUiManager::ExitGame);
}

}  // namespace fw::game
