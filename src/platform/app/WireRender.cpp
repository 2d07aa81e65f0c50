#include <epoxy/gl.h>

#include "platform/app/Wiring.h"
#include "platform/core/FrameLoop.h"

namespace fw {

void WireRender(AppContext& context) {
  if (!context.window) return;
  // Until the scene renderer draws, a frame is the clear sky colour.
  FrameLoop::Main().Add(FramePhase::Draw, [] {
    glClearColor(0.53f, 0.76f, 0.96f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  });
}

}  // namespace fw
