/*
 * Sets up drawing at start-up: registers the render types, picks an OpenGL or a null device, and
 * adds a Draw step that renders each frame. Draw2D takes its output from the device before
 * RenderSystem takes over the device itself, so shutdown clears that output before it detaches.
 */
#include "platform/app/Window.h"
#include "platform/app/Wiring.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/render/Draw2D.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTypes.h"

namespace fw {

void WireRender(AppContext& context) {
  RegisterRenderTypes();
  Window* window = context.window;
  // Headless runs still lay out cameras and the interface for the size asked for.
  RenderSystem::SetOutputSize(context.options.width, context.options.height);
  Draw2D::Main().SetOutputSize(context.options.width, context.options.height);
  std::unique_ptr<RenderDevice> device;
  if (window) {
    std::string error;
    device = CreateGlRenderDevice(error);
    if (device) {
      Log::Info("render: drawing with {}", device->deviceName());
    } else {
      Log::Error("render: cannot draw with OpenGL ({}); the window stays empty", error);
    }
  }
  // Reached both in a headless run and after OpenGL failed to start, so the lines below can use
  // the device unchecked.
  if (!device) device = CreateNullRenderDevice();
  Draw2D::Main().SetOutput(device->draw2DOutput());
  RenderSystem::Attach(FrameLoop::Main(), std::move(device));

  // The window's size is read again on each frame, so a resize takes effect at the next draw.
  FrameLoop::Main().Add(FramePhase::Draw, [window] {
    if (window) {
      RenderSystem::SetOutputSize(window->width(), window->height());
      Draw2D::Main().SetOutputSize(window->width(), window->height());
    }
    RenderSystem::Render();
  });
  context.shutdown.push_back([] {
    // Before the window and its GL context go.
    Draw2D::Main().SetOutput(nullptr);
    RenderSystem::Detach();
  });
}

}  // namespace fw
