// The car stand drawn for real (GL under the test display): an owned car, a locked car with its
// price, and the purchase confirmation, kept as car_stand_owned.png, car_stand_locked.png and
// car_stand_confirm.png beside the test program for people to look at, and checked by their
// pixels: the car on the turntable in the middle, the gold price, the focused button's gold
// ring. Without a display the test is skipped.

#include <gtest/gtest.h>

#include "../platform/ui/ScreenshotRig.h"

#include "CarStandWorld.h"
#include "level/LevelFile.h"
#include "levelgen/LevelEnvironment.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace fw::game::testing {
namespace {

using fw::testing::Box;
using fw::testing::GoldAlongMiddle;
using fw::testing::PixelAt;
using fw::testing::Rgb;
using fw::testing::RingShows;

class CarStandScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    if (!rig_.Open(error, kScreenWidth, kScreenHeight))
      GTEST_SKIP() << "no display to draw on: " << error;
    world_ = std::make_unique<CarStandWorld>();
    rig_.Attach(world_->world.loop());

    // A stand-in for the menu world around the stand: the day's sky, ground and scenery.
    LevelSettings settings;
    settings.ground = 0.0f;
    BuildEnvironment(settings, -40.0f, 40.0f, 7);
  }
  void TearDown() override {
    if (!rig_.open()) return;
    rig_.Detach();
    world_.reset();
    rig_.Close();
  }

  // The camera at the stand's own viewpoint, as the menu camera arrives there.
  void Look() {
    GameObject* view = GameObject::Create("Main Camera");
    view->SetTag("MainCamera");
    view->transform()->SetPosition(world_->stand.cameraAnchor->position());
    view->transform()->SetRotation(world_->stand.cameraAnchor->rotation());
    view->AddComponent<Camera>()->fieldOfView = 50.0f;
  }

  fw::Image Shoot(const std::string& file) { return rig_.Shoot(file); }
  Box PixelBox(const GameObject& object) const { return rig_.BoxOf(object); }

  GameObject* At(const Ref<GameObject>& root, const std::string& path) {
    return root->transform()->Find(path)->gameObject();
  }

  fw::testing::ScreenshotRig rig_;
  std::unique_ptr<CarStandWorld> world_;
};

TEST_F(CarStandScreenshot, AnOwnedCarALockedCarAndThePurchaseConfirmation) {
  CarStandWorld& w = *world_;
  w.Build(5200);
  Look();
  w.Open();
  w.Seconds(1.2f);  // the turntable turns the car a little towards the camera
  const fw::Image owned = Shoot("car_stand_owned.png");
  const Box select = PixelBox(*At(w.stand.screen, "Select"));
  EXPECT_TRUE(RingShows(owned, select)) << "Select has the focus";
  EXPECT_EQ(w.manager().carName->text(), "DIZIVERU");
  // The car stands in the middle of the picture: not the sky's colour there.
  const Rgb middle = PixelAt(owned, kScreenWidth / 2, kScreenHeight / 2 + 40);
  const Rgb sky = PixelAt(owned, kScreenWidth / 2, 8);
  EXPECT_GT(std::abs(middle.r - sky.r) + std::abs(middle.g - sky.g) + std::abs(middle.b - sky.b),
            60);

  for (int i = 0; i < 3; ++i) {
    w.Key(Key::D);
    w.Seconds(0.3f);
  }
  ASSERT_EQ(w.ShownCar(), 3);
  w.Seconds(0.8f);
  const fw::Image locked = Shoot("car_stand_locked.png");
  const Box price = PixelBox(*At(w.stand.screen, "ForSale/Row/Price/Amount"));
  EXPECT_TRUE(GoldAlongMiddle(locked, price)) << "the price is written in gold";
  const Box buy = PixelBox(*At(w.stand.screen, "ForSale/Buy"));
  EXPECT_TRUE(RingShows(locked, buy)) << "Buy has the focus";

  w.Key(Key::Enter);
  w.Seconds(0.6f);
  ASSERT_TRUE(w.ConfirmShown());
  const fw::Image confirm = Shoot("car_stand_confirm.png");
  const Box yes = PixelBox(*At(w.stand.confirm, "Card/Yes"));
  EXPECT_TRUE(RingShows(confirm, yes)) << "Buy has the focus";
  const Box card = PixelBox(*At(w.stand.confirm, "Card"));
  EXPECT_NEAR(card.cx(), kScreenWidth / 2, 2);
  EXPECT_GT(card.y0, kScreenHeight / 3) << "the card leaves the car in view above it";
  EXPECT_EQ(w.manager().confirmQuestion->text(), "Buy PHOENIX?");

  // Bought: the unlock over the stand, then the burst of the purchase.
  w.Key(Key::Enter);
  w.Seconds(0.8f);
  ASSERT_TRUE(Shown(w.manager().lockAni));
  const fw::Image unlocking = Shoot("car_stand_unlocking.png");
  const Box banner = PixelBox(*w.manager().lockAni);
  EXPECT_TRUE(GoldAlongMiddle(unlocking, banner)) << "UNLOCKED! in gold";
  w.Seconds(1.3f);
  EXPECT_TRUE(w.manager().buyCarParticle->isPlaying());
  Shoot("car_stand_bought.png");
  EXPECT_EQ(w.manager().carName->text(), "PHOENIX");

  // A pad plugged in: its prompts take the keys' place.
  w.Pad();
  w.Frames(2);
  Shoot("car_stand_pad.png");
  EXPECT_TRUE(w.ShownAt(w.stand.screen, "PadHints"));
  EXPECT_FALSE(w.ShownAt(w.stand.screen, "KeyHints"));
  EXPECT_TRUE(w.ShownAt(w.stand.screen, "Right/PadRB"));
}

}  // namespace
}  // namespace fw::game::testing
