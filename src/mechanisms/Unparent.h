#pragma once
// Lets the car go from whatever holds it (its spawn pose, a platform) when switched on.

#include "platform/core/Component.h"

namespace fw {
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class Unparent : public Behaviour {
 public:
  void OnEnable() override;

  static void Reflect(TypeBuilder<Unparent>& t);
};

}  // namespace fw::game
