// The wall-clock part of --profile: which frame ends a load's measurement.

#include "platform/app/RunProfile.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/app/ResultJson.h"
#include "platform/core/Scene.h"
#include "platform/core/TestWorld.h"

namespace fw {
namespace {

std::string Report(const RunProfile& profile) {
  ResultJson result;
  profile.AddTo(result);
  return result.ToString();
}

class RunProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::AddToBuild(0, "A", [] { return true; });
    SceneManager::AddToBuild(1, "B", [] { return true; });
    profile.Attach();
  }
  void TearDown() override { profile.Detach(); }

  // Plays one turn of the main loop. A pending load runs between FrameStarting and FrameShown, so
  // the frame being shown had already started when the new scene was built.
  void Frame(bool loadAtTheEnd = false) {
    profile.FrameStarting();
    if (loadAtTheEnd) SceneManager::RunPendingLoad();
    profile.FrameShown();
  }

  TestWorld world;
  RunProfile profile;
};

TEST_F(RunProfileTest, NothingIsMeasuredBeforeTheFirstFrame) {
  const std::string report = Report(profile);
  EXPECT_NE(report.find("\"startSeconds\":null"), std::string::npos) << report;
  EXPECT_NE(report.find("\"loadSeconds\":null"), std::string::npos) << report;
  EXPECT_NE(report.find("\"realSeconds\":null"), std::string::npos) << report;
  EXPECT_GT(RunProfile::PeakResidentMB(), 1.0);
}

TEST_F(RunProfileTest, AStartUpLoadEndsWithTheFirstFrame) {
  // This load comes before any FrameStarting, so the first whole frame already belongs to the new
  // scene and ends the measurement.
  SceneManager::LoadSceneNow(0);
  Frame();
  profile.LoopEnded();
  const std::string report = Report(profile);
  // No null anywhere means the start, load and real times all have values once LoopEnded has been
  // called.
  EXPECT_EQ(report.find("null"), std::string::npos) << report;
}

TEST_F(RunProfileTest, ALoadAtTheEndOfAFrameEndsWithTheNextFrame) {
  Frame();
  // A frame without a load must leave loadSeconds null, or the checks below would prove nothing.
  ASSERT_NE(Report(profile).find("\"loadSeconds\":null"), std::string::npos);
  // This only queues the scene; RunPendingLoad inside Frame(true) builds it.
  SceneManager::LoadScene(1);
  Frame(true);  // the old scene is shown, the new one built at the end
  EXPECT_NE(Report(profile).find("\"loadSeconds\":null"), std::string::npos)
      << "the frame that loaded drew the old scene";
  Frame();
  EXPECT_EQ(Report(profile).find("\"loadSeconds\":null"), std::string::npos);
}

}  // namespace
}  // namespace fw
