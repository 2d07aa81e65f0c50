/*
 * Drives a FrameLoop with chosen frame lengths and checks what one Tick does: the order of its
 * phases, how many fixed physics steps it takes, how a long frame is capped and split, and when
 * profiling collects time. Hooks added to the phases record their calls, and the counters in Time
 * confirm the result. Time is static state that a Tick advances, so tests reset it before and
 * after, and each table case starts by resetting it again.
 */
#include "platform/core/FrameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"

namespace fw {
namespace {

class FrameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }
  void TearDown() override { Time::Reset(); }
  FrameLoop loop;
};

// The hooks are added in a scrambled order, so the expected sequence can only come from the
// phases. The four physics phases repeat as a group, once per step, between input and update.
TEST_F(FrameLoopTest, RunsPhasesInOrderWithPhysicsStepsInside) {
  std::vector<std::string> order;
  const std::pair<FramePhase, const char*> phases[] = {
      {FramePhase::SceneLoad, "load"},        {FramePhase::Draw, "draw"},
      {FramePhase::DestroyPending, "destroy"}, {FramePhase::LateUpdate, "late"},
      {FramePhase::Animation, "anim"},        {FramePhase::Waits, "waits"},
      {FramePhase::Update, "update"},         {FramePhase::PhysicsWaits, "pwaits"},
      {FramePhase::PhysicsCallbacks, "pcall"}, {FramePhase::PhysicsWorld, "pworld"},
      {FramePhase::PhysicsBehaviours, "pbeh"}, {FramePhase::PollInput, "input"},
      {FramePhase::StartPending, "start"},
  };
  for (auto [phase, name] : phases) {
    // A lambda cannot capture a structured binding before C++20, so the name goes through a plain
    // local.
    std::string n = name;
    loop.Add(phase, [&order, n] { order.push_back(n); });
  }
  loop.Tick(0.02);  // two steps of 0.01
  const std::vector<std::string> expected = {
      "start", "input", "pbeh", "pworld", "pcall", "pwaits", "pbeh", "pworld", "pcall",
      "pwaits", "update", "waits", "anim", "late", "destroy", "draw", "load"};
  EXPECT_EQ(order, expected);
}

// Sixty frames of 1/60 s make one real second, so the step count is scale / step: 0.25 / 0.005 =
// 50. Unscaled time ignores the scale and still reaches one second.
TEST_F(FrameLoopTest, PhysicsStepsFollowScaledTime) {
  struct Case {
    float scale;
    float step;
    double frame;
    int frames;
    int64_t expectedSteps;
  };
  const Case cases[] = {
      {1.0f, 0.01f, 1.0 / 60.0, 60, 100},   // one second of play
      {0.25f, 0.005f, 1.0 / 60.0, 60, 50},  // slow-motion jump
      {0.05f, 0.001f, 1.0 / 60.0, 60, 50},  // destroyed car
      {0.0f, 0.01f, 1.0 / 60.0, 60, 0},     // paused
  };
  for (const Case& c : cases) {
    Time::Reset();
    FrameLoop l;
    Time::SetTimeScale(c.scale);
    Time::SetFixedDeltaTime(c.step);
    for (int i = 0; i < c.frames; ++i) l.Tick(c.frame);
    EXPECT_EQ(Time::fixedStepCount(), c.expectedSteps) << "scale " << c.scale;
    EXPECT_NEAR(Time::time(), c.scale * c.frame * c.frames, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), c.frame * c.frames, 1e-6);
  }
}

TEST_F(FrameLoopTest, CapsALongFrameAndReportsThePhysicsStepInside) {
  float seenInStep = 0.0f;
  // Inside a physics hook deltaTime() is the fixed step, not the length of the frame around it.
  loop.Add(FramePhase::PhysicsBehaviours, [&seenInStep] { seenInStep = Time::deltaTime(); });
  loop.Tick(5.0);
  EXPECT_NEAR(Time::unscaledTime(), Time::kMaximumDeltaTime, 1e-6);
  EXPECT_EQ(loop.stepsLastFrame(), 33);
  EXPECT_FLOAT_EQ(seenInStep, 0.01f);
}

TEST_F(FrameLoopTest, ASlowFrameRunsAsShortLogicalFramesDrawnOnce) {
  struct Case {
    double frame;
    int logicalFrames;
  };
  // A frame of 0.1 s gives three updates but one draw. The 2.0 s frame gives only ten, because its
  // time is capped before it is split.
  const Case cases[] = {{1.0 / 60.0, 1}, {1.0 / 30.0, 1}, {0.05, 2}, {0.1, 3}, {0.25, 8}, {2.0, 10}};
  for (const Case& c : cases) {
    Time::Reset();
    FrameLoop l;
    int updates = 0, draws = 0;
    float longest = 0.0f;
    l.Add(FramePhase::Update, [&] {
      ++updates;
      longest = std::max(longest, Time::deltaTime());
    });
    l.Add(FramePhase::Draw, [&draws] { ++draws; });
    l.Tick(c.frame);
    EXPECT_EQ(updates, c.logicalFrames) << c.frame;
    EXPECT_EQ(Time::frameCount(), c.logicalFrames) << c.frame;
    EXPECT_EQ(draws, 1) << c.frame;
    EXPECT_LE(longest, FrameLoop::kMaxLogicalFrame + 1e-6) << c.frame;
    EXPECT_NEAR(Time::time(), std::min(c.frame, double{Time::kMaximumDeltaTime}), 1e-6);
  }
}

TEST_F(FrameLoopTest, RemovedHooksStopRunning) {
  int calls = 0;
  int handle = loop.Add(FramePhase::Update, [&calls] { ++calls; });
  loop.Tick(0.01);
  loop.Remove(handle);
  loop.Tick(0.01);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace fw

namespace fw {
namespace {

TEST(FrameLoopProfile, AddsUpTimeOnlyInThePhasesThatWork) {
  Time::Reset();
  FrameLoop loop;
  // Volatile keeps the compiler from dropping the loop, which must take measurable time.
  volatile double sink = 0.0;
  loop.Add(FramePhase::PhysicsWorld, [&sink] {
    for (int i = 0; i < 200000; ++i) sink = sink + i * 0.5;
  });
  loop.Tick(0.02);
  EXPECT_EQ(loop.phaseSeconds(FramePhase::PhysicsWorld), 0.0);  // off by default
  loop.SetProfiling(true);
  for (int i = 0; i < 5; ++i) loop.Tick(0.02);
  EXPECT_GT(loop.phaseSeconds(FramePhase::PhysicsWorld), 0.0);
  // Update has no hook here, so its time must stay below that of the busy phase.
  EXPECT_GT(loop.phaseSeconds(FramePhase::PhysicsWorld), loop.phaseSeconds(FramePhase::Update));
  loop.ResetProfile();
  EXPECT_EQ(loop.phaseSeconds(FramePhase::PhysicsWorld), 0.0);
  Time::Reset();
}

}  // namespace
}  // namespace fw
