/*
 * Gives a test the process-wide world and frame loop in their start state, through one reset
 * shared by constructor and destructor; the run methods all advance time through Tick.
 */
#include "platform/core/TestWorld.h"

#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace fw {

TestWorld::TestWorld(std::string sceneName) {
  ResetStatics();
  // Must follow ResetStatics, whose Clear would drop the hook.
  World::HookInto(FrameLoop::Main());
  SceneManager::LoadEmptyScene(std::move(sceneName));
}

TestWorld::~TestWorld() {
  for (auto it = teardown_.rbegin(); it != teardown_.rend(); ++it)
    (*it)();
  ResetStatics();
}

void TestWorld::ResetAlongWith(StaticResets::Reset reset) {
  reset();
  resets_.push_back(reset);
}

void TestWorld::ResetStatics() {
  // The objects go first: their destroy routines may still reach the state reset after them.
  World::Reset();
  FrameLoop::Main().Clear();
  StaticResets::RunAll();
  // Empty during construction, so these run only at the end.
  for (StaticResets::Reset reset : resets_)
    reset();
}

void TestWorld::Tick(double dt) {
  FrameLoop::Main().Tick(dt);
}

void TestWorld::Run(int frames, double dt) {
  for (int i = 0; i < frames; ++i)
    Tick(dt);
}

void TestWorld::RunSeconds(double seconds, double dt) {
  // The 1e-9 absorbs rounding: 30 frames of 1/60 may sum to just under 0.5, which would cost a
  // 31st.
  const double end = Time::unscaledTime() + seconds - 1e-9;
  while (Time::unscaledTime() < end)
    Tick(dt);
}

Scene TestWorld::scene() const {
  return SceneManager::GetActiveScene();
}

}  // namespace fw
