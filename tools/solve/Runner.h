#pragma once
// Runs of one level on candidate plans, inside this process (game/HeadlessRun), and what the
// car did in each: whether it won, how far it got and when it stopped getting further.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Presses.h"
#include "platform/math/Vector2.h"

namespace fw::solve {

struct RunResult {
  bool won = false;
  bool lost = false;
  bool stalled = false;   ///< ended early: the car got no further for a long while
  int endFrame = 0;       ///< the frame the run was won or lost on, or its last
  double winTime = 0;     ///< game seconds to the win panel
  float maxX = 0;         ///< furthest the car got while the level was on
  int progressFrame = 0;  ///< the last frame the car got further than ever before
  std::string stateHash;  ///< as the run report gives it
};

/// The car in one frame of a run (what `solve try` prints of its flights).
struct FrameState {
  int frame = 0;
  double time = 0;
  float x = 0, y = 0, pitch = 0, speed = 0;
  bool grounded = false;
  char state = 'p';  ///< p playing, w won, l lost
};

class Runner {
 public:
  /// `start` is a recording of the level's start (RecordStart); runs keep their log and lock in
  /// `dataDir`.
  Runner(InputRecording start, std::string dataDir);

  /// A run ends at the win, at the loss, at the end of the plan, or once the car has got no
  /// further for `stallSeconds` of game time (0: never).
  void SetStallSeconds(double seconds) { stallSeconds_ = seconds; }
  /// The level's track, read from its file (the level the start recording names): the car
  /// counts as getting further only while it is not below the deck (a car that has fallen
  /// off and rolls on underneath gets nowhere). False when the file cannot be planned.
  bool ReadTrack();
  /// False plays every run as the game binary plays it: to the win or the recording's end,
  /// whatever happens before (the stall and the loss end no run).
  void SetEndEarly(bool on) { endEarly_ = on; }

  RunResult Run(const Plan& plan, const std::function<void(const FrameState&)>& trace = {});
  /// A recording as it stands (made by hand, say).
  RunResult Run(const InputRecording& recording,
                const std::function<void(const FrameState&)>& trace = {});
  std::vector<RunResult> Run(const std::vector<Plan>& plans);

  const InputRecording& start() const { return start_; }
  const Timing& timing() const { return timing_; }
  /// Where the finish line is (x), once a run has seen it; 0 before.
  float finishX() const { return finishX_; }
  int64_t runs() const { return runs_; }
  int64_t framesRun() const { return frames_; }
  /// Game seconds of every run so far (slow motion runs them slower than their frames).
  double gameSeconds() const { return gameSeconds_; }

 private:
  InputRecording start_;
  std::string dataDir_;
  Timing timing_;
  double stallSeconds_ = 0;
  std::vector<std::vector<Vector2>> track_;
  bool endEarly_ = true;
  float finishX_ = 0;
  /// Where the car is on course: over the deck or over a break in it, not below it.
  bool OnCourse(float x, float y) const;
  int64_t runs_ = 0;
  int64_t frames_ = 0;
  double gameSeconds_ = 0;
};

/// Records the start of a level with the game's --record (a few frames, no input) in this
/// process: the headers and initial state every plan of that level is recorded with.
bool RecordStart(int level, int car, const std::string& dataDir, InputRecording& out,
                 std::string& error);

/// A new empty folder under the system's temporary folder (removed by the caller).
std::string MakeWorkDir();

}  // namespace fw::solve
