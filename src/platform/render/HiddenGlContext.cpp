/*
 * Owns a hidden window and its context for as long as the object lives.
 */
#include "platform/render/HiddenGlContext.h"

#include <SDL.h>

namespace fw {

std::unique_ptr<HiddenGlContext> HiddenGlContext::Create(int width, int height,
                                                         std::string& error) {
  // std::make_unique cannot reach the private constructor.
  std::unique_ptr<HiddenGlContext> out(new HiddenGlContext());
  // On failure the destructor still runs, on a window that holds null handles.
  if (!OpenGlWindow("flipwheel (hidden)", width, height, SDL_WINDOW_HIDDEN, out->window_, error)) {
    return nullptr;
  }
  return out;
}

HiddenGlContext::~HiddenGlContext() {
  CloseGlWindow(window_);
}

void HiddenGlContext::MakeCurrent() {
  SDL_GL_MakeCurrent(window_.window, static_cast<SDL_GLContext>(window_.context));
}

}  // namespace fw
