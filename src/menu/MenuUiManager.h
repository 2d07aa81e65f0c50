#pragma once
// The car stand's screen: which car is on the turntable, whether the player may drive it, what
// it costs and whether the gold suffices, the purchase with its effect, and the test drive. The
// button handlers (MainMenuCarSelectButtons, AskCarBuyButtons) call in here; the profile
// component (PlayerPrefsHelper) swaps the car on the stand and reads and writes the keys.
//
// A purchase takes the gold and writes the car before its animation starts, and flushes the
// store at once, so leaving the menu during the animation keeps both.

#include <memory>

#include "bootstrap/CarScreen.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {
class Animator;
class AudioSource;
class ParticleSystem;
template <class T>
class TypeBuilder;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace fw

namespace fw::game {

class CarInputs;
class QualitySettingsMenu;

class MenuUiManager : public CarScreen {
 public:
  /// The car-selection screen.
  Ref<GameObject> carSelectUI;
  /// Played, with its own sound, when a purchase completes.
  Ref<ParticleSystem> buyCarParticle;
  /// Switched on when a car is selected.
  Ref<Animator> bilboardAni;
  /// The gold reward was paid.
  bool goldAdded = false;
  /// The shown car may be driven (owned, or the free starter).
  bool carLock = false;
  /// The purchase confirmation window.
  Ref<GameObject> buyCarConfirm;
  Ref<ui::Text> money;
  /// The price; its parent is the price panel.
  Ref<ui::Text> carPriceText;
  int carPrice = 0;
  Ref<GameObject> buy;
  Ref<GameObject> locked;
  Ref<GameObject> play;
  /// The unlock animation played during a purchase.
  Ref<GameObject> lockAni;
  Ref<GameObject> selectButton;
  Ref<GameObject> backButtonfromCars;
  Ref<GameObject> buyButton;
  /// The dust puff of a car change.
  Ref<GameObject> dustTrigger;
  /// The main menu's root.
  Ref<GameObject> mainMenu;
  /// The browse buttons, right and left.
  Ref<GameObject> Rb;
  Ref<GameObject> Lb;
  std::unique_ptr<CarInputs> carControls;
  Ref<ui::Text> carName;
  Ref<ui::Text> carNameLocked;
  /// The pad prompt beside the confirmation's buy button.
  Ref<GameObject> aImage;
  Ref<GameObject> notEaughMoney;
  Ref<GameObject> soon;
  /// The quality settings: StartSettings when the store changes.
  Ref<QualitySettingsMenu> qualitySettingsMenu;
  Ref<ui::Image> leftArrow;
  Ref<ui::Image> rightArrow;
  Ref<GameObject> onTestDrive;
  Ref<AudioSource> carSound;
  Ref<AudioSource> goldSound;
  Ref<ui::Button> lButton;
  Ref<ui::Button> rButton;
  /// The car on the stand, 0..19.
  int selectedCar = 0;
  Ref<GameObject> levelSelectUI;
  /// Gold last shown.
  int coinsValue = 0;
  /// The confirmation's question and the gold beside the price (filled as it opens).
  Ref<ui::Text> confirmQuestion;
  Ref<ui::Text> confirmGold;
  /// The stand's orbit input, read every frame: the pad's stick left and right, and this
  /// frame's horizontal movement of the mouse and of the finger.
  float leftStick = 0.0f;
  float mouseX = 0.0f;
  float fingerX = 0.0f;

  MenuUiManager();
  ~MenuUiManager() override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void Update() override;
  void LateUpdate() override;

  /// Puts the shown car on the stand and lays the screen out for it.
  void EnableCar();
  void ChangeCarRight();
  void ChangeCarLeft();
  void CheckIfUnlocked();
  /// Lays the screen out for the shown car: drive it, or its price and the buy button.
  void CheckForUnlock();
  /// Lays the confirmation window out for the player's gold.
  void GoldCheck();
  /// The shown car becomes the selected one ("sc").
  void SelectCar();
  void ConfirmBuy();
  /// Buys the shown car when the gold suffices (checked again here): nothing otherwise.
  void BuyTheCar();
  void RefreshGold() override;
  /// When the screen is shown, lays it out for the car on the stand.
  void RefreshLockState() override;
  /// The quality settings' StartSettings, the selected car, the gold; the dust puff stops.
  void RefreshCarGoldAndSettings() override;
  /// Back to the selected car ("sc").
  void CarReset();
  /// Leaving the car screen for the main menu shows the selected car again.
  void ChangeToLastSelected();
  void Unlock_for_Test_Drive();
  void Test_Drive_thisCar();
  /// Request hooks of the test-drive and gold-reward buttons: nothing offers a reward here.
  void TRY_Unlock_for_TESTDRIVE() {}
  void Add_Gold_Ad();
  void TRY_Add_Gold_Ad() {}
  void Return();
  void ExitGame();

  /// The purchase is running (its animation).
  bool buying() const { return IsRoutineRunning(buying_); }

  static void Reflect(TypeBuilder<MenuUiManager>& t);

 private:
  Routine BuyRoutine();
  void ArrowsFor(bool usable);
  RoutineHandle buying_;
  bool lockStateDue_ = false;
};

}  // namespace fw::game
