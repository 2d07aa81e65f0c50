#pragma once
// What --profile adds to the run report besides the frame phases: wall-clock figures of the
// run as a player sees it. Measured with the steady clock, outside the simulation (nothing of
// the game reads them).
//
//   startSeconds    launch (the program's static start-up) to the end of the first frame
//                   shown: the swap in a window, the first frame's end headless
//   loadSeconds     the last scene load: from its request to the end of the first frame
//                   that shows the new scene
//   realSeconds     wall time of the frame loop
//   peakResidentMB  the process's peak resident memory

#include <optional>

namespace fw {

class ResultJson;

class RunProfile {
 public:
  /// Starts listening to scene loads.
  void Attach();
  void Detach();

  void FrameStarting();
  /// After the frame's tick, and its swap when there is a window.
  void FrameShown();
  void LoopEnded();

  void AddTo(ResultJson& result) const;

  /// Seconds since the program started.
  static double SinceLaunch();
  /// Peak resident memory of this process in MB (0 where the system cannot tell).
  static double PeakResidentMB();

 private:
  std::optional<double> firstFrame_;
  std::optional<double> loopStart_;
  std::optional<double> loopEnd_;
  std::optional<double> loadSeconds_;
  std::optional<double> requested_;
  bool inFrame_ = false;
  // A load has happened; frames to end before the new scene has been shown (1 or 2).
  int framesToShow_ = 0;
};

}  // namespace fw
