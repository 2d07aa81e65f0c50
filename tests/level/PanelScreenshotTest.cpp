// The pause menu, the win panel and the game-over panel drawn for real over level 1 (GL
// under the test display), each with its first button focused, kept as pause_menu.png,
// win_panel.png and game_over_panel.png beside the test program for people to look at, and
// checked by their pixels: the dimmed level around a centred card, and the gold focus ring
// around the focused button only. Without a display the test is skipped.

#include <gtest/gtest.h>

#include "../platform/ui/ScreenshotRig.h"

#include "PauseWorld.h"
#include "level/LevelScenes.h"

namespace fw::game::testing {
namespace {

constexpr int kWidth = fw::testing::ScreenshotRig::kWidth;
constexpr int kHeight = fw::testing::ScreenshotRig::kHeight;

using fw::testing::Box;
using fw::testing::PixelAt;
using fw::testing::Rgb;
using fw::testing::RingShows;

class PanelScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    if (!rig_.Open(error)) GTEST_SKIP() << "no display to draw on: " << error;
    world_ = std::make_unique<PauseWorld>("Diziveru");
    rig_.Attach(world_->world.loop());
    ASSERT_TRUE(world_->Load(fw::testing::SourceText("content/levels/01.json"), "01.json", 1));
    // A few seconds of full throttle: the car out on the track, the camera behind it.
    InputSystem::Main().keyboardDevice().SetKey(Key::W, true);
    world_->Seconds(3.0f);
    InputSystem::Main().keyboardDevice().SetKey(Key::W, false);
    world_->Frames(2);
  }
  void TearDown() override {
    if (!rig_.open()) return;
    rig_.Detach();
    world_.reset();
    rig_.Close();
  }

  fw::Image Shoot(const std::string& file) { return rig_.Shoot(file); }
  Box PixelBox(const GameObject& object) const { return rig_.BoxOf(object); }

  // The card sits in the middle; the focused button wears the gold ring, the other does not.
  void CheckPanel(const fw::Image& shot, const Ref<GameObject>& panel, const std::string& focused,
                  const std::string& other) {
    const Box card = PixelBox(*panel->transform()->Find("Card")->gameObject());
    EXPECT_NEAR(card.cx(), kWidth / 2, 2);
    EXPECT_NEAR(card.cy(), kHeight / 2, 2);
    const Rgb middle = PixelAt(shot, card.cx(), card.y0 + 12);
    EXPECT_LT(middle.r + middle.g + middle.b, 200) << "the card is dark under its light text";
    auto ringAt = [&](const std::string& name) {
      const Box b = PixelBox(*panel->transform()->Find("Card/" + name)->gameObject());
      return RingShows(shot, b);
    };
    EXPECT_TRUE(ringAt(focused)) << focused << " is focused";
    EXPECT_FALSE(ringAt(other)) << other << " is not";
    EXPECT_EQ(world_->Focused(), focused.substr(focused.rfind('/') + 1));  // its name
  }

  fw::testing::ScreenshotRig rig_;
  std::unique_ptr<PauseWorld> world_;
};

TEST_F(PanelScreenshot, PauseMenuWinAndGameOverOverLevelOne) {
  PauseWorld& w = *world_;
  w.Key(Key::Escape);
  w.Seconds(0.5f);  // its entrance done
  ASSERT_TRUE(w.PauseMenuShown());
  CheckPanel(Shoot("pause_menu.png"), w.level()->pauseMenu, "Resume", "Restart");

  w.Key(Key::Escape);
  w.Seconds(0.6f);
  ASSERT_FALSE(w.PauseMenuShown());
  // The panels come up as the level shows them: the driving overlay goes.
  w.level()->controlsUI->SetActive(false);
  w.level()->winUI->SetActive(true);
  w.Seconds(0.5f);
  CheckPanel(Shoot("win_panel.png"), w.level()->winUI, "Next", "RestartWin");

  w.level()->winUI->SetActive(false);
  w.level()->gameoverUI->SetActive(true);
  w.Seconds(0.5f);
  CheckPanel(Shoot("game_over_panel.png"), w.level()->gameoverUI, "RestartLose", "MenuLose");

  w.level()->gameoverUI->SetActive(false);
  w.pause()->StartTraining();
  w.Seconds(0.5f);
  ASSERT_TRUE(w.level()->training->activeSelf());
  const fw::Image controls = Shoot("controls_panel.png");
  const Box close = PixelBox(*w.level()->training->transform()->Find("Card/Close")->gameObject());
  EXPECT_TRUE(RingShows(controls, close));
}

// The checkpoint layouts (checkpoint_win_panel.png, checkpoint_game_over_panel.png): once a
// checkpoint is reached the panels lead with the Checkpoint button, focused, and keep small
// menu and restart buttons beside it; nothing overlaps.
TEST_F(PanelScreenshot, ResultsPanelsOfferTheCheckpointOnceOneIsReached) {
  PauseWorld& w = *world_;
  ASSERT_TRUE(w.LoadFixture("checkpoint"));
  w.Frames(5);
  w.PlaceCar({80.0f, 0.8f, 0.0f}, {10.0f, 0.0f, 0.0f});
  w.Frames(30);
  w.level()->controlsUI->SetActive(false);
  struct Shown {
    Ref<GameObject> panel;
    const char* file;
    std::vector<std::string> row;  // left to right
  };
  const Shown panels[] = {
      {w.level()->winUI,
       "checkpoint_win_panel.png",
       {"MenuWinSmall", "RestartWinSmall", "CheckPointGroup/CheckPointWin", "Next"}},
      {w.level()->gameoverUI,
       "checkpoint_game_over_panel.png",
       {"MenuLoseSmall", "RestartLoseSmall", "CheckPointGroup/CheckPointLose"}},
  };
  for (const Shown& p : panels) {
    SCOPED_TRACE(p.file);
    p.panel->SetActive(true);
    w.Seconds(0.5f);
    CheckPanel(Shoot(p.file), p.panel, p.row[2], p.row[1]);
    for (size_t i = 1; i < p.row.size(); ++i) {
      const Box left = PixelBox(*p.panel->transform()->Find("Card/" + p.row[i - 1])->gameObject());
      const Box right = PixelBox(*p.panel->transform()->Find("Card/" + p.row[i])->gameObject());
      EXPECT_LT(left.x1, right.x0) << p.row[i - 1] << " clear of " << p.row[i];
    }
    const Box card = PixelBox(*p.panel->transform()->Find("Card")->gameObject());
    const Box last = PixelBox(*p.panel->transform()->Find("Card/" + p.row.back())->gameObject());
    const Box first = PixelBox(*p.panel->transform()->Find("Card/" + p.row.front())->gameObject());
    EXPECT_GT(first.x0, card.x0);
    EXPECT_LT(last.x1, card.x1);
    p.panel->SetActive(false);
  }
}

}  // namespace
}  // namespace fw::game::testing
