#include "platform/core/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/core/Time.h"

namespace fw {

FrameLoop& FrameLoop::Main() {
  static FrameLoop loop;
  return loop;
}

int FrameLoop::Add(FramePhase phase, Hook hook) {
  int handle = nextHandle_++;
  hooks_[static_cast<size_t>(phase)].push_back({handle, std::move(hook)});
  return handle;
}

void FrameLoop::Remove(int handle) {
  for (auto& list : hooks_) {
    std::erase_if(list, [handle](const Entry& e) { return e.handle == handle; });
  }
}

void FrameLoop::Clear() {
  for (auto& list : hooks_) list.clear();
  accumulator_ = 0.0;
}

namespace {
double ProcessorSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
}  // namespace

void FrameLoop::Run(FramePhase phase) {
  auto& list = hooks_[static_cast<size_t>(phase)];
  const double start = profiling_ ? ProcessorSeconds() : 0.0;
  // Index loop: a hook may add hooks (they run from the next pass of the phase).
  size_t count = list.size();
  for (size_t i = 0; i < count && i < list.size(); ++i) {
    Hook hook = list[i].hook;
    hook();
  }
  if (profiling_) phaseSeconds_[static_cast<size_t>(phase)] += ProcessorSeconds() - start;
}

void FrameLoop::Tick(double realDeltaSeconds) {
  // A long frame (a slow machine, a stall) runs as several shorter logical frames, drawn once:
  // frame routines, waits and the values they hand to the physics step stay as fresh as at a
  // good frame rate, so the game plays the same at 10 frames a second as at 60.
  const double real = std::clamp(realDeltaSeconds, 0.0, double{Time::kMaximumDeltaTime});
  // The tolerance keeps a frame of exactly n logical frames (the float cap is one) at n.
  const int parts = std::max(1, static_cast<int>(std::ceil(real / kMaxLogicalFrame - 1e-4)));
  const double part = real / parts;
  stepsLastFrame_ = 0;
  for (int i = 0; i < parts; ++i) RunFrame(part, i == parts - 1);
}

void FrameLoop::RunFrame(double realSeconds, bool draw) {
  Time::State& t = Time::S();
  float real = static_cast<float>(realSeconds);
  t.unscaledDeltaTime = real;
  t.deltaTime = real * t.timeScale;
  t.unscaledTime += real;
  t.time += t.deltaTime;
  t.frameCount += 1;

  Run(FramePhase::StartPending);
  Run(FramePhase::PollInput);

  // The physics clock runs in scaled time; a step runs whenever it holds a whole step. The
  // tolerance keeps frames of 1/60 s and steps of 0.01 s from losing a step to rounding.
  accumulator_ += double{t.deltaTime};
  while (accumulator_ + 1e-9 >= double{t.fixedDeltaTime}) {
    float step = t.fixedDeltaTime;
    t.inFixedStep = true;
    Run(FramePhase::PhysicsBehaviours);
    Run(FramePhase::PhysicsWorld);
    Run(FramePhase::PhysicsCallbacks);
    Run(FramePhase::PhysicsWaits);
    t.inFixedStep = false;
    accumulator_ -= double{step};
    t.fixedTime += double{step};
    t.fixedStepCount += 1;
    stepsLastFrame_ += 1;
  }
  accumulator_ = std::max(accumulator_, 0.0);

  Run(FramePhase::Update);
  Run(FramePhase::Waits);
  Run(FramePhase::Animation);
  Run(FramePhase::LateUpdate);
  Run(FramePhase::DestroyPending);
  if (draw) Run(FramePhase::Draw);
  Run(FramePhase::SceneLoad);
}

}  // namespace fw
