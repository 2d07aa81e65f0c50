#pragma once
// Game clock. Game time and frame time follow the time scale; real time does not. While the
// physics phase runs, deltaTime() is the physics step, so code shared between the frame and
// the physics step reads the right step either way.
//
// The clock is advanced by FrameLoop only; game code reads it and may change the time scale
// and the physics step.

#include <cstdint>

namespace fw {

class Time {
 public:
  /// Scaled seconds since start (the "game time").
  static double time();
  /// Scaled length of this frame, or the physics step inside the physics phase.
  static float deltaTime();
  /// Real length of this frame after the cap.
  static float unscaledDeltaTime();
  /// Real seconds accumulated frame by frame (in headless runs: frames × frame time).
  static double unscaledTime();
  /// Real seconds since start; same clock as unscaledTime, kept for readability at call sites.
  static double realtimeSinceStartup();
  /// Scaled time at the start of the current physics step.
  static double fixedTime();
  /// The physics step length (0.01 s unless the game changes it).
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float timeScale();
  static void SetTimeScale(float scale);
  /// Frames begun since start (the first frame is 1).
  static int64_t frameCount();
  /// Physics steps run since start.
  static int64_t fixedStepCount();
  /// True while the physics phase runs.
  static bool inFixedStep();
  /// A frame longer than this counts as this long (so a stall does not explode the physics).
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
  static constexpr float kDefaultFixedDeltaTime = 0.01f;

  /// Back to the state at start; for tests and for a fresh run.
  static void Reset();

 private:
  friend class FrameLoop;
  struct State {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = kDefaultFixedDeltaTime;
    float timeScale = 1.0f;
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;
    bool inFixedStep = false;
  };
  static State& S();
};

}  // namespace fw
