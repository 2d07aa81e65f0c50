/*
 * Checks, completes and combines plain triangle arrays. Validate stops at the first broken rule,
 * and the other methods do not call it. Merge scans its parts once to learn which attributes and
 * how many sub-meshes the result needs, then again to copy transformed vertices and sort triangles
 * by target, before joining the groups into one index list.
 */
#include "platform/render/MeshData.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace fw {
namespace {

bool Finite(Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Fail(std::string* error, std::string text) {
  // The reason is optional, and the constant false lets a check report and return in one
  // statement.
  if (error) *error = std::move(text);
  return false;
}

}  // namespace

SubMesh MeshData::subMesh(int index) const {
  if (subMeshes.empty()) {
    return index == 0 ? SubMesh{0, static_cast<uint32_t>(indices.size())} : SubMesh{};
  }
  if (index < 0 || index >= static_cast<int>(subMeshes.size())) return {};
  return subMeshes[index];
}

bool MeshData::Validate(std::string* error) const {
  const size_t n = positions.size();
  if (!normals.empty() && normals.size() != n)
    return Fail(error, "normal count differs from vertex count");
  if (!uvs.empty() && uvs.size() != n) return Fail(error, "uv count differs from vertex count");
  if (!colors.empty() && colors.size() != n)
    return Fail(error, "colour count differs from vertex count");
  if (indices.size() % 3 != 0) return Fail(error, "index count is not a multiple of three");
  // With no vertices any index fails here, so an index list needs vertices to pass.
  for (uint32_t i : indices) {
    if (i >= n) return Fail(error, fmt::format("index {} past the last vertex", i));
  }
  for (const SubMesh& s : subMeshes) {
    // The sum is made in 64 bits: 4294967292 + 6 would wrap to 2 in 32 bits and pass as a small
    // range.
    if (s.firstIndex % 3 != 0 || s.indexCount % 3 != 0 ||
        static_cast<uint64_t>(s.firstIndex) + s.indexCount > indices.size()) {
      return Fail(error, "sub-mesh outside the index list");
    }
  }
  for (const Vector3& p : positions) {
    if (!Finite(p)) return Fail(error, "position is not a finite number");
  }
  for (const Vector3& p : normals) {
    if (!Finite(p)) return Fail(error, "normal is not a finite number");
  }
  for (const Vector2& t : uvs) {
    if (!std::isfinite(t.x) || !std::isfinite(t.y)) return Fail(error, "uv is not a finite number");
  }
  return true;
}

void MeshData::RecalculateNormals() {
  // Starts from zero because every triangle adds its share to its three corners.
  normals.assign(positions.size(), Vector3::zero());
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
    // Usable on data that was never validated: a triangle with a bad index is skipped instead of
    // reading past the array.
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // The cross product's length is twice the area, so big triangles weigh more.
    Vector3 n = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vector3& n : normals) {
    Vector3 u = n.normalized();
    // Vertices that no triangle uses, or whose contributions cancel out, have no direction of
    // their own and get up.
    n = u == Vector3::zero() ? Vector3::up() : u;
  }
}

void MeshData::MinMax(Vector3& min, Vector3& max) const {
  if (positions.empty()) {
    min = max = Vector3::zero();
    return;
  }
  // Starting from a real point matters: starting from zero would pull the origin into the bounds
  // of a mesh that lies away from it.
  min = max = positions[0];
  for (const Vector3& p : positions) {
    min = Vector3::Min(min, p);
    max = Vector3::Max(max, p);
  }
}

MeshData Merge(const std::vector<MergePart>& parts) {
  MeshData out;
  bool anyNormals = false, anyUvs = false, anyColors = false;
  int subMeshCount = 1;
  for (const MergePart& part : parts) {
    if (!part.mesh) continue;
    // One part with normals makes every part write them, since an attribute array must be empty or
    // match the vertex count.
    anyNormals |= !part.mesh->normals.empty();
    anyUvs |= !part.mesh->uvs.empty();
    anyColors |= !part.mesh->colors.empty();
    // A target is an index, so target 2 needs three sub-meshes.
    int top = part.targetSubMesh >= 0 ? part.targetSubMesh + 1 : part.mesh->subMeshCount();
    subMeshCount = std::max(subMeshCount, top);
  }
  // Triangles per target sub-mesh first, then concatenated in order.
  std::vector<std::vector<uint32_t>> bySubMesh(subMeshCount);
  for (const MergePart& part : parts) {
    if (!part.mesh) continue;
    const MeshData& m = *part.mesh;
    const uint32_t base = static_cast<uint32_t>(out.positions.size());
    const Matrix4x4& t = part.transform;
    // Normals need the inverse transpose; a mirroring transform flips the winding.
    const Matrix4x4 normalMatrix = t.inverse().transpose();
    const bool mirrored = t.determinant() < 0.0f;
    for (size_t v = 0; v < m.positions.size(); ++v) {
      out.positions.push_back(t.MultiplyPoint3x4(m.positions[v]));
      if (anyNormals) {
        Vector3 n = m.normals.empty() ? Vector3::up() : m.normals[v];
        Vector3 tn = normalMatrix.MultiplyVector(n).normalized();
        // A transform that flattens an axis can leave no usable normal, so the untransformed one
        // is kept.
        out.normals.push_back(tn == Vector3::zero() ? n : tn);
      }
      if (anyUvs) out.uvs.push_back(m.uvs.empty() ? Vector2::zero() : m.uvs[v]);
      if (anyColors) out.colors.push_back(m.colors.empty() ? Vector4(1, 1, 1, 1) : m.colors[v]);
    }
    for (int s = 0; s < m.subMeshCount(); ++s) {
      const SubMesh range = m.subMesh(s);
      std::vector<uint32_t>& dst = bySubMesh[part.targetSubMesh >= 0 ? part.targetSubMesh : s];
      // Widened before adding so it cannot wrap, then cut to the index list in case the range
      // reaches past it.
      const size_t end =
          std::min<size_t>(range.firstIndex + size_t{range.indexCount}, m.indices.size());
      for (size_t i = range.firstIndex; i + 3 <= end; i += 3) {
        uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        if (mirrored) std::swap(b, c);
        // Indices count from the part's own first vertex, so they move up by the vertices already
        // in the result.
        dst.push_back(base + a);
        dst.push_back(base + b);
        dst.push_back(base + c);
      }
    }
  }
  for (int s = 0; s < subMeshCount; ++s) {
    // A single group is left implicit, as an empty list already means one sub-mesh over
    // everything. With more, unused numbers keep an empty range so later ones do not shift.
    if (subMeshCount > 1) {
      out.subMeshes.push_back(
          {static_cast<uint32_t>(out.indices.size()), static_cast<uint32_t>(bySubMesh[s].size())});
    }
    out.indices.insert(out.indices.end(), bySubMesh[s].begin(), bySubMesh[s].end());
  }
  return out;
}

}  // namespace fw
