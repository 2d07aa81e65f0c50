#pragma once
// A marker the pause menu's objects carry; it holds nothing and does nothing.

#include "platform/core/Component.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class PauseTime : public Behaviour {
 public:
  static void Reflect(TypeBuilder<PauseTime>& /*t*/) {}
};

}  // namespace fw::game
