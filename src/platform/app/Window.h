#pragma once
// The desktop window with its OpenGL 3.3 core context. Nothing here is needed in headless
// runs, which never create a window.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/GlWindow.h"
#include "platform/render/Image.h"

namespace fw {

struct WindowSettings {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;  ///< desktop-sized borderless
  bool vsync = true;
  std::string title = "Flipwheel";
};

class Window {
 public:
  /// Opens the window; on failure returns null and a one-line reason in error.
  static std::unique_ptr<Window> Create(const WindowSettings& settings, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void Swap();
  /// Size of the drawable area in pixels.
  int width() const;
  int height() const;
  void SetFullscreen(bool fullscreen);
  bool fullscreen() const { return fullscreen_; }
  void SetSize(int width, int height);
  /// Reads the frame drawn so far (before Swap).
  bool ReadPixels(Image& image) const;
  SDL_Window* sdlWindow() const { return window_.window; }

 private:
  Window() = default;
  GlWindow window_;
  bool fullscreen_ = false;
};

}  // namespace fw
