#pragma once
// A triangle mesh collider, for static scenery and kinematic bodies (a mesh on a moving body
// is left out of its shape, with a warning). A level's static track pieces are best merged
// into one mesh (StaticMeshBuilder) so that wheels roll over the seams.

#include <memory>

#include "platform/physics/Collider.h"

namespace fw {

class MeshCollider : public Collider {
 public:
  const std::shared_ptr<const TriangleMesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const TriangleMesh> mesh);

  ShapeDesc Shape(Vector3 scale) const override;

  static void Reflect(TypeBuilder<MeshCollider>& t);

 private:
  std::shared_ptr<const TriangleMesh> mesh_;
  // The mesh at the scale it was last asked for, so a scaled object builds it once.
  mutable std::shared_ptr<const TriangleMesh> scaled_;
  mutable Vector3 scaledFor_;
};

}  // namespace fw
