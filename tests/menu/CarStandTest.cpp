// The car stand played as the player plays it: browsing the garage, buying with gold after
// the confirmation (with the keys, the pad and the mouse), the checks that keep a purchase from
// taking gold it should not, the test drive, and the screen's locks and layouts.

#include <gtest/gtest.h>

#include "CarStandWorld.h"
#include "bootstrap/CarScreen.h"
#include "menu/Turntable.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fw::game::testing {
namespace {

// The player's three ways of doing the same thing.
enum class Hands { Keys, Pad, Mouse };
const char* Name(Hands h) {
  return h == Hands::Keys ? "keys" : h == Hands::Pad ? "pad" : "mouse";
}

// Presses a key `times` times, a quarter second apart: a button takes one click per 0.2 s.
void Step(CarStandWorld& w, fw::Key key, int times) {
  for (int i = 0; i < times; ++i) {
    w.Key(key);
    w.Seconds(0.25f);
  }
}

void BrowseRight(CarStandWorld& w, Hands hands) {
  switch (hands) {
    case Hands::Keys:
      w.Key(Key::D);
      break;
    case Hands::Pad:
      w.PadButton(GamepadButton::RightShoulder);
      break;
    case Hands::Mouse:
      w.Click(w.stand.screen->transform()->Find("Right")->gameObject());
      break;
  }
  w.Seconds(0.25f);
}

// Presses the focused button (or, with the mouse, clicks the one named).
void Press(CarStandWorld& w, Hands hands, const Ref<GameObject>& root, const std::string& path) {
  switch (hands) {
    case Hands::Keys:
      w.Key(Key::Enter);
      break;
    case Hands::Pad:
      w.PadButton(GamepadButton::South);
      break;
    case Hands::Mouse:
      w.Click(root->transform()->Find(path)->gameObject());
      break;
  }
}

// Browses to `car`, presses Buy, waits for the confirmation and answers Buy.
void BuyThrough(CarStandWorld& w, Hands hands, int car) {
  while (w.ShownCar() < car)
    BrowseRight(w, hands);
  ASSERT_EQ(w.ShownCar(), car);
  ASSERT_TRUE(w.ShownAt(w.stand.screen, "ForSale/Buy")) << "a car for sale shows Buy";
  if (hands != Hands::Mouse) {
    ASSERT_EQ(w.Focused(), "Buy");
  }
  Press(w, hands, w.stand.screen, "ForSale/Buy");
  w.Seconds(0.5f);
  ASSERT_TRUE(w.ConfirmShown());
  ASSERT_FALSE(w.ScreenShown()) << "the screen gives way to the confirmation";
  if (w.ShownAt(w.stand.confirm, "Card/Yes")) {
    if (hands != Hands::Mouse) {
      ASSERT_EQ(w.Focused(), "Yes");
    }
    Press(w, hands, w.stand.confirm, "Card/Yes");
  }
}

TEST(CarStand, BuyingWithEnoughGoldTakesThePriceOwnsAndSelectsTheCarWithEveryHand) {
  struct Case {
    int gold, car, goldAfter;
  };
  // Car 1 costs 2000, car 3 costs 4000, car 19 costs 25000.
  const Case cases[] = {{2000, 1, 0}, {4500, 3, 500}, {30000, 19, 5000}};
  for (Hands hands : {Hands::Keys, Hands::Pad, Hands::Mouse}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(Name(hands)) + ", car " + std::to_string(c.car));
      CarStandWorld w;
      w.Build(c.gold);
      w.Open();
      BuyThrough(w, hands, c.car);
      // Written at once, before the purchase's animation.
      EXPECT_EQ(Prefs::GetInt("g"), c.goldAfter);
      EXPECT_EQ(Prefs::GetInt("car" + std::to_string(c.car)), 1);
      EXPECT_EQ(Prefs::GetInt("sc"), c.car);
      EXPECT_TRUE(w.manager().buying());
      w.Seconds(0.5f);
      EXPECT_TRUE(Shown(w.manager().lockAni)) << "the unlock plays";
      EXPECT_FALSE(Shown(w.manager().Rb)) << "no browsing during it";
      w.Seconds(1.5f);
      EXPECT_FALSE(Shown(w.manager().lockAni));
      EXPECT_TRUE(w.manager().buyCarParticle->isPlaying()) << "the purchase's burst";
      EXPECT_TRUE(w.ScreenShown());
      EXPECT_TRUE(w.ShownAt(w.stand.screen, "Select")) << "the car is the player's now";
      EXPECT_FALSE(w.ShownAt(w.stand.screen, "ForSale"));
      EXPECT_EQ(w.manager().money->text(), std::to_string(c.goldAfter));
      w.Seconds(1.5f);
      EXPECT_TRUE(Shown(w.manager().Rb)) << "browsing comes back";
      EXPECT_EQ(w.ShownCar(), c.car);
    }
  }
}

TEST(CarStand, TooLittleGoldShowsTheNoticeAndChangesNothing) {
  for (Hands hands : {Hands::Keys, Hands::Pad, Hands::Mouse}) {
    SCOPED_TRACE(Name(hands));
    CarStandWorld w;
    w.Build(1999);
    w.Open();
    BuyThrough(w, hands, 1);
    EXPECT_TRUE(Shown(w.manager().notEaughMoney));
    EXPECT_FALSE(Shown(w.manager().buyButton)) << "no buy button to press";
    EXPECT_FALSE(Shown(w.manager().aImage));
    if (hands != Hands::Mouse) {
      EXPECT_EQ(w.Focused(), "No") << "the focus is on what is there";
    }
    // Even called behind the window's back, the purchase checks the gold again.
    w.manager().BuyTheCar();
    w.Seconds(3.0f);
    EXPECT_EQ(Prefs::GetInt("g"), 1999);
    EXPECT_FALSE(Prefs::HasKey("car1"));
    EXPECT_EQ(Prefs::GetInt("sc"), 0);
    // No, and the screen is back as it was.
    switch (hands) {
      case Hands::Keys:
        w.Key(Key::Escape);
        break;
      case Hands::Pad:
        w.PadButton(GamepadButton::East);
        break;
      case Hands::Mouse:
        w.Click(w.stand.confirm->transform()->Find("Card/No")->gameObject());
        break;
    }
    w.Seconds(0.5f);
    EXPECT_FALSE(w.ConfirmShown());
    EXPECT_TRUE(w.ScreenShown());
    EXPECT_TRUE(w.ShownAt(w.stand.screen, "ForSale/Buy"));
    EXPECT_FALSE(w.stand.buttons->inProgress) << "its entrance unlocked it again";
  }
}

TEST(CarStand, NeitherAnOwnedNorAnAnnouncedCarIsSoldTwice) {
  CarStandWorld w;
  Prefs::SetInt("car2", 1);
  w.Build(50000);
  w.Open();
  w.manager().selectedCar = 2;
  w.manager().EnableCar();
  w.manager().BuyTheCar();
  w.Seconds(3.0f);
  EXPECT_EQ(Prefs::GetInt("g"), 50000) << "an owned car";

  w.manager().selectedCar = 4;
  w.manager().EnableCar();
  w.profile().comingSoon = true;
  w.manager().CheckForUnlock();
  EXPECT_TRUE(w.ShownAt(w.stand.screen, "ForSale/Row/Price")) << "its price shows";
  w.manager().ConfirmBuy();
  EXPECT_TRUE(Shown(w.manager().soon));
  EXPECT_FALSE(Shown(w.manager().buyButton));
  EXPECT_FALSE(Shown(w.manager().notEaughMoney));
  w.manager().BuyTheCar();
  w.Seconds(3.0f);
  EXPECT_EQ(Prefs::GetInt("g"), 50000) << "an announced car";
  EXPECT_FALSE(Prefs::HasKey("car4"));
}

TEST(CarStand, ATestDriveTakesTheCarIntoTheLevelsAndLeavesTheSelectedCar) {
  CarStandWorld w;
  Prefs::SetInt("sc", 0);
  w.Build();
  w.Open();
  Step(w, Key::D, 2);
  ASSERT_EQ(w.ShownCar(), 2);
  w.manager().Unlock_for_Test_Drive();
  EXPECT_TRUE(PlayerPrefsHelper::carOnTestDrive);
  w.manager().Test_Drive_thisCar();
  w.Frames(1);
  EXPECT_TRUE(Shown(w.manager().onTestDrive));
  EXPECT_TRUE(w.ShownAt(w.stand.screen, "Select")) << "it can be driven";
  EXPECT_EQ(w.Focused(), "Select");
  w.Key(Key::Enter);
  EXPECT_EQ(Prefs::GetInt("sc"), 0) << "still the player's own car";
  EXPECT_EQ(PlayerPrefsHelper::onTestDriveCar, "Stargazer");
  EXPECT_FALSE(Prefs::HasKey("car2"));
}

TEST(CarStand, SelectingAnOwnedCarStoresItAndGoesOnToTheLevels) {
  CarStandWorld w;
  Prefs::SetInt("car3", 1);
  w.Build();
  w.Open();
  for (int i = 0; i < 3; ++i) {
    w.PadButton(GamepadButton::RightShoulder);
    w.Seconds(0.25f);
  }
  ASSERT_EQ(w.ShownCar(), 3);
  EXPECT_EQ(w.Focused(), "Select");
  w.PadButton(GamepadButton::South);
  EXPECT_EQ(Prefs::GetInt("sc"), 3);
  EXPECT_TRUE(PlayerPrefsHelper::onTestDriveCar.empty());
  EXPECT_TRUE(w.stand.buttons->inProgress) << "locked until the next entrance";
  w.Seconds(0.5f);
  EXPECT_FALSE(w.ScreenShown());
}

TEST(CarStand, TheDpadAndTheStickChangeTheCarAndAKeyChangesItOnce) {
  CarStandWorld w;
  w.Build();
  w.Open();
  w.PadButton(GamepadButton::DpadRight);
  w.Seconds(0.25f);
  EXPECT_EQ(w.ShownCar(), 1);
  w.Pad()->SetLeftStick({1, 0});
  w.Frames(1);
  w.Pad()->SetLeftStick({0, 0});
  w.Seconds(0.25f);
  EXPECT_EQ(w.ShownCar(), 2);
  w.PadButton(GamepadButton::DpadLeft);
  w.Seconds(0.25f);
  EXPECT_EQ(w.ShownCar(), 1);
  for (fw::Key key : {Key::RightArrow, Key::D}) {
    const int before = w.ShownCar();
    Step(w, key, 1);
    EXPECT_EQ(w.ShownCar(), before + 1) << "one key press, one car";
  }
  EXPECT_EQ(w.Focused(), "Buy") << "browsing never moves the focus off the screen's button";
}

TEST(CarStand, BrowsingStopsAtBothEndsAndDimsTheArrowThere) {
  CarStandWorld w;
  w.Build();
  w.Open();
  EXPECT_EQ(w.ShownCar(), 0);
  EXPECT_TRUE(w.manager().carLock) << "the starter needs no car0";
  EXPECT_TRUE(w.ShownAt(w.stand.screen, "Select"));
  EXPECT_NEAR(w.manager().leftArrow->color.a, 0.3f, 1e-6);
  EXPECT_NEAR(w.manager().rightArrow->color.a, 1.0f, 1e-6);
  EXPECT_FALSE(w.manager().lButton->interactable());
  Step(w, Key::A, 1);
  EXPECT_EQ(w.ShownCar(), 0);
  Step(w, Key::RightArrow, 25);
  EXPECT_EQ(w.ShownCar(), 19);
  EXPECT_NEAR(w.manager().rightArrow->color.a, 0.3f, 1e-6);
  EXPECT_NEAR(w.manager().leftArrow->color.a, 1.0f, 1e-6);
  EXPECT_FALSE(w.manager().rButton->interactable());
  EXPECT_EQ(w.manager().carNameLocked->text(), "ZUZAD");
  EXPECT_EQ(w.manager().carPriceText->text(), "25000");
  EXPECT_EQ(w.Focused(), "Buy") << "the focus follows Select to Buy";
  EXPECT_TRUE(Shown(w.manager().dustTrigger)) << "a change of car puffs dust";
}

TEST(CarStand, ButtonsWaitForTheEntranceAndLeavingForTheMenuShowsTheSelectedCarAgain) {
  CarStandWorld w;
  Prefs::SetInt("sc", 0);
  w.Build();
  GameObject* mainMenu = GameObject::Create("MainMenu");
  w.manager().mainMenu = mainMenu;
  OpenCarStand(w.stand);
  w.Frames(2);
  w.Key(Key::D);
  EXPECT_EQ(w.ShownCar(), 0) << "locked during the entrance";
  w.Seconds(0.5f);
  Step(w, Key::D, 2);
  ASSERT_EQ(w.ShownCar(), 2);
  w.Key(Key::Enter);  // Buy: the screen gives way to the confirmation
  w.Seconds(0.5f);
  ASSERT_TRUE(w.ConfirmShown());
  EXPECT_EQ(w.ShownCar(), 2) << "the car being bought stays on the stand";
  w.Key(Key::Escape);  // No
  w.Seconds(0.5f);
  ASSERT_TRUE(w.ScreenShown());
  w.Key(Key::Escape);  // Back
  w.Seconds(0.5f);
  EXPECT_FALSE(w.ScreenShown());
  EXPECT_EQ(w.ShownCar(), 0) << "the selected car is back on the stand";
  EXPECT_EQ(w.manager().selectedCar, 0);
}

TEST(CarStand, TheProfileAndThePlatformManagerReachTheScreenFromBelow) {
  CarStandWorld w;
  w.Build(300);
  w.Open();
  CarScreen* screen = CarScreenOf(w.profile().managerUI);
  ASSERT_EQ(screen, w.stand.manager.get());
  // A car put on the stand by the profile lays the shown screen out for it.
  w.profile().LoadCar(4);
  w.Frames(1);
  EXPECT_TRUE(w.ShownAt(w.stand.screen, "ForSale/Buy"));
  EXPECT_EQ(w.manager().carPriceText->text(), "4000");
  // The developer keys' gold, then a profile reset that brings another car and gold.
  Prefs::SetInt("g", 10300);
  screen->RefreshGold();
  EXPECT_EQ(w.manager().money->text(), "10300");
  Prefs::SetInt("sc", 0);
  Prefs::SetInt("g", 0);
  SetShown(w.manager().dustTrigger, true);
  screen->RefreshCarGoldAndSettings();
  EXPECT_EQ(w.ShownCar(), 0);
  EXPECT_TRUE(w.ShownAt(w.stand.screen, "Select"));
  EXPECT_EQ(w.manager().money->text(), "0");
  EXPECT_FALSE(Shown(w.manager().dustTrigger));
}

TEST(CarStand, TheTurntableTurnsTheCarAndEveryCarHasItsMenuTemplate) {
  CarStandWorld w;
  w.Build();
  const Quaternion before = w.stand.turntable->rotation();
  w.Seconds(1.0f);
  const float turned = Quaternion::Angle(before, w.stand.turntable->rotation());
  EXPECT_NEAR(turned, 18.0f, 0.5f);
  EXPECT_EQ(w.profile().car->transform()->parent(), w.stand.spawnPoint.get());
  for (int car = 0; car < PlayerPrefsHelper::kCarCount; ++car) {
    w.manager().selectedCar = car;
    w.manager().EnableCar();
    ASSERT_TRUE(w.profile().car) << car;
    EXPECT_EQ(w.ShownCar(), car);
    EXPECT_EQ(w.profile().GetCarPrice(), w.profile().carCost[static_cast<size_t>(car)]);
    EXPECT_EQ(w.profile().carName + "_Menu", w.profile().carList[static_cast<size_t>(car)]);
  }
}

}  // namespace
}  // namespace fw::game::testing
