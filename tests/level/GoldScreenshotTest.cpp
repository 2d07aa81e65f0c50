// Gold on screen, drawn for real over level 1 driven by the starter car (GL under the test
// display): coins flying into the counter, the flip caption over a front flip off the flip
// ramp and again when it is paid, and the win panel with its three amounts and their sum.
// The pictures (coins_to_counter.png, flip_caption.png, flip_paid.png, win_reward.png) are kept
// beside the test program for people to look at. Without a display the test is skipped.

#include <gtest/gtest.h>

#include "../platform/ui/ScreenshotRig.h"

#include "PauseWorld.h"
#include "level/CoinCanvasText.h"
#include "level/Coins.h"
#include "level/RevardCoins.h"
#include "platform/anim/Animator.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Text.h"
#include "vehicle/CarController.h"
#include "vehicle/FlipBonus.h"

namespace fw::game::testing {
namespace {

// Where level 1's flip ramp ends: the tilt goes down just before the car leaves it.
constexpr float kTiltAt = 486.0f;
constexpr int kTiltFrames = 60;

using fw::testing::Rgb;

// The coins' and the captions' gold, lit or in shade.
bool IsCoinGold(Rgb p) {
  return p.r > 200 && p.g > 140 && p.b < 120;
}

class GoldScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    if (!rig_.Open(error)) GTEST_SKIP() << "no display to draw on: " << error;
    world_ = std::make_unique<PauseWorld>("Diziveru");
    rig_.Attach(world_->world.loop());
    ASSERT_TRUE(world_->Load(fw::testing::SourceText("content/levels/01.json"), "01.json", 1));
  }
  void TearDown() override {
    if (!rig_.open()) return;
    rig_.Detach();
    world_.reset();
    rig_.Close();
  }

  fw::Image Shoot(const std::string& file) { return rig_.Shoot(file); }
  // How many pixels of an element's screen box are gold.
  int GoldIn(const fw::Image& shot, const GameObject& object) const {
    return fw::testing::CountIn(shot, rig_.BoxOf(object), IsCoinGold);
  }

  float CarX() const { return world_->carRoot()->position().x; }

  fw::testing::ScreenshotRig rig_;
  std::unique_ptr<PauseWorld> world_;
};

TEST_F(GoldScreenshot, CoinsFlipCaptionAndTheWinPanelOverLevelOne) {
  PauseWorld& w = *world_;
  LevelState& level = *w.level();
  auto& keys = InputSystem::Main().keyboardDevice();
  keys.SetKey(Key::W, true);

  // Into the coins along the high road: a few of them on their way up to the counter.
  w.RunUntil([&] { return CarX() > 118.0f; }, 20.0f);
  int flying = 0;
  for (Coins* coin : GameObject::FindObjectsOfType<Coins>())
    flying += coin->isActive ? 1 : 0;
  EXPECT_GE(flying, 1);
  Shoot("coins_to_counter.png");

  // A front flip off the flip ramp: the caption pops up when it counts.
  w.RunUntil([&] { return CarX() > kTiltAt; }, 30.0f);
  keys.SetKey(Key::D, true);
  w.Frames(kTiltFrames);
  keys.SetKey(Key::D, false);
  FlipBonus& flips = *level.flipBonus;
  w.RunUntil([&] { return flips.frontFlipCounter > 0; }, 3.0f);
  ASSERT_EQ(flips.frontFlipCounter, 1);
  w.Frames(8);  // the caption's pop settles
  GameObject& caption = *level.flipText->gameObject();
  EXPECT_EQ(level.flipText->text(), "FRONT FLIP");
  EXPECT_GT(GoldIn(Shoot("flip_caption.png"), caption), 200) << "the caption shows, in gold";

  // Down on the wheels: paid, its coin on the way to the counter, the caption swelling away.
  w.RunUntil([&] { return w.car()->grounded; }, 3.0f);
  w.Frames(2);
  Coins* reward = nullptr;
  for (Coins* coin : GameObject::FindObjectsOfType<Coins>()) {
    if (coin->gameObject()->name() == "FlipCoin") reward = coin;
  }
  ASSERT_TRUE(reward) << "the landing spawned its coin";
  EXPECT_EQ(reward->revard, 5);
  EXPECT_TRUE(reward->isPicked) << "the car takes it at once";
  w.Frames(10);
  EXPECT_EQ(flips.paidFlips, 1);
  EXPECT_TRUE(level.flipAnimator->IsInState("Succes"));
  EXPECT_GT(GoldIn(Shoot("flip_paid.png"), caption), 200);

  // On to the finish; the win panel pays what it shows.
  w.RunUntil([&] { return level.won(); }, 30.0f);
  ASSERT_TRUE(level.won());
  w.Seconds(0.6f);
  keys.SetKey(Key::W, false);
  RevardCoins& panel = *level.winUI->GetComponent<RevardCoins>();
  const int collected = level.coinCanvasText->score;
  EXPECT_GT(collected, 20);
  EXPECT_EQ(panel.totalScore, collected + 240 + (level.starReward ? 380 : 0));
  EXPECT_EQ(panel.reward->text(), std::to_string(panel.totalScore));
  const fw::Image win = Shoot("win_reward.png");
  EXPECT_GT(GoldIn(win, *panel.reward->gameObject()), 50) << "the sum is written in gold";
  EXPECT_GT(GoldIn(win, *panel.levelComplete->gameObject()), 20);
}

}  // namespace
}  // namespace fw::game::testing
