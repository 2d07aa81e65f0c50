#pragma once
// A sphere collider of `radius` centred at `center`; under a non-uniform scale it takes the
// largest axis.

#include "platform/physics/Collider.h"

namespace fw {

class SphereCollider : public Collider {
 public:
  const Vector3& center() const { return center_; }
  void SetCenter(Vector3 center);
  float radius() const { return radius_; }
  void SetRadius(float radius);

  ShapeDesc Shape(Vector3 scale) const override;
  Vector3 shapeCenter() const override { return center_; }

  static void Reflect(TypeBuilder<SphereCollider>& t);

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace fw
