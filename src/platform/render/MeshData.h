#pragma once
// Triangle meshes as plain data: what the mesh builders make, what merging combines, what
// the mesh files hold. A Mesh (Mesh.h) wraps one of these for drawing.
//
// Front faces wind clockwise as seen from the side their normal points to (in our
// left-handed space that is: normal = Cross(b - a, c - a) for a triangle a, b, c).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace fw {

/// A range of indices drawn with one material.
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  bool operator==(const SubMesh&) const = default;
};

struct MeshData {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;    ///< one per position, or empty
  std::vector<Vector2> uvs;        ///< one per position, or empty
  std::vector<Vector4> colors;     ///< one per position (r, g, b, a), or empty
  std::vector<uint32_t> indices;   ///< three per triangle
  std::vector<SubMesh> subMeshes;  ///< empty: one sub-mesh over every index

  size_t vertexCount() const { return positions.size(); }
  size_t triangleCount() const { return indices.size() / 3; }
  int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
  /// The index range of a sub-mesh (the whole list when there are no sub-meshes).
  SubMesh subMesh(int index) const;

  /// False, with a reason, when the arrays disagree: attribute counts, indices past the
  /// vertices, a triangle list not a multiple of three, sub-meshes outside the indices, or
  /// a coordinate that is not finite.
  bool Validate(std::string* error = nullptr) const;
  /// Smooth normals from the triangles (area-weighted), replacing any there are.
  void RecalculateNormals();
  /// Smallest and largest corner of the positions (both zero for an empty mesh).
  void MinMax(Vector3& min, Vector3& max) const;
};

/// One input of Merge: a mesh, where it goes and which sub-mesh of the result takes it.
struct MergePart {
  const MeshData* mesh = nullptr;
  Matrix4x4 transform = Matrix4x4::identity();
  /// The sub-mesh of the result that receives every triangle of this part; -1 keeps the
  /// part's own sub-mesh numbers.
  int targetSubMesh = 0;
};

/// Combines meshes into one: positions and normals transformed (mirroring transforms turn
/// the winding back), attributes filled with defaults where a part lacks them, triangles
/// grouped by target sub-mesh in ascending order, parts in the given order within each.
MeshData Merge(const std::vector<MergePart>& parts);

}  // namespace fw
