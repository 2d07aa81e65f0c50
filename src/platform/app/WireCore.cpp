#include "platform/app/Wiring.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"

namespace fw {

void WireCore(AppContext& context) {
  RegisterCoreTypes();
  World::HookInto(FrameLoop::Main());
  // Shutdown work runs in reverse order of adding, so this runs after every other module's:
  // the objects go last.
  context.shutdown.push_back([] { World::Reset(); });
}

}  // namespace fw
