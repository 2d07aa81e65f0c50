/*
 * Applies the chosen frame-rate caps through delayed routines. The component disables itself on
 * creation; after it is enabled, its first Update starts one routine per chosen cap, and isActive
 * holds back later updates until it is disabled again.
 */
#include "settings/FpsLock.h"

#include "platform/app/FrameRate.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "settings/FPSCounter.h"

namespace fw::game {

void FpsLock::OnCreate() {
  SetEnabled(false);
}

// Each enabling applies its caps once.
void FpsLock::OnDisable() {
  isActive = false;
}

void FpsLock::Update() {
  if (isActive) return;
  isActive = true;
  if (fifteen) StartRoutine(Cap(15, 1, false));
  if (thirty) StartRoutine(Cap(30, 1, true));
  if (sixty) StartRoutine(Cap(60, 0, true));
  if (one_hundred_twenty) StartRoutine(Cap(120, 1, true));
  if (one_hundred_sixty_five) StartRoutine(Cap(165, 1, false));
}

// The pause puts the change one second after the enabling. A vSyncCount of 0 turns the wait for
// the display off, leaving the target rate to set the pace. Only the 165 cap raises
// changeFPS_limit.
Routine FpsLock::Cap(int framesPerSecond, int vSyncCount, bool log) {
  co_await WaitForSeconds{1.0f};
  FrameRate::SetTargetFrameRate(framesPerSecond);
  FrameRate::SetVSyncCount(vSyncCount);
  if (log) Log::Info("FPS limit set to {}", framesPerSecond);
  if (framesPerSecond == 165) changeFPS_limit = true;
}

Routine FpsLock::FPS_limit() {
  changeFPS_limit = false;
  co_await WaitForSeconds{3.0f};
  // Read after the wait, so the counter has had time for fresh counts. A reading of 75 picks the
  // 60 cap; no counter reads as 0 and picks 30.
  const int fps = counterFps ? counterFps->FramesPerSec() : 0;
  if (fps < 40)
    StartRoutine(Cap(30, 1, true));
  else if (fps < 90)
    StartRoutine(Cap(60, 0, true));
  else if (fps < 140)
    StartRoutine(Cap(120, 1, true));
  else
    Log::Info("FPS limit set to 165");
}

void FpsLock::Reflect(TypeBuilder<FpsLock>& t) {
  t.Field("fifteen", &FpsLock::fifteen);
  t.Field("thirty", &FpsLock::thirty);
  t.Field("sixty", &FpsLock::sixty);
  t.Field("one_hundred_twenty", &FpsLock::one_hundred_twenty);
  t.Field("one_hundred_sixty_five", &FpsLock::one_hundred_sixty_five);
  t.Field("changeFPS_limit", &FpsLock::changeFPS_limit);
  t.Field("counterFps", &FpsLock::counterFps);
  t.Field("isActive", &FpsLock::isActive);
}

}  // namespace fw::game
