// One minute of game time of level 1 in the test run (full throttle, restarts after each
// win), headless, through the whole game: how many game seconds one processor second buys,
// and what share of it the physics takes.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/app/Application.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Time.h"

namespace {

void LevelOneMinuteAutodrive(benchmark::State& state) {
  const std::string dataDir = "/tmp/flipwheel-bench-level-drive";
  std::vector<std::string> args = {"flipwheel",   "--headless", "--level", "1",
                                   "--autodrive", "--seconds",  "60",      "--profile",
                                   "--data-dir",  dataDir};
  std::vector<char*> argv;
  for (auto& a : args)
    argv.push_back(a.data());
  double gameSeconds = 0.0, cpuSeconds = 0.0, physics = 0.0, world = 0.0;
  for (auto _ : state) {
    int status =
        fw::RunApplication(static_cast<int>(argv.size()), argv.data(), fw::game::MakeGameHooks());
    if (status != 0) state.SkipWithError("the run failed");
    gameSeconds += fw::Time::time();
    const fw::FrameLoop& loop = fw::FrameLoop::Main();
    cpuSeconds += loop.totalSeconds();
    physics += loop.physicsSeconds();
    world += loop.phaseSeconds(fw::FramePhase::PhysicsWorld);
  }
  state.counters["game_s_per_cpu_s"] = gameSeconds / cpuSeconds;
  state.counters["physics_share"] = physics / cpuSeconds;
  state.counters["bullet_step_share"] = world / cpuSeconds;
}
BENCHMARK(LevelOneMinuteAutodrive)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
