#pragma once
// What a contact report tells a behaviour (OnCollisionEnter, Stay, Exit): the other collider,
// its body and object, and the contact points, all seen from the receiving side. The
// pointers are for the call only; keep a Ref to hold on to any of them.

#include <vector>

#include "platform/math/Vector3.h"

namespace fw {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point;
  /// Points away from the other collider, towards this one.
  Vector3 normal;
  /// Negative while the surfaces overlap.
  float separation = 0.0f;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

class Collision {
 public:
  /// The other collider.
  Collider* collider() const { return collider_; }
  /// The other collider's body (null for a static collider).
  Rigidbody* rigidbody() const { return rigidbody_; }
  /// The other collider's object.
  GameObject* gameObject() const;
  /// The other body's transform, or the other collider's when it has no body.
  Transform* transform() const;
  /// Velocity of the other body relative to this one.
  Vector3 relativeVelocity() const { return relativeVelocity_; }
  /// The impulse the contact gave this side in the last step.
  Vector3 impulse() const { return impulse_; }

  int contactCount() const { return static_cast<int>(contacts_.size()); }
  /// The i-th point; an index out of range gives an empty point.
  ContactPoint GetContact(int index) const;
  const std::vector<ContactPoint>& contacts() const { return contacts_; }

 private:
  friend class PhysicsSystem;
  Collider* collider_ = nullptr;
  Rigidbody* rigidbody_ = nullptr;
  Vector3 relativeVelocity_;
  Vector3 impulse_;
  std::vector<ContactPoint> contacts_;
};

}  // namespace fw
