#include "Runs.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace fw::solver {
namespace {

std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

}  // namespace

Runner::Runner(std::string self, InputRecording recorded, int jobs, std::string workDir)
    : self_(std::move(self)),
      recorded_(std::move(recorded)),
      jobs_(jobs),
      workDir_(std::move(workDir)) {}

std::vector<RunResult> Runner::Run(const std::vector<Plan>& plans) {
  std::vector<RunResult> results(plans.size());
  for (size_t first = 0; first < plans.size(); first += static_cast<size_t>(jobs_)) {
    const size_t last = std::min(plans.size(), first + static_cast<size_t>(jobs_));
    std::vector<std::FILE*> running;
    for (size_t i = first; i < last; ++i) {
      const std::string slot = fmt::format("{}/slot{}", workDir_, i - first);
      std::filesystem::create_directories(slot + "/data");
      std::string error;
      if (!ToRecording(plans[i], recorded_).SaveToFile(slot + "/plan.replay", &error)) {
        std::fprintf(stderr, "levelsolver: %s\n", error.c_str());
      }
      std::filesystem::remove(slot + "/trace");
      // Each run has a data folder of its own: the game takes one folder per running game.
      const std::string command = fmt::format(
          "{} play --headless --data-dir {} --replay {} --trace {} --stop-when-over "
          ">/dev/null 2>&1",
          Quoted(self_), Quoted(slot + "/data"), Quoted(slot + "/plan.replay"),
          Quoted(slot + "/trace"));
      running.push_back(popen(command.c_str(), "r"));
    }
    for (size_t i = first; i < last; ++i) {
      if (std::FILE* run = running[i - first]) pclose(run);
      results[i] = ReadTrace(fmt::format("{}/slot{}/trace", workDir_, i - first));
    }
  }
  return results;
}

bool RecordStart(const std::string& self, int level, int car, const std::string& workDir,
                 InputRecording& out, std::string& error) {
  std::filesystem::create_directories(workDir + "/start/data");
  const std::string file = workDir + "/start/start.replay";
  const std::string command = fmt::format(
      "{} play --headless --data-dir {} --level {} --car {} --frames 2 --record {} >/dev/null "
      "2>&1",
      Quoted(self), Quoted(workDir + "/start/data"), level, car, Quoted(file));
  if (std::system(command.c_str()) != 0) {
    error = "the game did not start level " + std::to_string(level);
    return false;
  }
  auto loaded = InputRecording::LoadFromFile(file, &error);
  if (!loaded) return false;
  out = std::move(*loaded);
  return true;
}

RunResult ReadTrace(const std::string& path) {
  RunResult r;
  std::ifstream in(path);
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    long long frame = 0;
    double time = 0;
    float x = 0, y = 0, pitch = 0, speed = 0, scale = 0;
    int grounded = 0;
    char state = 'p';
    if (!(fields >> frame >> time >> x >> y >> pitch >> speed >> grounded >> scale >> state)) {
      continue;
    }
    r.endFrame = static_cast<int>(frame);
    if (state == 'w' || state == 'l') {
      r.won = state == 'w';
      r.lost = state == 'l';
      r.winTime = time;
      break;
    }
    if (first || x > r.maxX + 0.5f) {
      r.maxX = x;
      r.progressFrame = static_cast<int>(frame);
      first = false;
    }
  }
  return r;
}

}  // namespace fw::solver
