#include "platform/app/Wiring.h"
#include "platform/core/FrameLoop.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RegisterPhysicsTypes.h"

namespace fw {

void WirePhysics(AppContext& context) {
  RegisterPhysicsTypes();
  Physics::HookInto(FrameLoop::Main());
  // Shutdown runs in reverse order: this goes before the objects are removed, which then
  // leave nothing behind in a world that is gone.
  context.shutdown.push_back([] { Physics::Reset(); });
}

}  // namespace fw
