#pragma once
// A capsule collider: `height` from end to end (caps included) along the axis `direction`
// (0 X, 1 Y, 2 Z), `radius` round it, centred at `center`.

#include "platform/physics/Collider.h"

namespace fw {

class CapsuleCollider : public Collider {
 public:
  const Vector3& center() const { return center_; }
  void SetCenter(Vector3 center);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int direction() const { return direction_; }
  /// Values outside 0..2 are refused with an error in the log.
  void SetDirection(int direction);

  ShapeDesc Shape(Vector3 scale) const override;
  Vector3 shapeCenter() const override { return center_; }

  static void Reflect(TypeBuilder<CapsuleCollider>& t);

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace fw
