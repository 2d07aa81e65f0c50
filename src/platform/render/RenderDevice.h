#pragma once
// Where frames are drawn: the GL device when there is a window (or a hidden context in
// tests and tools), the null device in headless runs, which makes no GL call at all and
// draws nothing while everything else (components, particles, the 2D batch) keeps working.

#include <memory>
#include <string>

#include "platform/render/Draw2D.h"
#include "platform/render/Image.h"
#include "platform/render/RenderFrame.h"

namespace fw {

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  /// True for the device that draws nothing.
  virtual bool isNull() const = 0;
  /// Draws the frame into the output of width × height pixels: the window's back buffer, or
  /// the device's own off-screen image when SetOffscreen(true).
  virtual void Render(const RenderFrame& frame, int width, int height) = 0;
  /// Draws into an image of the device's own instead of the window (tests, thumbnails).
  virtual void SetOffscreen(bool offscreen) = 0;
  /// Reads what the last Render (and any 2D drawn after it) left in the output.
  virtual bool ReadOutput(Image& image) = 0;
  /// Where Draw2D batches go (null for the null device).
  virtual Draw2DOutput* draw2DOutput() = 0;
  /// Waits until everything asked of the GPU is done (benchmarks time whole frames with it).
  virtual void Finish() = 0;
  /// The name of the GPU or driver ("null" for the null device).
  virtual std::string deviceName() const = 0;

  const FrameStats& stats() const { return stats_; }

 protected:
  FrameStats stats_;
};

std::unique_ptr<RenderDevice> CreateNullRenderDevice();
/// Needs a current OpenGL 3.3 core context; null with a reason when it cannot start.
std::unique_ptr<RenderDevice> CreateGlRenderDevice(std::string& error);

}  // namespace fw
