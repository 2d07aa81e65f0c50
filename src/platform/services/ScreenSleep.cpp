#include "platform/services/ScreenSleep.h"

#include <SDL.h>

#include "platform/core/StaticResets.h"

namespace fw::ScreenSleep {
namespace {
bool g_neverSleep = false;

// A run that asked to keep the screen awake (the platform manager does at start) lets go.
[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add([] { SetNeverSleep(false); });
}  // namespace

void SetNeverSleep(bool neverSleep) {
  g_neverSleep = neverSleep;
  // The hint decides what SDL does when its video system starts later; the calls act on a
  // video system that already runs (without one they do nothing).
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, neverSleep ? "0" : "1");
  if (neverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

bool neverSleep() {
  return g_neverSleep;
}

}  // namespace fw::ScreenSleep
