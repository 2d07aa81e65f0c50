#pragma once
// Shakes the level camera a little every time its object is switched on: an event trigger
// that enables it gives a thump.

#include "platform/core/Component.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class Shake : public Behaviour {
 public:
  void OnEnable() override;

  static void Reflect(TypeBuilder<Shake>& t);
};

}  // namespace fw::game
