#pragma once
// The profile component of the menu scene: the key names, the car list with its prices, the
// level buttons, the menu car on its stand and the accessors the menus use for gold, the
// selected car and what is unlocked. It reads and writes the preference store directly (the
// store is the profile) and never flushes it: the car purchase, the settings screen and the
// profile reset do that.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bootstrap/ProfileKeys.h"
#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"

namespace fw::game {

class CarPrefs;

class PlayerPrefsHelper : public Behaviour {
 public:
  // The key names every part of the game uses.
  static constexpr std::string_view CoinsID = ProfileKeys::kCoins.name;
  static constexpr std::string_view WebFirstTimeID = ProfileKeys::kWebFirstTime.name;
  static constexpr std::string_view StarsID = ProfileKeys::kStars.name;
  static constexpr std::string_view LevelsID = ProfileKeys::kLevels.name;
  static constexpr std::string_view TrainingID = ProfileKeys::kTraining.name;
  static constexpr std::string_view MusicID = ProfileKeys::kMusic.name;
  static constexpr std::string_view SoundID = ProfileKeys::kSound.name;
  static constexpr std::string_view WebSoundID = ProfileKeys::kWebSound.name;
  static constexpr std::string_view VibroID = ProfileKeys::kVibro.name;
  static constexpr std::string_view FullScreenID = ProfileKeys::kFullScreen.name;
  static constexpr std::string_view ScreenResolutionID = ProfileKeys::kScreenResolution.name;
  static constexpr std::string_view LevelSelectedID = ProfileKeys::kLevelSelected.name;
  static constexpr std::string_view SelectedCarID = ProfileKeys::kSelectedCar.name;
  static constexpr std::string_view QualityID = ProfileKeys::kQuality.name;
  static constexpr std::string_view CarID = ProfileKeys::kCars.name;
  static constexpr std::string_view LanID = ProfileKeys::kLanguage.name;
  static constexpr std::string_view RateMeID = ProfileKeys::kRateMe.name;

  /// The shipped lists: 20 cars, 50 levels.
  static constexpr int kCarCount = 20;
  static constexpr int kLevelCount = 50;

  /// The live instance.
  static inline Ref<PlayerPrefsHelper> I;
  /// Display name of the menu car shown now (written by its CarPrefs).
  std::string carName;
  /// The car-selection manager (MenuUiManager).
  Ref<Behaviour> managerUI;
  /// In-level template name of the car the next level spawns instead of the selected one
  /// (a test drive); empty when there is none. Survives scene loads.
  static inline std::string onTestDriveCar;
  /// True after a car was unlocked for a test drive in this menu visit.
  static inline bool carOnTestDrive = false;
  /// The menu car shown now is announced but not for sale (written by its CarPrefs).
  bool comingSoon = false;
  /// Entry n is 1 when car n may go on a test drive; a fresh array of zeros per menu visit.
  static inline std::vector<int> testDriveCars;
  /// Puts every static of the class back to its start value (ResetGameStatics, for test
  /// worlds).
  static void ResetStatics();
  /// Where the menu car is placed.
  Ref<Transform> spawnPoint;
  /// The level buttons of the level selection, entry k for level index k.
  std::vector<Ref<GameObject>> levelList;
  /// The menu template names of the 20 cars (fixed here, not by the scene).
  std::vector<std::string> carList;
  /// The menu car shown now, or none.
  Ref<GameObject> car;
  /// The price of each car in gold (fixed here, not by the scene).
  std::vector<int> carCost;

  PlayerPrefsHelper();

  void OnCreate() override;

  /// Replaces the menu car by car `carNumber` ("MENU/" + its template name). A number
  /// outside the car list (a snapshot can bring any "sc") shows car 0.
  void LoadCar(int carNumber);
  int SelectedCar() const;
  /// Writes the shown car's number to "sc" (nothing when no car is shown).
  void SelectThisCar();
  /// The shown car's number, or -1 when no car is shown.
  int CarNumber() const;
  /// The shown car's price, or 0 when no car is shown.
  int GetCarPrice() const;
  /// True when "car" + CarNumber() is 1.
  bool Unlocked() const;
  /// Writes 1 to "car" + CarNumber() (nothing when no car is shown).
  void CarUnlock();

  int Coins() const;
  void SetCoins(int value);
  int Stars() const;
  void SetStars(int value);
  int Levels() const;
  void SetLevels(int value);
  int Quality() const;
  void SetQuality(int value);

  /// The button of the last selected level ("ls", or the first when absent), clamped into
  /// the list; none when the list is empty.
  Ref<GameObject> LevelSelected() const;
  /// True when the level before `levelIndex` is completed ("lvl" + (levelIndex - 1) is 1).
  bool UnlockedLevel(int levelIndex) const;

  static void Reflect(TypeBuilder<PlayerPrefsHelper>& t);

 private:
  CarPrefs* ShownCar() const;
};

}  // namespace fw::game
