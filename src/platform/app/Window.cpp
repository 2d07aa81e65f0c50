#include "platform/app/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace fw {
namespace {

// The longest side of a picture this GL device draws: every frame is drawn into textures and
// render buffers of the window's size, through a viewport of that size.
int LargestDrawableSide() {
  GLint texture = 0, renderbuffer = 0, viewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  return std::min({texture, renderbuffer, viewport[0], viewport[1]});
}

// Whether the device can hold a frame target of this size in the widest colour format the
// renderer draws into (a proxy texture allocates nothing).
bool DeviceHolds(int width, int height) {
  glTexImage2D(GL_PROXY_TEXTURE_2D, 0, GL_RGBA16F, width, height, 0, GL_RGBA, GL_HALF_FLOAT,
               nullptr);
  GLint held = 0;
  glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &held);
  return held == width;
}

// A window whose drawable area is larger than the device draws gets every frame refused, in
// gigabytes of memory: it shrinks, keeping its shape, to the largest the device takes (no side
// past its limits, and frame targets it can hold), with a line in the log.
void FitToDevice(SDL_Window* window) {
  const int limit = LargestDrawableSide();
  int w = 0, h = 0, drawableW = 0, drawableH = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_GL_GetDrawableSize(window, &drawableW, &drawableH);
  if (limit <= 0 || drawableW <= 0 || drawableH <= 0) return;
  double scale = std::min(1.0, static_cast<double>(limit) / std::max(drawableW, drawableH));
  auto scaled = [&scale](int side) { return std::max(1, static_cast<int>(side * scale)); };
  // Each try takes an eighth off; a window a few hundred pixels wide is always held.
  while (scaled(std::max(drawableW, drawableH)) > 256 &&
         !DeviceHolds(scaled(drawableW), scaled(drawableH)))
    scale *= 0.875;
  // The questions leave no error for the renderer's first frame to find.
  while (glGetError() != GL_NO_ERROR) {
  }
  if (scale >= 1.0) return;
  Log::Warning(
      "window: {}x{} pixels is more than this graphics device draws (at most {} on a side, "
      "and frames of {}x{}); the window is {}x{}",
      drawableW, drawableH, limit, scaled(drawableW), scaled(drawableH), scaled(w), scaled(h));
  SDL_SetWindowSize(window, scaled(w), scaled(h));
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowSettings& settings, std::string& error) {
  uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  std::unique_ptr<Window> window(new Window());
  if (!OpenGlWindow(settings.title.c_str(), settings.width, settings.height, flags, window->window_,
                    error)) {
    return nullptr;
  }
  SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
  window->fullscreen_ = settings.fullscreen;
  if (!settings.fullscreen) FitToDevice(window->window_.window);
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
