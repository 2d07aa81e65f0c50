#pragma once
// The physics module's component types for the type registry.

namespace fw {

/// Registers Rigidbody, the colliders and the joints, so scene and template files can carry
/// them.
void RegisterPhysicsTypes();

}  // namespace fw
