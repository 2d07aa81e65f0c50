#pragma once
// A box collider: `size` along the object's own axes, centred at `center`.

#include "platform/physics/Collider.h"

namespace fw {

class BoxCollider : public Collider {
 public:
  const Vector3& center() const { return center_; }
  void SetCenter(Vector3 center);
  const Vector3& size() const { return size_; }
  void SetSize(Vector3 size);

  ShapeDesc Shape(Vector3 scale) const override;
  Vector3 shapeCenter() const override { return center_; }

  static void Reflect(TypeBuilder<BoxCollider>& t);

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one();
};

}  // namespace fw
