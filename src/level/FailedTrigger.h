#pragma once
// A failure zone (a pit, a saw, a container that swallows the car). When the car body reaches
// it the level is marked failed and the camera locks; once the car has landed (or lies on its
// roof) the explosion follows 1 s later, 3 s for a saw or a container, which also throw the
// car sideways. A trap after the finish never blows the car up.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {
class Collider;
class Collision;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class SmoothFollow;

class FailedTrigger : public Behaviour {
 public:
  /// The impulse a saw or a container gives the car, along the trap's own x axis.
  static constexpr float kThrowImpulse = 10000.0f;

  Ref<SmoothFollow> cameraScript;
  bool container = false;
  /// Hidden when the trap fires (a bridge that gives way); may be unset.
  Ref<GameObject> way;
  bool saw = false;
  /// Reacts to the car touching the trap's solid collider instead of entering its zone.
  bool onCollision = false;
  /// Marks the failure without starting the explosion (zone traps only).
  bool finish = false;

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  /// Waits for the car to land, then blows it up unless the level is finished.
  Routine Failed();

  static void Reflect(TypeBuilder<FailedTrigger>& t);

 private:
  void Fire(bool fromZone);
};

}  // namespace fw::game
