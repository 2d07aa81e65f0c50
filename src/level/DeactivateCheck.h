#pragma once
// A marker the level scenes carry on checkpoint objects; it has no state and does nothing.

#include "platform/core/Component.h"

namespace fw {
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class DeactivateCheck : public Behaviour {
 public:
  static void Reflect(TypeBuilder<DeactivateCheck>& t);
};

}  // namespace fw::game
