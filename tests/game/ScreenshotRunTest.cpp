// A windowed run writes its last frame; needs a display (the test suite brings one).

#include <gtest/gtest.h>

#include "../platform/ui/ScreenshotRig.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "RunGame.h"
#include "platform/render/Image.h"

namespace fw::test {
namespace {

TEST(GameScreenshot, WindowedRunWritesThePngOfItsLastFrame) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  std::string dir = MakeTempDir();
  std::string png = dir + "/out.png";
  // A second of level 1, as a replay with frames of a fixed length: the level's fade from
  // black (0.6 s) is over by then, and a replay goes on whatever the window's focus does
  // (a live run pauses when it loses the focus).
  const std::string replay = dir + "/second.replay";
  std::ofstream(replay) << "flipwheel-input 1\nheader level 1\nheader pref.tr 1\n"
                           "frames 60\ninitial\nf dt:0.01666666753590107\nrepeat 59\nend\n";
  GameRun run = RunGame({"--replay", replay, "--size", "320x180", "--screenshot", png});
  ASSERT_EQ(run.status, 0) << run.err;
  Image image;
  ASSERT_TRUE(ReadPng(png, image));
  EXPECT_EQ(image.width, 320);
  EXPECT_EQ(image.height, 180);
  // The top of the frame is sky: blue above red and green, far from black.
  const uint8_t* top = &image.rgba[(2 * image.width + image.width / 2) * 4];
  EXPECT_GT(top[2], top[0]);
  EXPECT_GT(top[2], 120);
  std::filesystem::remove_all(dir);
}

// Level 1 driven for two seconds, then P: the run ends in the pause menu, and its report
// says so. The picture (pause_run.png beside the test program) shows the menu over the level
// with the gold ring on Resume.
TEST(GameScreenshot, APausedRunShowsThePauseMenuAndReportsItsFrozenTime) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  std::string dir = MakeTempDir();
  const std::string replay = dir + "/pause.replay";
  std::ofstream(replay) << "flipwheel-input 1\n"
                           "header level 1\nheader car -1\nheader autodrive 0\n"
                           "header frameTime 0.0166666667\nheader physicsStep 0.00999999978\n"
                           "header seed 1\nheader pref.tr 1\n"
                           "frames 200\ninitial\n"
                           "f dt:0.01666666753590107 k:w\nrepeat 119\n"
                           "f k:p\nf k:\nrepeat 78\nend\n";
  const std::string png = (fw::testing::PictureFolder() / "pause_run.png").string();
  GameRun run =
      RunGame({"--replay", replay, "--size", "640x360", "--screenshot", png, "--result-json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"timeScale\":0,"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"paused\":true"), std::string::npos) << run.out;
  Image image;
  ASSERT_TRUE(ReadPng(png, image));
  // The gold focus ring in the card's upper half, nowhere outside the card.
  const int gold = fw::testing::CountIn(image, {221, 61, 420, 180}, fw::testing::IsGold, 1);
  const int goldOutside =
      fw::testing::CountIn(image, {0, 0, image.width, image.height}, fw::testing::IsGold, 1) - gold;
  EXPECT_GT(gold, 200);
  EXPECT_LT(goldOutside, 50) << "the gold counter of the overlay is hidden while paused";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fw::test
