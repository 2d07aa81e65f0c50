// Gold on screen, drawn for real over level 1 driven by the starter car (GL under the test
// display): coins flying into the counter, the flip caption over a front flip off the flip
// ramp and again when it is paid, and the win panel with its three amounts and their sum.
// The pictures (coins_to_counter.png, flip_caption.png, flip_paid.png, win_reward.png) are kept
// beside the test program for people to look at. Without a display the test is skipped.

#include <gtest/gtest.h>

#include "../platform/render/ImagePixels.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "PauseWorld.h"
#include "level/CoinCanvasText.h"
#include "level/Coins.h"
#include "level/RevardCoins.h"
#include "platform/anim/Animator.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Draw2D.h"
#include "platform/render/HiddenGlContext.h"
#include "platform/render/Image.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDraw.h"
#include "platform/ui/UiScene.h"
#include "vehicle/CarController.h"
#include "vehicle/FlipBonus.h"

namespace fw::game::testing {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Where level 1's flip ramp ends: the tilt goes down just before the car leaves it.
constexpr float kTiltAt = 486.0f;
constexpr int kTiltFrames = 60;

using fw::testing::PixelAt;
using fw::testing::Rgb;

bool IsGold(Rgb p) {
  return p.r > 200 && p.g > 140 && p.b < 120;
}

// How many pixels of an element's screen box are gold.
int GoldIn(const fw::Image& shot, const GameObject& object) {
  Vector3 w[4];
  static_cast<const ui::RectTransform*>(object.transform())->GetWorldCorners(w);
  int gold = 0;
  for (int x = std::max(0, static_cast<int>(w[0].x));
       x < std::min(kWidth, static_cast<int>(w[2].x)); x += 2) {
    for (int y = std::max(0, kHeight - static_cast<int>(w[1].y));
         y < std::min(kHeight, kHeight - static_cast<int>(w[0].y)); y += 2) {
      gold += IsGold(PixelAt(shot, x, y)) ? 1 : 0;
    }
  }
  return gold;
}

std::string LevelOneText() {
  std::ifstream in(std::filesystem::path(FW_SOURCE_DIR) / "content/levels/01.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class GoldScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    context_ = HiddenGlContext::Create(kWidth, kHeight, error);
    if (!context_) GTEST_SKIP() << "no display to draw on: " << error;
    world_ = std::make_unique<PauseWorld>("Diziveru");
    auto device = CreateGlRenderDevice(error);
    ASSERT_TRUE(device) << error;
    device->SetOffscreen(true);
    ui::Screen::SetHeadlessSize(kWidth, kHeight);
    RenderSystem::Attach(world_->world.loop(), std::move(device));
    RenderSystem::SetOutputSize(kWidth, kHeight);
    ASSERT_TRUE(world_->Load(LevelOneText(), "01.json", 1));
  }
  void TearDown() override {
    if (!context_) return;
    RenderSystem::Detach();
    world_.reset();
    context_.reset();
  }

  fw::Image Shoot(const std::string& file) {
    ui::Canvas::UpdateAllScreenLayouts();
    RenderSystem::Render();
    Draw2D draw;
    draw.SetOutput(RenderSystem::device()->draw2DOutput());
    ui::UiScene scene;
    draw.Begin(kWidth, kHeight);
    ui::DrawUi(draw, kHeight, scene);
    draw.End();
    fw::Image shot;
    EXPECT_TRUE(RenderSystem::device()->ReadOutput(shot));
    const std::string path =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / file).string();
    EXPECT_TRUE(WritePng(path, shot)) << path;
    return shot;
  }

  float CarX() const { return world_->carRoot()->position().x; }

  std::unique_ptr<HiddenGlContext> context_;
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
