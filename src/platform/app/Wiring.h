#pragma once
// How each engine module hooks into the running application. Application.cpp calls these in
// order after the window (if any) is open; each module's wiring lives in its own Wire*.cpp,
// so the modules stay independent of the application and of each other.

#include <functional>
#include <vector>

#include "platform/app/Application.h"

union SDL_Event;

namespace fw {

struct AppContext {
  const AppOptions& options;
  Window* window;  ///< null in headless runs
  /// Work to do at shutdown; run in reverse order of adding.
  std::vector<std::function<void()>> shutdown;
};

using SdlEventListener = std::function<void(const SDL_Event& event)>;
/// Every SDL event the main loop pumps goes to these, in the order added.
void AddSdlEventListener(SdlEventListener listener);

void WireCore(AppContext& context);
void WireContent(AppContext& context);
void WirePhysics(AppContext& context);
void WireInput(AppContext& context);
void WireAudio(AppContext& context);
void WireRender(AppContext& context);
void WireUi(AppContext& context);
void WireAnim(AppContext& context);

}  // namespace fw
