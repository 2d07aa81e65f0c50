/*
 * Wraps an SDL window and its GL context, which Create opens and the destructor closes. Drawing
 * goes to the back buffer; ReadPixels copies it out and Swap shows it, so a capture has to come
 * between drawing and Swap.
 */
#include "platform/app/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <algorithm>

namespace fw {

std::unique_ptr<Window> Window::Create(const WindowSettings& settings, std::string& error) {
  uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // The constructor is private, so make_unique cannot be used.
  std::unique_ptr<Window> window(new Window());
  if (!OpenGlWindow(settings.title.c_str(), settings.width, settings.height, flags, window->window_,
                    error)) {
    return nullptr;
  }
  // Applies to the current GL context, so it has to follow the window's creation.
  SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
  window->fullscreen_ = settings.fullscreen;
  return window;
}

Window::~Window() {
  CloseGlWindow(window_);
}

void Window::Swap() {
  SDL_GL_SwapWindow(window_.window);
}

int Window::width() const {
  int w = 0, h = 0;
  // Drawable pixels, which can outnumber the window's own units on high-density screens.
  SDL_GL_GetDrawableSize(window_.window, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_.window, &w, &h);
  return h;
}

void Window::SetFullscreen(bool fullscreen) {
  SDL_SetWindowFullscreen(window_.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  fullscreen_ = fullscreen;
}

void Window::SetSize(int width, int height) {
  SDL_SetWindowSize(window_.window, width, height);
}

bool Window::ReadPixels(Image& image) const {
  image.width = width();
  image.height = height();
  if (image.empty()) return false;
  std::vector<uint8_t> bottomUp(static_cast<size_t>(image.width) * image.height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  // GL rows start at the bottom; images start at the top.
  image.rgba.resize(bottomUp.size());
  size_t row = static_cast<size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y) {
    // Row y comes from row height - 1 - y: at height 720, image row 0 is GL row 719.
    std::copy_n(bottomUp.data() + row * (image.height - 1 - y), row, image.rgba.data() + row * y);
  }
  // GL errors stay set until read, so one left by earlier drawing also makes this return false.
  return glGetError() == GL_NO_ERROR;
}

}  // namespace fw
