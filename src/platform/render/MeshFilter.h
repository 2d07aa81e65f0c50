#pragma once
// Holds the mesh of an object, for the MeshRenderer on the same object (and for anything else
// that wants the shape, such as a mesh collider).

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace fw {

template <class T>
class TypeBuilder;

class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

  /// The fields scene files and clones carry (RenderTypes.cpp).
  static void Reflect(TypeBuilder<MeshFilter>& t);

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace fw
