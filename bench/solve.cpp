// The solution finder's runner: whole headless runs of a level played inside one process, one
// after another, each from a fresh start (statics reset, level built), as the search plays its
// candidates. How many runs, and how many game seconds, one processor second buys.
//
//   SolveRunLevel1Throttle: level 1 with the throttle held, to its win (a short run: the level
//     load weighs in).
//   SolveRunLevel2FiveSeconds: the first five seconds of level 2 (mostly the load and start).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Presses.h"
#include "Runner.h"
#include "platform/core/Log.h"

namespace fw::solve {
namespace {

void RunPlans(benchmark::State& state, int level, double seconds) {
  Log::SetStderr(false);
  const std::string dir = MakeWorkDir();
  InputRecording start;
  std::string error;
  if (!RecordStart(level, 0, dir, start, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  Runner runner(start, dir);
  Plan plan;
  plan.frames = static_cast<int>(seconds / runner.timing().frameTime);
  plan.presses.push_back({Key::W, runner.timing().shortest, plan.frames});
  for (auto _ : state) {
    const RunResult r = runner.Run(plan);
    benchmark::DoNotOptimize(r.maxX);
  }
  const double gameSeconds = runner.gameSeconds();
  state.counters["runs_per_cpu_s"] =
      benchmark::Counter(static_cast<double>(runner.runs()), benchmark::Counter::kIsRate);
  state.counters["game_s_per_cpu_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["game_s_per_run"] = gameSeconds / static_cast<double>(runner.runs());
  std::filesystem::remove_all(dir);
}

void SolveRunLevel1Throttle(benchmark::State& state) {
  RunPlans(state, 1, 60);
}
BENCHMARK(SolveRunLevel1Throttle)->Unit(benchmark::kMillisecond)->Iterations(10);

void SolveRunLevel2FiveSeconds(benchmark::State& state) {
  RunPlans(state, 2, 5);
}
BENCHMARK(SolveRunLevel2FiveSeconds)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace fw::solve

BENCHMARK_MAIN();
