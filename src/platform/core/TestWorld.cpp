/*
 * Resets the shared world, frame loop and clock around a test, hooking the world in only after the
 * loop has been cleared and loading the scene last.
 */
#include "platform/core/TestWorld.h"

#include "platform/core/AppInfo.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace fw {

TestWorld::TestWorld(std::string sceneName) {
  World::Reset();
  FrameLoop::Main().Clear();
  Time::Reset();
  Random::InitState(Random::kDefaultSeed);
  AppInfo::ClearQuitRequest();
  World::HookInto(FrameLoop::Main());
  SceneManager::LoadEmptyScene(std::move(sceneName));
}

TestWorld::~TestWorld() {
  for (auto it = teardown_.rbegin(); it != teardown_.rend(); ++it)
    (*it)();
  World::Reset();
  FrameLoop::Main().Clear();
  Time::Reset();
}

void TestWorld::Tick(double dt) {
  FrameLoop::Main().Tick(dt);
}

void TestWorld::Run(int frames, double dt) {
  for (int i = 0; i < frames; ++i)
    Tick(dt);
}

void TestWorld::RunSeconds(double seconds, double dt) {
  // The small margin absorbs rounding in the summed frame times, which could otherwise cost one
  // extra frame.
  const double end = Time::unscaledTime() + seconds - 1e-9;
  while (Time::unscaledTime() < end)
    Tick(dt);
}

Scene TestWorld::scene() const {
  return SceneManager::GetActiveScene();
}

}  // namespace fw
