#pragma once
// Merges a level's static track pieces into one triangle mesh, so a wheel rolling from one
// piece onto the next meets one smooth surface instead of the edge of a new box. Vertices
// closer than the weld distance become one, and faces where two boxes touch face to face are
// dropped: they can never be touched, and left in they would hide the seam's neighbours from
// the engine's edge smoothing.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace fw {

class StaticMeshBuilder {
 public:
  explicit StaticMeshBuilder(float weldDistance = 1e-4f) : weld_(weldDistance) {}

  /// A box of the given half extents placed at `pose`.
  void AddBox(const Pose& pose, Vector3 halfExtents);
  /// Every triangle of a mesh placed at `pose` and scaled by `scale` first.
  void AddMesh(const TriangleMesh& mesh, const Pose& pose, Vector3 scale = Vector3::one());

  size_t triangleCount() const { return triangles_.size(); }
  /// The merged mesh, in world space.
  std::shared_ptr<TriangleMesh> Build() const;

 private:
  using Triangle = std::array<uint32_t, 3>;
  uint32_t Vertex(Vector3 p);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

  float weld_;
  std::vector<Vector3> vertices_;
  std::map<std::tuple<int64_t, int64_t, int64_t>, uint32_t> lookup_;
  std::vector<Triangle> triangles_;
};

}  // namespace fw
