#pragma once
// A caterpillar belt that runs with the car: its material's texture scrolls by the car's
// forward speed, so the treads look driven.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Material;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CarController;

class TankBeltMover : public Behaviour {
 public:
  /// The car whose speed runs the belt (the level's car when unset).
  Ref<CarController> vehicle;
  /// The belt's material: the own renderer's, taken before the first frame.
  std::shared_ptr<Material> beltMat;
  float BeltSpeed = 0.0f;

  void OnStart() override;
  void Update() override;

  static void Reflect(TypeBuilder<TankBeltMover>& t);
};

}  // namespace fw::game
