/*
 * Sends an address to the first that applies: the test opener if one is set, the log in a headless
 * run, otherwise the desktop through SDL.
 */
#include "platform/app/OpenUrl.h"

#include <SDL.h>

#include <utility>

#include "platform/core/AppInfo.h"
#include "platform/core/Log.h"

namespace fw {
namespace {

std::function<bool(const std::string&)>& TestOpener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}

}  // namespace

bool OpenUrl(const std::string& url) {
  // Comes before the headless check so that tests without a window still receive the address.
  if (TestOpener()) return TestOpener()(url);
  if (AppInfo::IsHeadless()) {
    Log::Info("no window: not opening {}", url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("the desktop could not open {}: {}", url, SDL_GetError());
    return false;
  }
  Log::Info("opened {}", url);
  return true;
}

void SetUrlOpenerForTests(std::function<bool(const std::string&)> opener) {
  TestOpener() = std::move(opener);
}

}  // namespace fw
