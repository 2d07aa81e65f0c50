/*
 * Checks the profile component: the keys it reads and writes in Prefs, the level it reports as
 * selected, and the way it swaps the car on the menu stand. MakeHelper builds the component with
 * its level buttons inside a BootstrapWorld, which has to exist first. For car tests,
 * FakeCarTemplates answers resource requests under "MENU/" and must be in place before LoadCar is
 * called. FakeMenuUiManager hands control back to the test while a new car is still being enabled,
 * which makes the order of steps inside LoadCar visible.
 */
#include "bootstrap/PlayerPrefsHelper.h"

#include <gtest/gtest.h>

#include <functional>

#include "../platform/prefs/LogCapture.h"
#include "BootstrapWorld.h"
#include "bootstrap/CarPrefs.h"
#include "bootstrap/CarScreen.h"
#include "platform/content/Resources.h"

namespace fw::game {
namespace {

using testing::BootstrapWorld;

// The count can be set to 0 to test an empty list. The object is active when the component is
// added, so levelList is filled only after that.
PlayerPrefsHelper* MakeHelper(int levelButtons = PlayerPrefsHelper::kLevelCount) {
  GameObject* object = GameObject::Create("PlayerPrefsHelper");
  auto* helper = object->AddComponent<PlayerPrefsHelper>();
  for (int k = 0; k < levelButtons; ++k) {
    helper->levelList.emplace_back(GameObject::Create("Level" + std::to_string(k + 1)));
  }
  return helper;
}

TEST(PlayerPrefsHelper, AFreshProfileHasNoGoldTheFirstCarAndOnlyTheFirstLevel) {
  BootstrapWorld world;
  PlayerPrefsHelper* helper = MakeHelper();
  EXPECT_EQ(helper->Coins(), 0);
  EXPECT_EQ(helper->SelectedCar(), 0);
  // Starts at index 1, because a level opens when the one before it is completed and index 0 has
  // none before it.
  for (int k = 1; k < PlayerPrefsHelper::kLevelCount; ++k) {
    EXPECT_FALSE(helper->UnlockedLevel(k)) << k;
    EXPECT_FALSE(Prefs::HasKey(KeyName(ProfileKeys::kStars, k))) << k;
  }
  EXPECT_EQ(helper->LevelSelected(), helper->levelList.front());
}

TEST(PlayerPrefsHelper, AccessorsReadAndWriteTheirKeys) {
  BootstrapWorld world;
  PlayerPrefsHelper* helper = MakeHelper();
  helper->SetCoins(1430);
  helper->SetStars(3);
  helper->SetLevels(4);
  helper->SetQuality(2);
  // The keys are spelled out as literals, so a changed key name, which would cut players off from
  // their saved values, fails here.
  EXPECT_EQ(Prefs::GetInt("g"), 1430);
  EXPECT_EQ(Prefs::GetInt("stars"), 3);
  EXPECT_EQ(Prefs::GetInt("lvl"), 4);
  EXPECT_EQ(Prefs::GetInt("ql"), 2);
  EXPECT_EQ(helper->Coins(), 1430);
  EXPECT_EQ(helper->Quality(), 2);

  // UnlockedLevel(k) looks at the key of level k - 1: lvl4 opens index 5, while index 4 would need
  // lvl3.
  Prefs::SetInt("lvl4", 1);
  EXPECT_TRUE(helper->UnlockedLevel(5)) << "completing level index 4 opens index 5";
  EXPECT_FALSE(helper->UnlockedLevel(4));
  Prefs::SetInt("lvl5", 2);
  EXPECT_FALSE(helper->UnlockedLevel(6)) << "only 1 means completed";
}

TEST(PlayerPrefsHelper, TheLastSelectedLevelIsClampedIntoTheList) {
  struct Case {
    std::optional<int> ls;
    int expected;
  };
  // With 50 buttons the valid indices are 0 to 49. A missing key and -3 give 0, while 50 and 9999
  // give 49.
  const Case cases[] = {{std::nullopt, 0}, {0, 0},     {17, 17}, {49, 49},
                        {50, 49},          {9999, 49}, {-3, 0}};
  // A new world for each case ensures that the first one really has no "ls" key.
  for (const Case& c : cases) {
    BootstrapWorld world;
    PlayerPrefsHelper* helper = MakeHelper();
    if (c.ls) Prefs::SetInt("ls", *c.ls);
    EXPECT_EQ(helper->LevelSelected(), helper->levelList[c.expected]) << c.ls.value_or(-999);
  }
  BootstrapWorld world;
  // An empty list has no index to clamp to, so the result must be empty too.
  EXPECT_FALSE(MakeHelper(0)->LevelSelected()) << "no buttons: no level";
}

TEST(PlayerPrefsHelper, TheCarListAndPricesComeFromTheCode) {
  BootstrapWorld world;
  PlayerPrefsHelper* helper = MakeHelper();
  // A car number indexes both lists, so they must have the same length and order.
  ASSERT_EQ(helper->carList.size(), 20u);
  ASSERT_EQ(helper->carCost.size(), 20u);
  EXPECT_EQ(helper->carList[0], "Diziveru_Menu");
  EXPECT_EQ(helper->carCost[0], 0);
  EXPECT_EQ(helper->carList[7], "Destroyer_Menu");
  EXPECT_EQ(helper->carCost[7], 6000);
  EXPECT_EQ(helper->carList[19], "Zuzad_Menu");
  EXPECT_EQ(helper->carCost[19], 25000);
  const TypeInfo* type = TypeRegistry::Find("PlayerPrefsHelper");
  ASSERT_TRUE(type);
  EXPECT_FALSE(type->FindField("carList")->saved()) << "a scene must not change the list";
  EXPECT_FALSE(type->FindField("carCost")->saved());
}

// The car screen as the profile reaches it: what it is asked, through a callback.
struct FakeMenuUiManager : CarScreen {
  std::function<void()> onLockState;
  void RefreshLockState() override {
    if (onLockState) onLockState();
  }
  void RefreshCarGoldAndSettings() override {}
  void RefreshGold() override {}
};

// Menu car templates made in code, as the car builder will make them: each carries a CarPrefs
// with its display name and, on purpose, a car number of its own that LoadCar must correct.
class FakeCarTemplates {
 public:
  FakeCarTemplates() {
    // The provider captures this object, so it must be removed before the object dies; the
    // destructor does that.
    Resources::AddProvider("MENU/", [this](std::string_view name, Scene into) -> GameObject* {
      requested.emplace_back(name);
      if (missing) return nullptr;
      GameObject* t = GameObject::Create(std::string(name), into);
      auto* prefs = t->AddComponent<CarPrefs>();
      // "_Menu" is five characters long, so "Phoenix_Menu" gives "Phoenix". A shorter name would
      // make the length wrap around.
      prefs->carName = std::string(name.substr(0, name.size() - 5));  // without "_Menu"
      prefs->soon = name == "Zuzad_Menu";
      prefs->carNumber = 7;
      return t;
    });
  }
  ~FakeCarTemplates() { Resources::RemoveProvider("MENU/"); }
  std::vector<std::string> requested;
  bool missing = false;
};

TEST(PlayerPrefsHelper, LoadCarReplacesTheMenuCarOnItsStand) {
  BootstrapWorld world;
  FakeCarTemplates templates;
  PlayerPrefsHelper* helper = MakeHelper();
  helper->spawnPoint = GameObject::Create("Stand")->transform();
  auto* manager = GameObject::Create("MenuUiManager")->AddComponent<FakeMenuUiManager>();
  helper->managerUI = manager;
  // What the car on the stand carries when it asks for the lock state (during its enable).
  std::vector<std::pair<int, int>> numberAndPriceOnEnable;
  // The newest child is last on the stand. Taking it, and not the first child, matters on the
  // second LoadCar, when the old car is still there until the frame ends.
  manager->onLockState = [&] {
    Transform* stand = helper->spawnPoint.get();
    const auto* enabling =
        stand->GetChild(stand->childCount() - 1)->gameObject()->GetComponent<CarPrefs>();
    numberAndPriceOnEnable.emplace_back(enabling->carNumber, enabling->carCost);
  };

  helper->LoadCar(3);
  // A Ref becomes empty when its object is destroyed, so it can still be tested after the old car
  // has gone.
  const Ref<GameObject> first = helper->car;
  ASSERT_TRUE(first);
  EXPECT_EQ(templates.requested.back(), "Phoenix_Menu");
  EXPECT_EQ(first->transform()->parent(), helper->spawnPoint.get());
  EXPECT_EQ(helper->carName, "Phoenix");
  EXPECT_FALSE(helper->comingSoon);
  EXPECT_EQ(helper->CarNumber(), 3);
  EXPECT_EQ(helper->GetCarPrice(), 4000);
  CarPrefs* prefs = first->GetComponent<CarPrefs>();
  EXPECT_EQ(prefs->managerUI, Ref<Behaviour>(manager)) << "the car learns the manager on enable";
  // The enable ran inside the clone with the template's own number (7) and its price; LoadCar
  // set the right ones afterwards.
  EXPECT_EQ(numberAndPriceOnEnable, (std::vector<std::pair<int, int>>{{7, 6000}}));

  helper->LoadCar(19);
  EXPECT_EQ(helper->carName, "Zuzad");
  EXPECT_TRUE(helper->comingSoon);
  world.Tick();
  EXPECT_FALSE(first) << "the old car is gone after the frame";
  EXPECT_EQ(helper->CarNumber(), 19);
}

TEST(PlayerPrefsHelper, LoadCarOfANumberOutsideTheListShowsTheFirstCar) {
  BootstrapWorld world;
  FakeCarTemplates templates;
  PlayerPrefsHelper* helper = MakeHelper();
  // 20 is the first number past the end of the list. All three numbers must fall back to car 0 and
  // log an error.
  for (int number : {20, -1, 99999}) {
    fw::testing::LogCapture log;
    helper->LoadCar(number);
    EXPECT_EQ(helper->car->name(), "Diziveru_Menu") << number;
    EXPECT_EQ(helper->CarNumber(), 0);
    EXPECT_TRUE(log.Has("no car", LogLevel::Error));
  }
}

TEST(PlayerPrefsHelper, WithoutATemplateNoCarIsShownAndNothingIsWritten) {
  BootstrapWorld world;
  FakeCarTemplates templates;
  templates.missing = true;
  PlayerPrefsHelper* helper = MakeHelper();
  fw::testing::LogCapture log;
  helper->LoadCar(2);
  EXPECT_FALSE(helper->car);
  EXPECT_TRUE(log.Has("MENU/Stargazer_Menu", LogLevel::Error));
  // CarNumber is -1 while no car is shown, and the calls below must then leave Prefs untouched.
  EXPECT_EQ(helper->CarNumber(), -1);
  EXPECT_FALSE(helper->Unlocked());
  helper->SelectThisCar();
  helper->CarUnlock();
  EXPECT_TRUE(Prefs::Store().values().empty()) << "no shown car: nothing to select or unlock";
}

TEST(PlayerPrefsHelper, BuyingAndSelectingTheShownCarTouchesOnlyItsKeys) {
  BootstrapWorld world;
  FakeCarTemplates templates;
  PlayerPrefsHelper* helper = MakeHelper();
  // The other cars get alternating 0 and 1, so a stray write to one of them is likely to show.
  // car7 is left without a key and therefore starts locked.
  for (int n = 0; n < 20; ++n) {
    if (n != 7) Prefs::SetInt(KeyName(ProfileKeys::kCars, n), n % 2);
  }
  const PrefsMap before = Prefs::Store().values();
  helper->LoadCar(7);
  EXPECT_FALSE(helper->Unlocked());
  helper->CarUnlock();
  helper->SelectThisCar();
  EXPECT_TRUE(helper->Unlocked());
  // The purchase may change car7 and the selection may change sc; everything else must equal the
  // earlier snapshot.
  PrefsMap expected = before;
  expected["car7"] = 1;
  expected["sc"] = 7;
  EXPECT_EQ(Prefs::Store().values(), expected);
}

TEST(PlayerPrefsHelper, TestDriveUnlocksLastOneMenuVisit) {
  BootstrapWorld world;
  PlayerPrefsHelper* first = MakeHelper();
  EXPECT_EQ(PlayerPrefsHelper::I.get(), first);
  ASSERT_EQ(PlayerPrefsHelper::testDriveCars.size(), 20u);
  PlayerPrefsHelper::testDriveCars[5] = 1;
  PlayerPrefsHelper::onTestDriveCar = "Kingslayer";

  PlayerPrefsHelper* second = MakeHelper();
  EXPECT_EQ(PlayerPrefsHelper::I.get(), first) << "a second helper leaves the live one alone";
  EXPECT_EQ(PlayerPrefsHelper::testDriveCars[5], 1);

  // The menu scene is loaded again: the old helper goes, the new one starts afresh.
  DestroyImmediate(first->gameObject());
  // Both helpers are destroyed at once, without waiting for a frame, so no live helper remains
  // when the next one starts and it can claim I.
  DestroyImmediate(second->gameObject());
  PlayerPrefsHelper* next = MakeHelper();
  EXPECT_EQ(PlayerPrefsHelper::I.get(), next);
  EXPECT_EQ(PlayerPrefsHelper::testDriveCars, std::vector<int>(20, 0));
  EXPECT_EQ(PlayerPrefsHelper::onTestDriveCar, "Kingslayer") << "the test-drive car survives";
}

}  // namespace
}  // namespace fw::game
