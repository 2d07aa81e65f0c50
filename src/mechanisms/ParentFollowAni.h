#pragma once
// Sticks its object to its animated parent: every frame the local pose goes back to none, so
// whatever else moved it, it sits exactly where the animation puts the parent.

#include "platform/core/Component.h"

namespace fw {
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class ParentFollowAni : public Behaviour {
 public:
  void Update() override;

  static void Reflect(TypeBuilder<ParentFollowAni>& t);
};

}  // namespace fw::game
