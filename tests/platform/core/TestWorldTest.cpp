// What a test world puts back: every reset registered with StaticResets runs when a world
// starts and again when it ends, after the world's objects are gone, so whatever one test
// leaves in a static is not there for the next, and no destroy routine finds its state reset
// under it.

#include <gtest/gtest.h>

#include <functional>

#include "Probe.h"
#include "platform/core/AppInfo.h"
#include "platform/core/Random.h"
#include "platform/core/StaticResets.h"
#include "platform/core/TestWorld.h"
#include "platform/core/Time.h"

namespace fw::test {
namespace {

// A static of this program's own, registered the way an engine class registers its reset.
int g_leftBehind = 0;
[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add([] { g_leftBehind = 0; });

// One reached only through ResetAlongWith, as the game's statics are.
int g_aboveTheEngine = 0;
void ResetAboveTheEngine() {
  g_aboveTheEngine = 0;
}

struct Leftover {
  const char* name;
  std::function<void()> leave;
  std::function<bool()> atStart;
};

const Leftover kLeftovers[] = {
    {"the clock",
     [] {
       Time::SetTimeScale(0.25f);
       Time::SetFixedDeltaTime(0.02f);
     },
     [] {
       return Time::timeScale() == 1.0f && Time::fixedDeltaTime() == Time::kDefaultFixedDeltaTime;
     }},
    {"the random generator", [] { Random::InitState(99); },
     [] { return Random::state() == RandomGenerator(Random::kDefaultSeed).state(); }},
    {"the application facts",
     [] {
       AppInfo::SetDataDir("/tmp/elsewhere");
       AppInfo::SetHeadless(false);
       AppInfo::RequestQuit();
     },
     [] {
       return AppInfo::DataDir().empty() && AppInfo::IsHeadless() && !AppInfo::QuitRequested();
     }},
    {"a registered static", [] { g_leftBehind = 7; }, [] { return g_leftBehind == 0; }},
};

TEST(TestWorld, WhatATestLeavesInAStaticDoesNotReachTheNextWorld) {
  for (const Leftover& l : kLeftovers) {
    SCOPED_TRACE(l.name);
    l.leave();
    ASSERT_FALSE(l.atStart()) << "the case must leave something behind";
    {
      TestWorld world;
      EXPECT_TRUE(l.atStart()) << "when a world starts";
      l.leave();
      world.Tick();
    }
    EXPECT_TRUE(l.atStart()) << "when the world has ended";
  }
}

TEST(TestWorld, ItsStaticsAreResetOnlyAfterItsObjectsAreGone) {
  int seenByDestroy = -1, aboveSeenByDestroy = -1;
  {
    TestWorld world;
    g_aboveTheEngine = 3;
    world.ResetAlongWith(&ResetAboveTheEngine);
    EXPECT_EQ(g_aboveTheEngine, 0) << "a reset added to a world runs at once";
    Probe* probe = MakeProbe("Witness");
    probe->onDestroy = [&](Probe&) {
      seenByDestroy = g_leftBehind;
      aboveSeenByDestroy = g_aboveTheEngine;
    };
    g_leftBehind = 5;
    g_aboveTheEngine = 6;
  }
  EXPECT_EQ(seenByDestroy, 5);
  EXPECT_EQ(aboveSeenByDestroy, 6);
  EXPECT_EQ(g_leftBehind, 0);
  EXPECT_EQ(g_aboveTheEngine, 0) << "and again when the world ends";
}

}  // namespace
}  // namespace fw::test
