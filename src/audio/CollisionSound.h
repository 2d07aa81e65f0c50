#pragma once
// Sounds a prop makes when the car (its body or a wheel) runs into it or through it. With
// isVibro the hit also shakes the pad like a car explosion, once: the component then switches
// itself off.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioSource;
class Collider;
class Collision;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CollisionSound : public Behaviour {
 public:
  std::vector<Ref<AudioSource>> sound;
  bool isVibro = false;

  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

  static void Reflect(TypeBuilder<CollisionSound>& t);

 private:
  void Hit(const Collider* other);
};

}  // namespace fw::game
