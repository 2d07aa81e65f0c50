#pragma once
// On the car: a press that crushes it (the explosion manager's isPress, or isPress_Side for a
// press from the side) flattens the car's model to a tenth of its height (or width).

#include "platform/core/Component.h"

namespace fw {
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CarPress : public Behaviour {
 public:
  static constexpr float kFlattened = 0.1f;

  void Update() override;

  static void Reflect(TypeBuilder<CarPress>& t);
};

}  // namespace fw::game
