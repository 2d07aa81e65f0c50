#pragma once
// Runs of the whole game inside this process, one after another: each plays a recording held
// in memory exactly as `flipwheel --headless --replay FILE` plays the same recording from a
// file, and gives back how it ended. The solution finder plays thousands of candidate inputs
// this way without starting a process for each.
//
// Before each run every static the engine and the game keep goes back to its start value
// (StaticResets and ResetGameStatics), so a run starts as a fresh process does and its state
// hash is the one the game binary reports for the same recording. Runs cannot overlap: the
// game lives in statics, one run at a time per process.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw {
class InputRecording;
}

namespace fw::game {

struct HeadlessRun {
  /// What the run replays (none: the run plays as its args say, as the game binary does).
  std::shared_ptr<const InputRecording> recording;
  /// The data folder of the run (its log and lock; a replay never writes the profile).
  std::string dataDir;
  /// "win" or "lose" ends the run when that panel shows, as --until does; empty plays the
  /// recording to its end.
  std::string until;
  /// More of the game's command line (--level N --record FILE for a run that records rather
  /// than replays).
  std::vector<std::string> args;
  /// Called after every frame; returning false ends the run after that frame (a search ends
  /// a run that lost).
  std::function<bool()> afterFrame;
};

struct HeadlessRunResult {
  int status = -1;               ///< the exit status the game binary would have given
  std::string outcome = "none";  ///< "win", "lose" or "none", as the run report says
  std::string stateHash;         ///< the run report's stateHash
  int64_t frames = 0;            ///< frames run
  double gameTime = 0.0;         ///< game seconds at the end
};

/// Plays one run to its end (the recording's, `until`'s, or one the hooks ask for).
HeadlessRunResult RunHeadless(const HeadlessRun& run);

}  // namespace fw::game
