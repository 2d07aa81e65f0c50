/*
 * Holds a shared mesh and hands out its shape, with the scale baked into a copy of the vertices.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/core/Reflection.h"

namespace fw {

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
  mesh_ = std::move(mesh);
  scaled_.reset();
  ShapeChanged();
}

ShapeDesc MeshCollider::Shape(Vector3 scale) const {
  if (!mesh_ || scale == Vector3::one()) return ShapeDesc::Mesh(mesh_);
  // The copy is rebuilt when the scale differs from the cached one; SetMesh drops it, since it
  // belongs to the old mesh.
  if (!scaled_ || !(scaledFor_ == scale)) {
    auto copy = std::make_shared<TriangleMesh>(*mesh_);
    for (Vector3& v : copy->vertices)
      v = Vector3::Scale(v, scale);
    scaled_ = std::move(copy);
    scaledFor_ = scale;
  }
  return ShapeDesc::Mesh(scaled_);
}

void MeshCollider::Reflect(TypeBuilder<MeshCollider>& t) {
  t.Inherit<Collider>();
}

}  // namespace fw
