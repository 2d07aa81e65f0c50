#include "platform/app/WindowEvents.h"
#include "platform/app/Wiring.h"
#include "platform/core/ApplicationEvents.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace fw {

void WireCore(AppContext& context) {
  RegisterCoreTypes();
  World::HookInto(FrameLoop::Main());
  // A run starts with the focus; the window reports when it goes and comes back.
  ApplicationEvents::Reset();
  if (context.window) AddSdlEventListener(HandleWindowEvent);
  // The application removes every object before the modules shut down.
}

}  // namespace fw
