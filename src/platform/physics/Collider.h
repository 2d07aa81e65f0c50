#pragma once
// Collider: the shape of an object for physics. A collider belongs to the nearest Rigidbody
// up its hierarchy (many colliders make one compound body); with none it is static.
//
// A trigger collider holds nothing up; it reports what enters, stays in (every physics step)
// and leaves it. Disabling a collider, or deactivating or destroying its object, ends its
// pairs without an exit report.
//
// Sizes are in the object's own space and follow its scale.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"

namespace fw {

template <class T>
class TypeBuilder;
class PhysicsSystem;
class Rigidbody;

class Collider : public Behaviour {
 public:
  ~Collider() override;

  void OnEnable() override;
  void OnDisable() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger);
  /// Friction (0.6 unless set), bounciness and rolling friction (0 unless set) of this
  /// collider's surface.
  const PhysicMaterial& material() const { return material_; }
  void SetMaterial(const PhysicMaterial& material);
  float friction() const { return material_.friction; }
  void SetFriction(float friction);
  float bounciness() const { return material_.bounciness; }
  void SetBounciness(float bounciness);
  float rollingFriction() const { return material_.rollingFriction; }
  void SetRollingFriction(float rollingFriction);

  /// The body this collider is part of, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  /// The world-space box around the collider (empty while it is not in the physics world).
  Bounds bounds() const;
  /// The point of the collider nearest to a world point (the point itself when inside).
  Vector3 ClosestPoint(Vector3 point) const;

  /// The collider's shape at a world scale, in the collider's own frame (centred on it).
  virtual ShapeDesc Shape(Vector3 scale) const = 0;
  /// The shape's centre in the object's own space.
  virtual Vector3 shapeCenter() const { return Vector3::zero(); }

  static void Reflect(TypeBuilder<Collider>& t);

 protected:
  Collider() = default;
  /// Derived colliders call this after their shape changed.
  void ShapeChanged();
  /// Sets a shape value and passes the change on.
  template <class V>
  void SetShapeValue(V& field, const V& value) {
    field = value;
    ShapeChanged();
  }

 private:
  friend class PhysicsSystem;

  bool isTrigger_ = false;
  PhysicMaterial material_;

  // Kept by PhysicsSystem.
  ColliderHandle handle_;
  uint32_t epoch_ = 0;
  int slot_ = -1;
  Ref<Rigidbody> attached_;
};

}  // namespace fw
