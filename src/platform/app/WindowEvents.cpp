#include "platform/app/WindowEvents.h"

#include <SDL.h>

#include "platform/core/ApplicationEvents.h"

namespace fw {

void HandleWindowEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          ApplicationEvents::SetFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          ApplicationEvents::SetFocus(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          ApplicationEvents::SetPaused(true);
          break;
        // A minimised window comes back restored, or straight to maximised.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          ApplicationEvents::SetPaused(false);
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      ApplicationEvents::SetPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      ApplicationEvents::SetPaused(false);
      break;
    default:
      break;
  }
}

}  // namespace fw
