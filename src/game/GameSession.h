#pragma once
// One run of the game as the command line shapes it: which level and car, the test-run mode,
// when to stop (--until), recording and replaying the run, and the run report's game fields.
//
// A recording holds everything that decides a run: the level, the car, the modes, the frame
// time, the physics step, the random seed, the profile values the run starts from, and every
// frame's device state, so `--replay FILE` alone reproduces it. A replay never touches the
// player's profile: it runs on the recorded values in memory.
//
// A recording is of one level unless it was made with --from-start: then it has no "level"
// entry and says "start startup", and its replay starts in the start-up scene as the game
// does, through the menu and whatever levels the player opened.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/Application.h"

namespace fw {
class InputRecording;
}

namespace fw::game {

struct SessionOptions {
  int level = 0;  ///< build number to start at (0: the default start)
  int car = -1;   ///< test-drive car index (-1: the player's own)
  bool autodrive = false;
  /// Record from the start-up scene on, as the game starts (the menu, then every level the
  /// player opens), not one level.
  bool fromStart = false;
  std::string until;   ///< "win", "lose" or empty
  std::string record;  ///< file to record the run into
  std::string replay;  ///< file to replay
  std::optional<int64_t> seed;
};

class GameSession {
 public:
  /// Adds --level, --car, --autodrive, --until, --record, --from-start, --replay and --seed.
  void AddOptions(CommandLine& commandLine);
  /// Replays a recording held in memory, as --replay would replay it from a file (the runs of
  /// the solution finder): it is checked as a file is, and --replay is then refused.
  void UseReplay(std::shared_ptr<const InputRecording> recording);
  /// After the profile is open: reads the replay (and applies its profile), or makes sure the
  /// recording can be written. Returns an exit status when the run cannot go on: 1 for a
  /// recording that cannot be read or played (its header or a frame out of range: the message
  /// names the file, the line and the range) or a file that cannot be recorded into.
  std::optional<int> Prepare(const AppOptions& app);
  /// Seeds the run, registers the scenes and loads the first one; false when it cannot, or
  /// when the level the run was told to play does not load whole.
  bool Start();
  /// After every frame: the end of a replay.
  void AfterFrame();
  /// The length of the next frame while a replay runs.
  std::optional<double> NextFrameTime() const;
  void AddResult(ResultJson& result) const;
  /// Saves the recording; called as the application shuts down. False when it could not be
  /// saved (the run then exits 1).
  bool Finish();

  const SessionOptions& options() const { return options_; }
  /// The run replays a recording (--replay, or one given by UseReplay).
  bool Replaying() const { return given_ || !options_.replay.empty(); }
  /// "win", "lose" or "none".
  std::string Outcome() const;

 private:
  SessionOptions options_;
  AppOptions app_;
  std::shared_ptr<InputRecording> recording_;     ///< what --record writes
  std::shared_ptr<const InputRecording> replay_;  ///< what --replay plays
  std::shared_ptr<const InputRecording> given_;   ///< what UseReplay gave
  uint64_t seed_ = 1;
  std::optional<float> physicsStep_;  ///< the replay's, checked
  void TrackOutcome();
  std::string outcome_ = "none";
  /// The car's destruction began at some point of the run (any attempt).
  bool carDestroyed_ = false;
  bool reachedUntil_ = false;
};

}  // namespace fw::game
