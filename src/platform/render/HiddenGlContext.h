#pragma once
// A hidden window with an OpenGL 3.3 core context, for the tests, benchmarks and tools that
// draw without showing anything. The game's own window comes from the application.

#include <memory>
#include <string>

#include "platform/render/GlWindow.h"

namespace fw {

class HiddenGlContext {
 public:
  /// Opens a hidden width × height window with a GL 3.3 core context and makes it current.
  /// Returns null with a one-line reason when there is no display or no such context.
  static std::unique_ptr<HiddenGlContext> Create(int width, int height, std::string& error);
  ~HiddenGlContext();
  HiddenGlContext(const HiddenGlContext&) = delete;
  HiddenGlContext& operator=(const HiddenGlContext&) = delete;

  void MakeCurrent();

 private:
  HiddenGlContext() = default;
  GlWindow window_;
};

}  // namespace fw
