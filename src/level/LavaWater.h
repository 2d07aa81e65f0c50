#pragma once
// Lava. The car that falls in splashes, stops dead, the camera freezes on it, and 2 s later
// it blows up; props that fall in splash and are held fast.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class LavaWater : public Behaviour {
 public:
  /// Drag and angular drag of whatever falls in.
  static constexpr float kLavaDrag = 14.0f;
  static constexpr float kExplodeDelay = 2.0f;

  /// Splash template.
  Ref<GameObject> lavaSplash;
  /// Its height is the lava surface.
  Ref<GameObject> lavaY;

  void OnTriggerEnter(Collider& other) override;
  /// Blows the car up (called by name, after a delay).
  void Explode();

  static void Reflect(TypeBuilder<LavaWater>& t);
};

}  // namespace fw::game
