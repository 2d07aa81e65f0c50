#pragma once
// A moving object: traffic and police cars on a road, or anything that drives straight on.
//
// A road car (roadCar) is kinematic and slides forward every frame; run into by anything but
// traffic and props, it crashes: its model gives way to the wreck, thrown forward, the wreck's
// explosion starts and both are gone 7 s later. A plain mover slides its transform; a physical
// mover pushes its body forward every physics step (and, with movePos, places it too). A
// police car (policeExplo) crashes when a ray up from its body meets something, or when a trap
// or a scripted prop hits it, and stays as a wreck.
//
// The crash needs the contact to be armed (ExplosionEvent) and disarms it.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Physics.h"

namespace fw {
class BoxCollider;
class Collider;
class Collision;
class GameObject;
class Rigidbody;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class SimpleMove : public Behaviour {
 public:
  float speed = 0.0f;
  Vector3 direction;  ///< kept for the scenes; not read
  bool physicalMove = false;
  bool movePos = false;
  Ref<Rigidbody> rb;
  bool ExplosionEvent = false;  ///< arms the crash on contact
  Ref<GameObject> mesh;         ///< the intact model
  Ref<GameObject> coll;         ///< the wreck
  std::vector<Ref<GameObject>> particles;
  bool letsMove = true;
  bool towards = false;   ///< kept for the scenes; not read
  Ref<Transform> toward;  ///< kept for the scenes; not read
  bool maxVel = false;    ///< a physical mover keeps under 60 m/s
  bool roadCar = false;
  bool exploEffect = false;
  /// The car's own explosion effect, enabled by a road crash (and by a big police crash).
  Ref<Behaviour> carExplosion;
  int32_t explosionMass = 0;
  float timer = 0.0f;  ///< seconds left before a crashed road car is removed
  bool exploded = false;
  bool bigExplode = false;
  bool policeExplo = false;
  Ref<BoxCollider> policeBoxColl;
  Ref<Collider> policeMeshColl;
  KeptRaycastHit hit;  ///< the last ray hit

  /// The speed a physical mover with maxVel keeps under.
  static constexpr float kMaxSpeed = 60.0f;

  void OnStart() override;
  void Update() override;
  void PhysicsUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  static void Reflect(TypeBuilder<SimpleMove>& t);

 private:
  void RoadCrash();
  void PoliceCrash();
};

}  // namespace fw::game
