/*
 * A render device that draws nothing: a frame only resets the stats and notes the camera count and
 * output size, and reading the output fails.
 */
#include "platform/render/RenderDevice.h"

namespace fw {
namespace {

class NullRenderDevice final : public RenderDevice {
 public:
  bool isNull() const override { return true; }
  void Render(const RenderFrame& frame, int width, int height) override {
    stats_ = {};
    stats_.cameras = static_cast<int>(frame.cameras.size());
    stats_.renderWidth = width;
    stats_.renderHeight = height;
  }
  void SetOffscreen(bool) override {}
  // The image is emptied as well, so no earlier picture survives the failed read.
  bool ReadOutput(Image& image) override {
    image = Image{};
    return false;
  }
  Draw2DOutput* draw2DOutput() override { return nullptr; }
  void Finish() override {}
  std::string deviceName() const override { return "null"; }
};

}  // namespace

std::unique_ptr<RenderDevice> CreateNullRenderDevice() {
  return std::make_unique<NullRenderDevice>();
}

}  // namespace fw
