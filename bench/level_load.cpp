// Speed of level loading: reading and planning a level file of N road pieces. Loading must
// stay linear in the number of pieces, whatever a file holds, so the benchmark runs three sizes
// a decade apart and reports the time per piece and the fitted complexity.

#include <benchmark/benchmark.h>

#include <string>

#include "levelgen/LevelPlan.h"
#include "platform/core/Log.h"

namespace fw::game {
namespace {

std::string RoadLevel(int64_t roads) {
  std::string text = R"({"format": 1, "pieces": [{"type": "start", "id": "start", "x": 0, "y": 0})";
  for (int64_t i = 0; i < roads; ++i) {
    text += R"(, {"type": "road", "id": "r)" + std::to_string(i) + R"(", "length": 5})";
  }
  return text + "]}";
}

void BM_PlanRoadLevel(benchmark::State& state) {
  Log::SetStderr(false);
  const std::string text = RoadLevel(state.range(0));
  for (auto _ : state) {
    LevelPlanResult r = PlanLevelText(text, "bench.json");
    if (!r) state.SkipWithError(r.error.c_str());
    benchmark::DoNotOptimize(r.plan);
  }
  state.SetComplexityN(state.range(0));
  state.counters["pieces"] = static_cast<double>(state.range(0));
  state.counters["bytes"] = static_cast<double>(text.size());
  state.counters["perPiece"] = benchmark::Counter(
      static_cast<double>(state.range(0)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlanRoadLevel)
    ->RangeMultiplier(10)
    ->Range(2000, 200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace fw::game

BENCHMARK_MAIN();
