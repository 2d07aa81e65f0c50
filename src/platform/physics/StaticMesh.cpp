#include "platform/physics/StaticMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/math/Quaternion.h"

namespace fw {

namespace {

bool LexLess(Vector3 a, Vector3 b) {
  return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

}  // namespace

uint32_t StaticMeshBuilder::Vertex(Vector3 p) {
  const auto key = std::make_tuple(std::llround(p.x / weld_), std::llround(p.y / weld_),
                                   std::llround(p.z / weld_));
  auto [it, added] = lookup_.try_emplace(key, static_cast<uint32_t>(vertices_.size()));
  if (added) vertices_.push_back(p);
  return it->second;
}

void StaticMeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  if (a == b || b == c || a == c) return;  // welded flat
  triangles_.push_back({a, b, c});
}

void StaticMeshBuilder::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // Split along the diagonal through the lowest corner, so that the same quad seen from its
  // other side (another box's face) splits into the same two triangles.
  const std::array<uint32_t, 4> q{a, b, c, d};
  int lowest = 0;
  for (int i = 1; i < 4; ++i) {
    if (LexLess(vertices_[q[i]], vertices_[q[lowest]])) lowest = i;
  }
  const uint32_t p0 = q[lowest], p1 = q[(lowest + 1) % 4], p2 = q[(lowest + 2) % 4],
                 p3 = q[(lowest + 3) % 4];
  AddTriangle(p0, p1, p2);
  AddTriangle(p0, p2, p3);
}

void StaticMeshBuilder::AddBox(const Pose& pose, Vector3 e) {
  uint32_t c[8];
  for (int i = 0; i < 8; ++i) {
    const Vector3 local{(i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z};
    c[i] = Vertex(pose.position + pose.rotation * local);
  }
  // Faces wound so their normals point out of the box (the same rule for every face; which
  // way round is "front" does not matter to the collision code, only that it is consistent).
  AddQuad(c[0], c[2], c[3], c[1]);  // -z
  AddQuad(c[4], c[5], c[7], c[6]);  // +z
  AddQuad(c[0], c[1], c[5], c[4]);  // -y
  AddQuad(c[2], c[6], c[7], c[3]);  // +y
  AddQuad(c[0], c[4], c[6], c[2]);  // -x
  AddQuad(c[1], c[3], c[7], c[5]);  // +x
}

void StaticMeshBuilder::AddMesh(const TriangleMesh& mesh, const Pose& pose, Vector3 scale) {
  const size_t n = mesh.vertices.size();
  std::vector<uint32_t> map(n);
  for (size_t i = 0; i < n; ++i) {
    map[i] = Vertex(pose.position + pose.rotation * Vector3::Scale(mesh.vertices[i], scale));
  }
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    if (a >= n || b >= n || c >= n) continue;
    AddTriangle(map[a], map[b], map[c]);
  }
}

std::shared_ptr<TriangleMesh> StaticMeshBuilder::Build() const {
  // A triangle and its mirror image (same corners, the other winding) are two faces pressed
  // together: drop both. Corners are compared as a sorted triple plus the winding's parity.
  struct Key {
    std::array<uint32_t, 3> sorted;
    bool even;
  };
  auto keyOf = [](const Triangle& t) {
    Key k{t, true};
    // Rotate the smallest index to the front: rotations keep the winding.
    const int m = static_cast<int>(std::min_element(t.begin(), t.end()) - t.begin());
    const std::array<uint32_t, 3> r{t[m], t[(m + 1) % 3], t[(m + 2) % 3]};
    k.even = r[1] < r[2];
    k.sorted = {r[0], std::min(r[1], r[2]), std::max(r[1], r[2])};
    return k;
  };
  std::map<std::array<uint32_t, 3>, std::array<int, 2>> counts;  // per parity
  for (const Triangle& t : triangles_) {
    const Key k = keyOf(t);
    counts[k.sorted][k.even ? 0 : 1] += 1;
  }
  auto mesh = std::make_shared<TriangleMesh>();
  mesh->vertices = vertices_;
  for (const Triangle& t : triangles_) {
    const Key k = keyOf(t);
    const auto& c = counts[k.sorted];
    if (c[0] > 0 && c[1] > 0) continue;
    mesh->indices.insert(mesh->indices.end(), t.begin(), t.end());
  }
  return mesh;
}

}  // namespace fw
