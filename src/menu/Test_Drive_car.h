#pragma once
// Makes the car on the stand free: its purchase then costs nothing (bound in the scene, for a
// car given away).

#include "platform/core/Component.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class Test_Drive_car : public Behaviour {
 public:
  void UnlockThisCar();

  static void Reflect(TypeBuilder<Test_Drive_car>& t);
};

}  // namespace fw::game
