#pragma once
// One wheel's ground contact. Each wheel of the car carries one, with exactly one of isFL,
// isFR, isRL, isRR set; it writes that wheel's flag on the car controller as its sphere
// touches and leaves things. Contacts with layer 3 (decorations, soft props) never count
// either way, and while the level's isJumper is set a jump pad (tag "Jumper") does not hold
// the wheel up, even one it already touched.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class Collision;
class GameObject;
class Rigidbody;
class SphereCollider;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CarController;

class isGroundedWheels : public Behaviour {
 public:
  Ref<SphereCollider> wheel;
  Ref<Rigidbody> rb;
  Ref<CarController> carController;
  bool isFL = false;
  bool isFR = false;
  bool isRL = false;
  bool isRR = false;
  /// This wheel touches something.
  bool isGrounded = false;

  void OnStart() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;

  static void Reflect(TypeBuilder<isGroundedWheels>& t);

 private:
  /// Sets this wheel's flag on the controller and isGrounded.
  void SetGrounded(bool on);
};

}  // namespace fw::game
