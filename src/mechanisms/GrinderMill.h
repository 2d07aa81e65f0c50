#pragma once
// A grinder's bite. Once the grinder's trigger has been handed the wreck (the level's Grinder is
// `grinder`), the wreck's pieces stop being loose: they are drawn down between the rollers,
// turning as they go, until each is down at `bottom` (a height), out of sight. Driven by
// the physics step, so a pause or a slow motion holds them where they are.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class GrinderMill : public Behaviour {
 public:
  /// The object the grinder's ExplosionCarTrigger hands the wreck to.
  Ref<Transform> grinder;
  /// How fast the pieces go down, m/s, and the height they go down to.
  float sinkSpeed = 0.9f;
  float bottom = -3.0f;
  /// How fast they turn on the way, degrees a second.
  float spin = 140.0f;

  void PhysicsUpdate() override;

  static void Reflect(TypeBuilder<GrinderMill>& t);
};

}  // namespace fw::game
