/*
 * Connects the menu car on its stand with the profile in the preference store. LoadCar swaps the
 * car object and stamps its number and price on the CarPrefs it carries. Selection, purchase and
 * price queries then go through ShownCar to that component, so they always concern the car on show
 * and fall back to a neutral answer when there is none. The coin, star, level and quality
 * accessors pass straight through to the store.
 */
#include "bootstrap/PlayerPrefsHelper.h"

#include <algorithm>
#include <array>

#include "bootstrap/CarPrefs.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/prefs/Prefs.h"

namespace fw::game {
namespace {

// A row's position is the car number, which the profile stores for the selected car and uses to
// index the unlocked ones. Moving or inserting a row would make existing profiles point at other
// cars.
struct CarEntry {
  const char* menuTemplate;
  int price;
};

constexpr std::array<CarEntry, PlayerPrefsHelper::kCarCount> kCars{{
    {"Diziveru_Menu", 0},        {"Leafe_Menu", 2000},      {"Stargazer_Menu", 2000},
    {"Phoenix_Menu", 4000},      {"Pathfinder_Menu", 4000}, {"Kingslayer_Menu", 4000},
    {"Sunset_Menu", 6000},       {"Destroyer_Menu", 6000},  {"Fate_Menu", 6000},
    {"Stalker_Menu", 8000},      {"Guardian_Menu", 8000},   {"Lightning_Menu", 10000},
    {"Devastation_Menu", 12000}, {"Destiny_Menu", 14000},   {"Crusader_Menu", 14000},
    {"Bullet_Menu", 16000},      {"Oblivion_Menu", 18000},  {"Vengeance_Menu", 20000},
    {"Horizon_Menu", 22000},     {"Zuzad_Menu", 25000},
}};

PrefsStore& Store() {
  return Prefs::Store();
}

}  // namespace

void PlayerPrefsHelper::ResetStatics() {
  I = nullptr;
  onTestDriveCar.clear();
  carOnTestDrive = false;
  testDriveCars.clear();
}

PlayerPrefsHelper::PlayerPrefsHelper() {
  // Both lists are filled from the same row, which keeps carList[n] and carCost[n] about the same
  // car.
  for (const CarEntry& entry : kCars) {
    carList.emplace_back(entry.menuTemplate);
    carCost.push_back(entry.price);
  }
}

void PlayerPrefsHelper::OnCreate() {
  // While an instance is live, a further copy neither replaces it nor clears its test-drive marks.
  if (I) return;
  I = this;
  testDriveCars.assign(kCarCount, 0);
}

CarPrefs* PlayerPrefsHelper::ShownCar() const {
  GameObject* shown = car.get();
  return shown ? shown->GetComponent<CarPrefs>() : nullptr;
}

void PlayerPrefsHelper::LoadCar(int carNumber) {
  if (carNumber < 0 || carNumber >= static_cast<int>(carList.size())) {
    Log::Error("LoadCar: there is no car {}; showing car 0", carNumber);
    // With 20 cars, LoadCar(20) is logged and continues as car 0, loading "MENU/Diziveru_Menu".
    carNumber = 0;
  }
  if (car) Destroy(car);
  // Cleared before the load, so a missing template leaves no car shown: CarNumber() then gives -1,
  // GetCarPrice() 0 and Unlocked() false.
  car.Reset();
  const std::string path = "MENU/" + carList[static_cast<size_t>(carNumber)];
  GameObject* original = Resources::Load(path);
  if (!original) {
    Log::Error("LoadCar: no template at {}", path);
    return;
  }
  car = Instantiate(original, spawnPoint.get());
  if (CarPrefs* prefs = ShownCar()) {
    // The number and price are written on the clone, not the template, and replace what it was
    // cloned with. Car 3 gets number 3 and price 4000.
    prefs->carNumber = carNumber;
    prefs->carCost = carCost[static_cast<size_t>(carNumber)];
  }
}

int PlayerPrefsHelper::SelectedCar() const {
  return ReadKey(Store(), ProfileKeys::kSelectedCar);
}

void PlayerPrefsHelper::SelectThisCar() {
  if (CarPrefs* prefs = ShownCar()) WriteKey(Store(), ProfileKeys::kSelectedCar, prefs->carNumber);
}

int PlayerPrefsHelper::CarNumber() const {
  CarPrefs* prefs = ShownCar();
  return prefs ? prefs->carNumber : -1;
}

int PlayerPrefsHelper::GetCarPrice() const {
  CarPrefs* prefs = ShownCar();
  return prefs ? prefs->carCost : 0;
}

bool PlayerPrefsHelper::Unlocked() const {
  CarPrefs* prefs = ShownCar();
  return prefs && ReadKey(Store(), ProfileKeys::kCars, prefs->carNumber) == 1;
}

void PlayerPrefsHelper::CarUnlock() {
  // Only marks the car as owned; the price is not checked and no coins are taken here.
  if (CarPrefs* prefs = ShownCar()) WriteKey(Store(), ProfileKeys::kCars, prefs->carNumber, 1);
}

int PlayerPrefsHelper::Coins() const {
  return ReadKey(Store(), ProfileKeys::kCoins);
}
void PlayerPrefsHelper::SetCoins(int value) {
  WriteKey(Store(), ProfileKeys::kCoins, value);
}
int PlayerPrefsHelper::Stars() const {
  return ReadKey(Store(), ProfileKeys::kStarsTotal);
}
void PlayerPrefsHelper::SetStars(int value) {
  WriteKey(Store(), ProfileKeys::kStarsTotal, value);
}
int PlayerPrefsHelper::Levels() const {
  return ReadKey(Store(), ProfileKeys::kLevelsTotal);
}
void PlayerPrefsHelper::SetLevels(int value) {
  WriteKey(Store(), ProfileKeys::kLevelsTotal, value);
}
int PlayerPrefsHelper::Quality() const {
  return ReadKey(Store(), ProfileKeys::kQuality);
}
void PlayerPrefsHelper::SetQuality(int value) {
  WriteKey(Store(), ProfileKeys::kQuality, value);
}

Ref<GameObject> PlayerPrefsHelper::LevelSelected() const {
  if (levelList.empty()) return nullptr;
  const int last = static_cast<int>(levelList.size()) - 1;
  const int stored = HasKey(Store(), ProfileKeys::kLevelSelected)
                         ? ReadKey(Store(), ProfileKeys::kLevelSelected)
                         : 0;
  // The stored index may not fit the list. With 50 buttons, 75 becomes 49 and -3 becomes 0.
  return levelList[static_cast<size_t>(std::clamp(stored, 0, last))];
}

bool PlayerPrefsHelper::UnlockedLevel(int levelIndex) const {
  // Index 5 is open once entry 4 holds exactly 1; any other value counts as locked.
  return ReadKey(Store(), ProfileKeys::kLevels, levelIndex - 1) == 1;
}

void PlayerPrefsHelper::Reflect(TypeBuilder<PlayerPrefsHelper>& t) {
  t.Field("carName", &PlayerPrefsHelper::carName);
  t.Field("managerUI", &PlayerPrefsHelper::managerUI);
  t.Field("comingSoon", &PlayerPrefsHelper::comingSoon);
  t.Field("spawnPoint", &PlayerPrefsHelper::spawnPoint);
  t.Field("levelList", &PlayerPrefsHelper::levelList);
  // The car list and prices belong to the code: listed for inspection, never read from a
  // scene file nor copied into a clone (the constructor fills them).
  t.Field("carList", &PlayerPrefsHelper::carList, 0);
  t.Field("car", &PlayerPrefsHelper::car);
  t.Field("carCost", &PlayerPrefsHelper::carCost, 0);
  t.Operation("LoadCar", &PlayerPrefsHelper::LoadCar);
  t.Operation("SelectThisCar", &PlayerPrefsHelper::SelectThisCar);
  t.Operation("CarUnlock", &PlayerPrefsHelper::CarUnlock);
}

}  // namespace fw::game
