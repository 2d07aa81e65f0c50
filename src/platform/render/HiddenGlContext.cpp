#include "platform/render/HiddenGlContext.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/render/GlWindow.h"

namespace fw {

std::unique_ptr<HiddenGlContext> HiddenGlContext::Create(int width, int height,
                                                         std::string& error) {
  GlWindow opened;
  if (!OpenGlWindow("flipwheel (hidden)", width, height, SDL_WINDOW_HIDDEN, opened, error)) {
    return nullptr;
  }
  std::unique_ptr<HiddenGlContext> out(new HiddenGlContext());
  out->window_ = opened.window;
  out->context_ = opened.context;
  return out;
}

HiddenGlContext::~HiddenGlContext() {
  GlWindow opened{static_cast<SDL_Window*>(window_), context_};
  CloseGlWindow(opened);
}

void HiddenGlContext::MakeCurrent() {
  SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), static_cast<SDL_GLContext>(context_));
}

std::string HiddenGlContext::rendererName() const {
  const GLubyte* name = glGetString(GL_RENDERER);
  return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace fw
