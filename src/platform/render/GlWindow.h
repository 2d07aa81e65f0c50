#pragma once
// Opening an SDL window with its OpenGL 3.3 core context: the one place that knows the
// attributes the renderer needs. The game's window and the hidden context of the drawing
// tests both open theirs here.

#include <cstdint>
#include <string>

struct SDL_Window;

namespace fw {

struct GlWindow {
  SDL_Window* window = nullptr;
  void* context = nullptr;  ///< the SDL_GLContext, current once opened
};

/// Starts SDL's video (once) and refuses its off-screen and dummy drivers unless
/// SDL_VIDEODRIVER asks for them by name, since those draw nowhere. Then opens the window
/// (`sdlWindowFlags` are SDL_WindowFlags; SDL_WINDOW_OPENGL is added) with a 3.3 core context,
/// 24-bit depth and 8-bit stencil, and makes it current. False with a one-line reason in
/// `error` when there is no display or no such context.
bool OpenGlWindow(const char* title, int width, int height, uint32_t sdlWindowFlags,
                  GlWindow& out, std::string& error);
/// Closes what OpenGlWindow opened (either member may be null).
void CloseGlWindow(GlWindow& window);

}  // namespace fw
