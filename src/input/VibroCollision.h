#pragma once
// A prop that rumbles once when the car hits it: a big one like a world explosion, a medium
// one like a detonator. A prop that is neither stays armed and never rumbles.

#include "platform/core/Component.h"

namespace fw {
class Collision;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class VibroCollision : public Behaviour {
 public:
  bool enableVibro = true;  ///< armed; cleared by the first rumble
  bool big = false;
  bool medium = false;

  void OnCollisionEnter(const Collision& collision) override;

  static void Reflect(TypeBuilder<VibroCollision>& t);
};

}  // namespace fw::game
