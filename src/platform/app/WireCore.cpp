#include "platform/app/Wiring.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace fw {

void WireCore(AppContext& context) {
  RegisterCoreTypes();
  World::HookInto(FrameLoop::Main());
  // The application removes every object before the modules shut down.
}

}  // namespace fw
