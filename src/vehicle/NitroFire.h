#pragma once
// A nitro pickup's trigger: the car driving in switches the pickup's Nitro on (if it is not
// burning already).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class Nitro;

class NitroFire : public Behaviour {
 public:
  /// The Nitro on the same pickup.
  Ref<Nitro> nitro;

  void OnTriggerEnter(Collider& other) override;

  static void Reflect(TypeBuilder<NitroFire>& t);
};

}  // namespace fw::game
