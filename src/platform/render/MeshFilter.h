#pragma once
// Holds the mesh of an object, for the MeshRenderer on the same object (and for anything else
// that wants the shape, such as a mesh collider).

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace fw {

class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace fw
