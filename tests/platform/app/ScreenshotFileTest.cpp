/*
 * Runs NextScreenshotPath against a real folder under the system's temp directory, which the test
 * empties before and after use.
 */
#include "platform/app/ScreenshotFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fw {
namespace {

namespace fs = std::filesystem;

TEST(ScreenshotFile, NumbersOnPastTheFilesAlreadyThereAndNeverOverwrites) {
  const fs::path dir = fs::temp_directory_path() / "flipwheel-screenshot-test";
  // A picture left by a run that broke off would shift the first number away from 0001.
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string first = NextScreenshotPath(dir.string());
  EXPECT_EQ(first, (dir / "screenshots" / "flipwheel-0001.png").string());
  EXPECT_TRUE(fs::is_directory(dir / "screenshots")) << "the folder is made";
  std::ofstream(first) << "taken";
  // Leaves a gap: with 0001 and 0003 taken, the next path must be 0002, not 0004.
  std::ofstream((dir / "screenshots" / "flipwheel-0003.png").string()) << "taken";
  EXPECT_EQ(NextScreenshotPath(dir.string()),
            (dir / "screenshots" / "flipwheel-0002.png").string());

  // A data folder whose "screenshots" is a file has nowhere to write.
  const fs::path blocked = dir / "blocked";
  fs::create_directories(blocked);
  std::ofstream((blocked / "screenshots").string()) << "not a folder";
  EXPECT_EQ(NextScreenshotPath(blocked.string()), "");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace fw
