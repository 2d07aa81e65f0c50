#include "platform/render/GlWindow.h"

#include <SDL.h>

#if defined(FW_SANITIZED)
#include <dlfcn.h>
#include <link.h>

#include <vector>
#endif

namespace fw {
namespace {

#if defined(FW_SANITIZED)
// The leak checker names the library of every leak it reports at exit, and the GL driver's
// allocations that live until exit are left to it by that name (tests/lsan.supp). The driver
// is unloaded once its last window closes, and its leaks then come from "<unknown module>":
// the sanitized build keeps every library loaded at that moment loaded to the end.
void KeepLoadedLibraries() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        if (info->dlpi_name && info->dlpi_name[0])
          static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
        return 0;
      },
      &names);
  for (const std::string& name : names)
    dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void KeepLoadedLibraries() {}
#endif

}  // namespace

bool OpenGlWindow(const char* title, int width, int height, uint32_t sdlWindowFlags, GlWindow& out,
                  std::string& error) {
  out = GlWindow{};
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display available (") + SDL_GetError() + ")";
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
      !(requested && SDL_strcmp(requested, driver) == 0)) {
    error = "no display available (DISPLAY and WAYLAND_DISPLAY are not set)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_FRAMEBUFFER_SRGB_CAPABLE, 0);

  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, sdlWindowFlags | SDL_WINDOW_OPENGL);
  if (!window) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
    return false;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = std::string("cannot create an OpenGL 3.3 core context (") + SDL_GetError() + ")";
    SDL_DestroyWindow(window);
    return false;
  }
  SDL_GL_MakeCurrent(window, context);
  out.window = window;
  out.context = context;
  return true;
}

void CloseGlWindow(GlWindow& window) {
  if (window.context) KeepLoadedLibraries();
  if (window.context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(window.context));
  if (window.window) SDL_DestroyWindow(window.window);
  window = GlWindow{};
}

}  // namespace fw
