#pragma once
// The car's roof contact: the car's roof (its own collider, named "roof") resting on
// anything solid destroys the car at once, unless what it rests on is a ramp, a pendulum or a
// prop (those roll a car over without ending the run). It sits on the car body, which hears
// the roof's contacts.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace fw {
class Collision;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CarExplosionManager;

class PlayerExplosionRaycast : public Behaviour {
 public:
  /// Where the roof last touched.
  Vector3 contact;
  /// The level's destruction, found on creation on the object named "ExplosionManager".
  Ref<CarExplosionManager> explosionMamager;

  void OnCreate() override;
  void OnCollisionStay(const Collision& collision) override;

  static void Reflect(TypeBuilder<PlayerExplosionRaycast>& t);
};

}  // namespace fw::game
