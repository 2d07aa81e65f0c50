// Waiting routines: when they resume, and when they end.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Probe.h"
#include "platform/core/TestWorld.h"
#include "platform/core/Time.h"

namespace fw::test {
namespace {

// Counts coroutine frames alive: a routine's locals are destroyed exactly when it ends.
int g_guards = 0;
struct Guard {
  Guard() { ++g_guards; }
  ~Guard() { --g_guards; }
  // A copy would skip the increment but still run the decrement, so the count would drift below
  // the number of live frames.
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
};

class Runner : public Behaviour {
 public:
  int count = 0;
  int64_t resumedFrame = -1;
  bool flag = false;
  bool reachedEnd = false;
  std::vector<std::string> steps;

  Routine Forever() {
    // The loop never leaves this scope, so only destroying the suspended frame brings the count
    // back down.
    Guard guard;
    for (;;) {
      co_await NextFrame{};
      ++count;
    }
  }
  Routine Seconds(float s) {
    co_await WaitForSeconds{s};
    resumedFrame = Time::frameCount();
  }
  Routine Realtime(float s) {
    co_await WaitForSecondsRealtime{s};
    resumedFrame = Time::frameCount();
  }
  Routine OneFrame() {
    co_await NextFrame{};
    resumedFrame = Time::frameCount();
  }
  Routine Until() {
    co_await WaitUntil{[this] { return flag; }};
    resumedFrame = Time::frameCount();
  }
  Routine PhysicsSteps() {
    for (;;) {
      co_await NextPhysicsStep{};
      Note(Time::inFixedStep() ? "resumed in step" : "resumed outside a step");
    }
  }
  Routine Inner() {
    Guard guard;
    steps.push_back("inner begins");
    co_await NextFrame{};
    co_await NextFrame{};
    steps.push_back("inner ends");
  }
  Routine Outer() {
    Guard guard;
    steps.push_back("outer begins");
    // Outer stays suspended here through both of Inner's waits and goes on in the same frame in
    // which Inner ends.
    co_await Inner();
    steps.push_back("outer goes on");
    co_await NextFrame{};
    steps.push_back("outer ends");
  }
  Routine ZeroWaits() {
    for (;;) {
      co_await WaitForSeconds{0.0f};
      ++count;
    }
  }
  Routine Throws() {
    co_await NextFrame{};
    // Declared after the wait, so it counts only from the resume until the throw unwinds the body.
    Guard guard;
    flag = true;
    throw std::runtime_error("broken routine");
  }
  Routine BeforeFirstWait() {
    flag = true;
    co_await NextFrame{};
  }
  Routine DeactivatesItself() {
    co_await NextFrame{};
    // The routine is running here, and a coroutine may be destroyed only while it is suspended, so
    // its end has to wait for the next co_await.
    gameObject()->SetActive(false);
    flag = true;  // runs on to the next wait
    co_await NextFrame{};
    reachedEnd = true;
  }
};

Runner* MakeRunner() {
  return GameObject::Create("Runner")->AddComponent<Runner>();
}

TEST(Routine, EndsWithItsObjectNotWithItsBehaviour) {
  struct Case {
    const char* name;
    std::function<void(Runner&, RoutineHandle)> action;
    bool keepsRunning;
  };
  const Case cases[] = {
      {"left alone", [](Runner&, RoutineHandle) {}, true},
      {"behaviour disabled", [](Runner& r, RoutineHandle) { r.SetEnabled(false); }, true},
      {"object deactivated", [](Runner& r, RoutineHandle) { r.gameObject()->SetActive(false); },
       false},
      {"parent deactivated",
       [](Runner& r, RoutineHandle) { r.transform()->parent()->gameObject()->SetActive(false); },
       false},
      {"object destroyed", [](Runner& r, RoutineHandle) { Destroy(r.gameObject()); }, false},
      {"behaviour destroyed", [](Runner& r, RoutineHandle) { Destroy(&r); }, false},
      {"stopped by handle", [](Runner& r, RoutineHandle h) { r.StopRoutine(h); }, false},
      {"all stopped", [](Runner& r, RoutineHandle) { r.StopAllRoutines(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      TestWorld world;
      GameObject* parent = GameObject::Create("Parent");
      Runner* runner = MakeRunner();
      runner->transform()->SetParent(parent->transform());
      // Turns false once the runner is destroyed. The raw pointer may not be used after that, so
      // the later checks through it depend on this.
      Ref<Runner> ref = runner;
      RoutineHandle h = runner->StartRoutine(runner->Forever());
      world.Run(3);
      ASSERT_EQ(runner->count, 3);
      c.action(*runner, h);
      world.Run(3);
      if (ref) {
        // Coming back does not revive an ended routine.
        runner->SetEnabled(true);
        runner->gameObject()->SetActive(true);
        parent->SetActive(true);
        world.Run(2);
        // 3 frames before the action, 3 after it and 2 after everything is switched back on make
        // 8; a routine that ended stays at the 3 it had.
        EXPECT_EQ(runner->count, c.keepsRunning ? 8 : 3);
        EXPECT_EQ(runner->IsRoutineRunning(h), c.keepsRunning);
      }
      // Outside the check on ref, so the cases that destroy the runner must also have freed the
      // frame.
      EXPECT_EQ(g_guards, c.keepsRunning ? 1 : 0);
    }
    // The world is gone by now, and with it even a routine that was still running; a leftover
    // would spoil the next case's count.
    EXPECT_EQ(g_guards, 0);
  }
}

// A wait ends in the first frame where its clock has moved on by the seconds asked for. At scale
// 0.05 a frame adds 0.05/60 s of game time, so 0.1 s takes 120 frames, while 0.1 s of real time
// takes 6.
TEST(Routine, WaitsInGameTimeOrRealTime) {
  struct Case {
    const char* name;
    float timeScale;
    Routine (Runner::*routine)(float);
    float seconds;
    int64_t expectedFrame;  // -1: never within the run
  };
  // Frames of 1/60 s; the routine starts before the first frame.
  const Case cases[] = {
      {"game seconds at normal speed", 1.0f, &Runner::Seconds, 0.1f, 6},
      {"game seconds in the destroyed-car slow motion", 0.05f, &Runner::Seconds, 0.1f, 120},
      {"game seconds while paused", 0.0f, &Runner::Seconds, 0.1f, -1},
      {"real seconds at normal speed", 1.0f, &Runner::Realtime, 0.1f, 6},
      {"real seconds in slow motion", 0.05f, &Runner::Realtime, 0.1f, 6},
      {"real seconds while paused", 0.0f, &Runner::Realtime, 1.5f, 90},
      {"zero seconds: the first frame", 1.0f, &Runner::Seconds, 0.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    Time::SetTimeScale(c.timeScale);
    Runner* runner = MakeRunner();
    runner->StartRoutine((runner->*c.routine)(c.seconds));
    // 240 frames are twice the longest wait expected to end, so a resumedFrame still at -1 means
    // the wait did not merely run late.
    world.Run(240);
    EXPECT_EQ(runner->resumedFrame, c.expectedFrame);
  }
}

TEST(Routine, NextFrameAndWaitUntilResumeAfterTheFrameRoutines) {
  TestWorld world;
  Runner* frame = MakeRunner();
  frame->StartRoutine(frame->OneFrame());
  Runner* until = MakeRunner();
  until->StartRoutine(until->Until());
  // The condition turns true during the frame routines of frame 3: it is seen in that frame.
  Probe* probe = MakeProbe("P");
  // Set during the update of frame 3 and seen in frame 3, so the condition is tested after the
  // updates; tested before them, it would resume in frame 4.
  probe->onUpdate = [until](Probe&) {
    if (Time::frameCount() == 3) until->flag = true;
  };
  world.Run(5);
  EXPECT_EQ(frame->resumedFrame, 1);
  EXPECT_EQ(until->resumedFrame, 3);
}

TEST(Routine, NextPhysicsStepResumesAfterEachStepsCallbacks) {
  for (float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    TestWorld world;
    Time::SetTimeScale(scale);
    world.loop().Add(FramePhase::PhysicsCallbacks, [] { Note("callbacks"); });
    MakeProbe("A");
    Runner* runner = MakeRunner();
    runner->StartRoutine(runner->PhysicsSteps());
    // Creating the probe has already written entries; only those of the tick are compared.
    Journal().clear();
    world.Tick(0.02);  // two steps
    // A wait begun while resuming in the first step is met by the second step of the same frame,
    // not by the next frame.
    const std::vector<std::string> twoSteps = {"A:start",         "A:physics", "callbacks",
                                               "resumed in step", "A:physics", "callbacks",
                                               "resumed in step", "A:update",  "A:late"};
    // At scale 0 the tick adds no game time, so no step runs and the routine stays suspended,
    // while update and late still run.
    const std::vector<std::string> noStep = {"A:start", "A:update", "A:late"};
    EXPECT_EQ(Journal(), scale > 0 ? twoSteps : noStep);
  }
}

TEST(Routine, RunsAtOnceToItsFirstWaitAndNestsOtherRoutines) {
  TestWorld world;
  Runner* runner = MakeRunner();
  RoutineHandle h = runner->StartRoutine(runner->Outer());
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"outer begins", "inner begins"}));
  // Both frames are alive before any tick: starting Outer ran straight on into Inner, up to its
  // first wait.
  EXPECT_EQ(g_guards, 2);
  world.Run(2);
  EXPECT_EQ(runner->steps.back(), "outer goes on");
  EXPECT_EQ(g_guards, 1);  // the inner routine is over
  world.Tick();
  EXPECT_EQ(runner->steps.back(), "outer ends");
  EXPECT_EQ(g_guards, 0);
  EXPECT_FALSE(runner->IsRoutineRunning(h));

  // Stopping the outer routine while the inner one waits ends both.
  runner->steps.clear();
  h = runner->StartRoutine(runner->Outer());
  world.Tick();
  runner->StopRoutine(h);
  // Checked before another tick: both frames are destroyed within the call to StopRoutine.
  EXPECT_EQ(g_guards, 0);
  world.Run(3);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"outer begins", "inner begins"}));
}

// A zero wait is already over when it begins, so a routine examined again in the same pass would
// never let the frame end.
TEST(Routine, AWaitBegunWhileResumingIsLookedAtNextFrame) {
  TestWorld world;
  Runner* runner = MakeRunner();
  runner->StartRoutine(runner->ZeroWaits());
  world.Run(3);
  EXPECT_EQ(runner->count, 3);  // once a frame, not forever within one
}

TEST(Routine, AnExceptionEndsTheRoutineAndNothingElse) {
  TestWorld world;
  Runner* runner = MakeRunner();
  RoutineHandle h = runner->StartRoutine(runner->Throws());
  RoutineHandle other = runner->StartRoutine(runner->Forever());
  world.Run(2);
  EXPECT_TRUE(runner->flag);
  EXPECT_FALSE(runner->IsRoutineRunning(h));
  EXPECT_TRUE(runner->IsRoutineRunning(other));
  EXPECT_EQ(g_guards, 1);  // only the one in Forever
}

TEST(Routine, DoesNotStartOnAnInactiveObject) {
  TestWorld world;
  Runner* runner = MakeRunner();
  runner->gameObject()->SetActive(false);
  // Calling the coroutine only creates it. The flag staying false shows that a refused start does
  // not run the body even to its first wait.
  RoutineHandle h = runner->StartRoutine(runner->BeforeFirstWait());
  EXPECT_FALSE(h);
  EXPECT_FALSE(runner->flag);
  runner->gameObject()->SetActive(true);
  h = runner->StartRoutine(runner->BeforeFirstWait());
  EXPECT_TRUE(h);
  EXPECT_TRUE(runner->flag);
}

TEST(Routine, ThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
  TestWorld world;
  Runner* runner = MakeRunner();
  runner->StartRoutine(runner->DeactivatesItself());
  world.Run(4);
  EXPECT_TRUE(runner->flag);
  EXPECT_FALSE(runner->reachedEnd);
  EXPECT_FALSE(runner->gameObject()->activeSelf());
}

}  // namespace
}  // namespace fw::test
