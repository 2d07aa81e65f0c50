// The resolution chooser over a made-up display: steps go from size to size past the modes
// that differ only in refresh rate, each applied at once and stored, and the full-screen
// switch.

#include <gtest/gtest.h>

#include <vector>

#include "game/GameTestWorld.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "settings/ScreenResolution.h"

namespace fw::game {
namespace {

// Keeps the window state in plain fields, so a test can set up a display and read back what was
// applied. The applied counter goes up only in SetResolution; the full-screen switch alone does
// not count.
class FakeDisplay : public ui::ScreenBackend {
 public:
  int width() const override { return w; }
  int height() const override { return h; }
  float dpi() const override { return 96.0f; }
  bool fullScreen() const override { return full; }
  void SetFullScreen(bool on) override { full = on; }
  void SetResolution(int width, int height, bool on) override {
    w = width;
    h = height;
    full = on;
    ++applied;
  }
  std::vector<ui::Resolution> resolutions() const override { return modes; }
  ui::Resolution currentResolution() const override { return {w, h, 60}; }
  bool cursorVisible() const override { return true; }
  void SetCursorVisible(bool) override {}

  // Largest first, as a display lists them.
  std::vector<ui::Resolution> modes = {
      {1920, 1080, 60}, {1280, 720, 30}, {1280, 720, 60}, {1024, 768, 60}};
  int w = 1024, h = 768;
  bool full = false;
  int applied = 0;
};

class Chooser : public ::testing::Test {
 protected:
  // The fake display is installed before DisplayModes reads from it, and the list is assigned
  // before the tick, because the chooser's start looks up the current window size in that list.
  Chooser() {
    ui::Screen::SetBackend(&display);
    world.AddTeardown([] { ui::Screen::SetBackend(nullptr); });
    chooser = GameObject::Create("Resolution")->AddComponent<ScreenResolution>();
    chooser->left = GameObject::Create("Left")->AddComponent<ui::Button>();
    chooser->right = GameObject::Create("Right")->AddComponent<ui::Button>();
    chooser->text = GameObject::Create("Text")->AddComponent<ui::Text>();
    chooser->avalible_resolution = ScreenResolution::DisplayModes();
    world.Tick();
  }
  // Declared before the world, so it is destroyed after it: the screen holds a plain pointer to
  // this display until the world's teardown clears it.
  FakeDisplay display;
  GameTestWorld world;
  ScreenResolution* chooser;
};

TEST_F(Chooser, StepsFromSizeToSizeAppliedAtOnceAndStored) {
  ASSERT_EQ(chooser->avalible_resolution.size(), 4u);
  EXPECT_EQ(chooser->avalible_resolution.front().width, 1024) << "smallest first";
  EXPECT_EQ(chooser->current_res, 0) << "starts at the window's size";
  EXPECT_FALSE(chooser->left->interactable());
  // The literal is split because a hex escape takes in every hex digit that follows, so the 768
  // would otherwise become part of the escape.
  EXPECT_EQ(chooser->text->text(),
            "1024\xD1\x85"
            "768")
      << "the Cyrillic letter between";

  // The sorted list holds 1024 at index 0, the two 1280 modes at 1 and 2, and 1920 at 3. Going up
  // visits 0, 1, 3 and coming down lands on 2, so the same size can be reached at either index.
  // What gets stored is the index, not the size.
  chooser->ResolutionPlus();
  EXPECT_EQ(chooser->current_res, 1);
  EXPECT_EQ(display.w, 1280);
  chooser->ResolutionPlus();  // past the other 1280 x 720 mode
  EXPECT_EQ(chooser->current_res, 3);
  EXPECT_EQ(display.w, 1920);
  EXPECT_EQ(Prefs::GetInt("sr"), 3);
  EXPECT_FALSE(chooser->right->interactable());
  EXPECT_TRUE(chooser->left->interactable());
  EXPECT_EQ(chooser->text->text(),
            "1920\xD1\x85"
            "1080");

  chooser->ResolutionMinus();
  EXPECT_EQ(chooser->current_res, 2) << "the first entry of another size downwards";
  EXPECT_EQ(display.w, 1280);
  EXPECT_EQ(display.applied, 3);
}

// From 1 upwards the step passes 2, which has the same size, and stops at 3; from 2 downwards it
// passes 1 and stops at 0. At either end the index stays where it is.
TEST_F(Chooser, SkipStopsAtTheFirstOtherSizeOrTheEndOfTheList) {
  struct Case {
    int from, direction, to;
  };
  const Case cases[] = {{0, +1, 1}, {1, +1, 3}, {2, -1, 0}, {3, -1, 2}, {3, +1, 3}, {0, -1, 0}};
  for (const Case& c : cases) {
    chooser->current_res = c.from;
    chooser->Skip(c.direction);
    EXPECT_EQ(chooser->current_res, c.to) << c.from << " by " << c.direction;
  }
}

// The 1280 x 720 window is missing from the modes, so it is added ahead of 1920 x 1080, which
// keeps the list in rising order and makes it index 0. No buttons are assigned, so starting and
// stepping must also work without them.
TEST(ScreenResolutionList, AWindowSizeTheDisplayDoesNotListJoinsTheListInItsPlace) {
  FakeDisplay display;
  display.modes = {{1920, 1080, 60}};
  display.w = 1280;
  display.h = 720;
  GameTestWorld world;
  ui::Screen::SetBackend(&display);
  world.AddTeardown([] { ui::Screen::SetBackend(nullptr); });
  auto* chooser = GameObject::Create("Resolution")->AddComponent<ScreenResolution>();
  chooser->text = GameObject::Create("Text")->AddComponent<ui::Text>();
  chooser->avalible_resolution = ScreenResolution::DisplayModes();
  world.Tick();
  ASSERT_EQ(chooser->avalible_resolution.size(), 2u);
  EXPECT_EQ(chooser->current_res, 0);
  EXPECT_EQ(chooser->text->text(), "1280\xD1\x85" "720");
  chooser->ResolutionPlus();
  EXPECT_EQ(display.w, 1920);
}

// The stored value is the opposite of the state just entered: 0 after going full screen, 1 after
// going back to a window. Code that reads "fs" has to allow for that. The fallback of -1 shows
// that the key was really written.
TEST_F(Chooser, FullScreenStoresTheStateBeforeTheSwitch) {
  chooser->SetFullScreen();
  EXPECT_TRUE(display.full);
  EXPECT_EQ(Prefs::GetInt("fs", -1), 0) << "windowed before the switch";
  chooser->SetFullScreen();
  EXPECT_FALSE(display.full);
  EXPECT_EQ(Prefs::GetInt("fs", -1), 1);
}

}  // namespace
}  // namespace fw::game
