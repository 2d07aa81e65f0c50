#pragma once
// A movable nitro can that any trigger it enters sends back to where it stood at the start.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace fw {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class Nitrolvl30 : public Behaviour {
 public:
  Ref<GameObject> nitroCube;
  /// nitroCube's position before the first frame.
  Vector3 startPos;

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  static void Reflect(TypeBuilder<Nitrolvl30>& t);
};

}  // namespace fw::game
