// The game started as a player starts it, without --level: through the start-up scene, which
// wakes the platform manager and opens the menu, or opens level 1 at once for a profile on the
// direct first-level path ("wft" = 1).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "RunGame.h"

namespace fw::test {
namespace {

// A log that cannot be opened yields an empty string, not an error. A test that only looks for
// missing text would then pass, so each test here also requires a line that must be present.
std::string LogOf(const std::string& dir) {
  std::ifstream in(dir + "/flipwheel.log");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(GameStartup, AFreshProfileGoesThroughTheStartupSceneToTheMenu) {
  const std::string dir = MakeTempDir();
  GameRun run = RunGame({"--headless", "--data-dir", dir, "--seconds", "10", "--result-json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"scene\":\"Main\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"level\":0"), std::string::npos) << run.out;
  const std::string log = LogOf(dir);
  const size_t startup = log.find("scene \"Startup\" loaded");
  const size_t counted = log.find("totalCars: 20, totalLevels: 50");
  const size_t api = log.find("InitPlatformAPI Start");
  const size_t menu = log.find("scene \"Main\" loaded");
  // A line not found gives npos, the largest size_t, so a missing menu line would still satisfy
  // api < menu below. These asserts stop the test before positions that mean nothing are compared.
  ASSERT_NE(startup, std::string::npos) << log;
  ASSERT_NE(counted, std::string::npos) << log;
  ASSERT_NE(api, std::string::npos) << log;
  ASSERT_NE(menu, std::string::npos) << log;
  // Nothing compares the car count with the platform line, so those two may come in either order.
  EXPECT_LT(startup, counted);
  EXPECT_LT(api, menu) << "the manager starts in the start-up scene, before the menu";
  EXPECT_EQ(log.find("Critical problem"), std::string::npos) << log;
}

TEST(GameStartup, TheDirectFirstLevelPathOpensLevelOne) {
  const std::string dir = MakeTempDir();
  // The import is a run of its own that must finish first: the next run finds "wft" only because
  // it is given the same data folder.
  ASSERT_EQ(RunGame({"--data-dir", dir, "--import-save", R"({"wft":1})"}).status, 0);
  GameRun run = RunGame({"--headless", "--data-dir", dir, "--seconds", "10", "--result-json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"scene\":\"Level 1\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"level\":1"), std::string::npos) << run.out;
  const std::string log = LogOf(dir);
  // Finding this line proves the log was written, which gives meaning to the absence checked next.
  EXPECT_NE(log.find("scene \"Startup\" loaded"), std::string::npos) << log;
  EXPECT_EQ(log.find("InitPlatformAPI Start"), std::string::npos)
      << "the platform manager waits for the menu on this path";
}

}  // namespace
}  // namespace fw::test
