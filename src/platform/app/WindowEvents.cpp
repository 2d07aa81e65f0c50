#include "platform/app/WindowEvents.h"

#include <SDL.h>

#include "platform/core/ApplicationEvents.h"
#include "platform/input/InputSystem.h"

namespace fw {

void HandleWindowEvent(const SDL_Event& event) {
  // A replay plays what was recorded and nothing live: the window's focus is live too.
  if (InputSystem::Main().playingBack()) return;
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
