#pragma once
// A splash zone: when the car body enters, a splash is placed under it at a fixed height,
// turned and sized as the zone says, with the splash sound.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace fw {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class WaterLavaParticle : public Behaviour {
 public:
  /// Splash template.
  Ref<GameObject> particle;
  /// The splash's rotation, Euler angles in degrees.
  Vector3 angle;
  float positionY = 0.0f;
  bool isCustomSize = false;
  Vector3 customSize = Vector3::one();

  void OnTriggerEnter(Collider& other) override;

  static void Reflect(TypeBuilder<WaterLavaParticle>& t);
};

}  // namespace fw::game
