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

double PhaseSum(std::initializer_list<fw::FramePhase> phases) {
  double total = 0.0;
  for (fw::FramePhase p : phases) total += fw::FrameLoop::Main().phaseSeconds(p);
  return total;
}

void LevelOneMinuteAutodrive(benchmark::State& state) {
  const std::string dataDir = "/tmp/flipwheel-bench-level-drive";
  std::vector<std::string> args = {"flipwheel", "--headless", "--level", "1", "--autodrive",
                                   "--seconds", "60", "--profile", "--data-dir", dataDir};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  double gameSeconds = 0.0, cpuSeconds = 0.0, physics = 0.0, world = 0.0;
  for (auto _ : state) {
    int status = fw::RunApplication(static_cast<int>(argv.size()), argv.data(),
                                    fw::game::MakeGameHooks());
    if (status != 0) state.SkipWithError("the run failed");
    gameSeconds += fw::Time::time();
    double all = 0.0;
    for (int p = 0; p < static_cast<int>(fw::FramePhase::Count); ++p) {
      all += fw::FrameLoop::Main().phaseSeconds(static_cast<fw::FramePhase>(p));
    }
    cpuSeconds += all;
    physics += PhaseSum({fw::FramePhase::PhysicsBehaviours, fw::FramePhase::PhysicsWorld,
                         fw::FramePhase::PhysicsCallbacks, fw::FramePhase::PhysicsWaits});
    world += PhaseSum({fw::FramePhase::PhysicsWorld});
  }
  state.counters["game_s_per_cpu_s"] = gameSeconds / cpuSeconds;
  state.counters["physics_share"] = physics / cpuSeconds;
  state.counters["bullet_step_share"] = world / cpuSeconds;
}
BENCHMARK(LevelOneMinuteAutodrive)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
