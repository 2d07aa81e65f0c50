// A windowed run writes its last frame; needs a display (the test suite brings one).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "RunGame.h"
#include "platform/render/Image.h"

namespace fw::test {
namespace {

TEST(GameScreenshot, WindowedRunWritesThePngOfItsLastFrame) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  std::string dir = MakeTempDir();
  std::string png = dir + "/out.png";
  GameRun run = RunGame({"--frames", "30", "--size", "320x180", "--screenshot", png});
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

}  // namespace
}  // namespace fw::test
