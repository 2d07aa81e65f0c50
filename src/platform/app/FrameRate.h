#pragma once
// The frame rate the window aims for: a target (frames per second, -1 for as fast as the
// display lets it) and the vertical-sync count (0: swap at once, 1: wait for every refresh,
// 2: every second one). The game sets them; the main loop applies them after each swap. Runs
// without a window, and screenshot runs that want every frame as fast as it comes, ignore them.

namespace fw::FrameRate {

constexpr int kNoTarget = -1;

void SetTargetFrameRate(int framesPerSecond);
int targetFrameRate();
void SetVSyncCount(int count);
int vSyncCount();
/// Back to the start values (no target, vertical sync on).
void Reset();

/// How long the main loop waits after a frame that took `frameSeconds`, so that frames come
/// no faster than the target (0 with vertical sync on or no target).
double WaitAfterFrame(double frameSeconds);

}  // namespace fw::FrameRate
