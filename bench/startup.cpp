// How long the player waits: from the game's start to the first frame of the menu drawn in a
// window (the start-up scene, the menu world built, its shader warm-up on the first visit),
// and from a level's load request in the menu to the level's first drawn frame. Each run is
// the whole game in a window, started afresh on an empty data folder, so every start is a
// first visit; the times are real (wall-clock) time, reported as the median of the runs.
//
// The menu's warm-up must not stall a later frame: after the first menu frame the run draws
// a few seconds more of the menu and reports the median and the slowest of those frames.
//
// It needs a display: run it under xvfb-run (bench/README.md).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/Game.h"
#include "level/LevelScenes.h"
#include "platform/app/Application.h"
#include "platform/core/AppInfo.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// Frames of the menu drawn after its first one, to look for a late stall.
constexpr int kLaterMenuFrames = 120;
// The level the load is measured on: a full-size one.
constexpr int kLevel = 2;

struct Run {
  double toMenuFrame = -1;          // the start to the first drawn menu frame
  double levelLoad = -1;            // the load request to the level's first drawn frame
  std::vector<double> laterFrames;  // the menu's frames after its first, each one's length
};

// One whole game in a window: `withLevel` goes on from the menu to a level. After each frame's
// drawing the scene drawn is looked at: the first "Main" frame, then (when asked) the level.
Run RunGame(bool withLevel, const std::string& dataDir) {
  Run run;
  const Clock::time_point start = Clock::now();
  Clock::time_point lastDraw{}, loadAsked{};
  int menuFrames = 0;
  bool levelAsked = false;
  const std::string levelName = fw::game::LevelSceneName(kLevel);

  fw::GameHooks hooks = fw::game::MakeGameHooks();
  auto gameStart = hooks.start;
  hooks.start = [&](const fw::AppOptions& o) {
    if (gameStart && !gameStart(o)) return false;
    // After the renderer's own drawing in the same phase: the frame has been drawn.
    fw::FrameLoop::Main().Add(fw::FramePhase::Draw, [&] {
      const Clock::time_point now = Clock::now();
      const std::string& scene = fw::SceneManager::GetActiveScene().name();
      if (scene == fw::game::kMenuSceneName && !levelAsked) {
        if (menuFrames == 0) {
          run.toMenuFrame = Seconds(start, now);
        } else if (menuFrames <= kLaterMenuFrames) {
          run.laterFrames.push_back(Seconds(lastDraw, now));
        } else if (withLevel) {
          levelAsked = true;
          loadAsked = Clock::now();
          fw::SceneManager::LoadScene(levelName);
        } else {
          fw::AppInfo::RequestQuit();
        }
        ++menuFrames;
      } else if (levelAsked && scene == levelName) {
        run.levelLoad = Seconds(loadAsked, now);
        fw::AppInfo::RequestQuit();
      }
      lastDraw = now;
    });
    return true;
  };

  std::vector<std::string> args = {"flipwheel", "--windowed", "--size",     "1280x720",
                                   "--seconds", "120",        "--data-dir", dataDir};
  std::vector<char*> argv;
  for (auto& a : args)
    argv.push_back(a.data());
  if (fw::RunApplication(static_cast<int>(argv.size()), argv.data(), hooks) != 0) run = {};
  return run;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

std::string FreshDataDir() {
  static int n = 0;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("flipwheel-bench-startup-" + std::to_string(n++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

bool HaveDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY")) return true;
  state.SkipWithError("no display: run it under xvfb-run");
  return false;
}

// Start-up to the first menu frame drawn in the window, and the menu's later frames.
void StartToFirstMenuFrame(benchmark::State& state) {
  if (!HaveDisplay(state)) return;
  fw::Log::SetStderr(false);
  std::vector<double> later;
  for (auto _ : state) {
    const std::string dir = FreshDataDir();
    const Run run = RunGame(false, dir);
    std::filesystem::remove_all(dir);
    if (run.toMenuFrame < 0 || run.laterFrames.empty()) {
      state.SkipWithError("the menu was never drawn");
      return;
    }
    state.SetIterationTime(run.toMenuFrame);
    later.insert(later.end(), run.laterFrames.begin(), run.laterFrames.end());
  }
  // A warm-up that stalled a later frame would stand out as a slowest frame many times the
  // median one.
  const double median = Median(later), slowest = *std::max_element(later.begin(), later.end());
  state.counters["laterFrameMedian_ms"] = median * 1000.0;
  state.counters["laterFrameSlowest_ms"] = slowest * 1000.0;
  state.counters["slowestOverMedian"] = median > 0 ? slowest / median : 0.0;
}
BENCHMARK(StartToFirstMenuFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A level's load request in the menu to the level's first drawn frame.
void LevelLoadToFirstFrame(benchmark::State& state) {
  if (!HaveDisplay(state)) return;
  fw::Log::SetStderr(false);
  for (auto _ : state) {
    const std::string dir = FreshDataDir();
    const Run run = RunGame(true, dir);
    std::filesystem::remove_all(dir);
    if (run.levelLoad < 0) {
      state.SkipWithError("the level was never drawn");
      return;
    }
    state.SetIterationTime(run.levelLoad);
  }
  state.counters["level"] = kLevel;
}
BENCHMARK(LevelLoadToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
