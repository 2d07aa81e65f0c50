#pragma once
// Runs of the game (this program's play mode) on candidate plans, several at once, each in a
// folder of its own, and what their traces say.

#include <string>
#include <vector>

#include "Presses.h"

namespace fw::solver {

struct RunResult {
  bool won = false;
  bool lost = false;
  int endFrame = 0;       ///< the frame a panel showed, or the last frame
  double winTime = 0;     ///< game seconds to the win panel
  float maxX = 0;         ///< furthest the car got while the level was on
  int progressFrame = 0;  ///< the last frame the car got further than ever before
};

class Runner {
 public:
  /// `self` is this program; `recorded` the recording of a --record start of the level.
  Runner(std::string self, InputRecording recorded, int jobs, std::string workDir);

  /// Plays every plan (up to `jobs` at a time) and reads their traces.
  std::vector<RunResult> Run(const std::vector<Plan>& plans);

  const InputRecording& recorded() const { return recorded_; }
  int jobs() const { return jobs_; }

 private:
  std::string self_;
  InputRecording recorded_;
  int jobs_;
  std::string workDir_;
};

/// Records the start of a level with the game's --record (a few frames, no input): the header
/// and initial state every plan of that level is recorded with.
bool RecordStart(const std::string& self, int level, int car, const std::string& workDir,
                 InputRecording& out, std::string& error);

/// Reads a trace file.
RunResult ReadTrace(const std::string& path);

}  // namespace fw::solver
