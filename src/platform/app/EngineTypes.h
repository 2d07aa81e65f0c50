#pragma once
// Every engine component type, registered in one call, for tools and tests that use scene
// files or clones without starting the application (the application's wiring registers each
// module's types as it wires the module). Repeated calls are harmless.

namespace fw {

void RegisterEngineTypes();

}  // namespace fw
