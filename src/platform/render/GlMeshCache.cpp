/*
 * Keeps GPU copies of meshes and draws instanced ranges of their sub-meshes. Bind uploads a mesh
 * when its version has moved on and leaves its vertex array current; PointInstances then aims that
 * array's attributes 4 to 7 into the shared instance buffer, and Draw issues the call.
 * UploadInstances must run before PointInstances, because it creates and fills the buffer those
 * attributes refer to. Entries are keyed by mesh id and stay until Collect or Clear deletes them.
 */
#include "platform/render/GlMeshCache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/math/Matrix4x4.h"
#include "platform/render/Mesh.h"

namespace fw::gl {
namespace {

struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
  uint8_t color[4];
};

// Clamping first keeps out-of-range colours from wrapping in the byte; 0.5 gives 127.5, which
// rounds to 128.
uint8_t Byte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void Delete(const auto& e) {
  glDeleteVertexArrays(1, &e.vao);
  glDeleteBuffers(1, &e.vbo);
  glDeleteBuffers(1, &e.ibo);
}

}  // namespace

MeshCache::~MeshCache() {
  Clear();
}

void MeshCache::Clear() {
  for (auto& [id, e] : entries_)
    Delete(e);
  entries_.clear();
  if (instances_) glDeleteBuffers(1, &instances_);
  instances_ = 0;
  instanceCapacity_ = 0;
}

bool MeshCache::Bind(const Mesh& mesh) {
  if (!mesh.valid() || mesh.data().indices.empty()) return false;
  Entry& e = entries_[mesh.id()];
  // The array name is tested as well as the version, because a new entry starts at version 0 and
  // has nothing uploaded.
  if (e.vao && e.version == mesh.version()) {
    glBindVertexArray(e.vao);
    return true;
  }
  if (!e.vao) {
    glGenVertexArrays(1, &e.vao);
    glGenBuffers(1, &e.vbo);
    glGenBuffers(1, &e.ibo);
  }
  const MeshData& d = mesh.data();
  std::vector<Vertex> vertices(d.positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    Vertex& v = vertices[i];
    const Vector3& p = d.positions[i];
    // Absent streams fall back to an up normal, zero uv and white. A stream that is present must
    // be as long as the positions, since it is read with the same index.
    const Vector3 n = d.normals.empty() ? Vector3::up() : d.normals[i];
    const Vector2 t = d.uvs.empty() ? Vector2::zero() : d.uvs[i];
    const Vector4 c = d.colors.empty() ? Vector4(1, 1, 1, 1) : d.colors[i];
    v = {
        {p.x, p.y, p.z}, {n.x, n.y, n.z}, {t.x, t.y}, {Byte(c.x), Byte(c.y), Byte(c.z), Byte(c.w)}};
  }
  glBindVertexArray(e.vao);
  glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
  // The vertex array records this index buffer binding, so it has to be bound first; later,
  // binding the array alone brings the indices back.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, d.indices.size() * sizeof(uint32_t), d.indices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  // Divisor 1 steps these four attributes once per instance. Their pointers are left to
  // PointInstances.
  for (int c = 0; c < 4; ++c) {
    glEnableVertexAttribArray(4 + c);
    glVertexAttribDivisor(4 + c, 1);
  }
  e.version = mesh.version();
  return true;
}

void MeshCache::UploadInstances(const std::vector<Matrix4x4>& matrices) {
  if (!instances_) glGenBuffers(1, &instances_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  const size_t bytes = std::max<size_t>(matrices.size(), 1) * sizeof(Matrix4x4);
  // Growth at least doubles: room for 10 matrices becomes 20 when 11 arrive, but 25 when 25
  // arrive.
  if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
  // Fresh storage every time (orphaning) lets the driver keep drawing from the old one.
  glBufferData(GL_ARRAY_BUFFER, instanceCapacity_, nullptr, GL_STREAM_DRAW);
  if (!matrices.empty()) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, matrices.size() * sizeof(Matrix4x4), matrices.data());
  }
}

void MeshCache::PointInstances(uint32_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  const size_t base = static_cast<size_t>(first) * sizeof(Matrix4x4);
  for (int c = 0; c < 4; ++c) {
    glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4x4),
                          reinterpret_cast<void*>(base + c * 4 * sizeof(float)));
  }
}

int MeshCache::Draw(const Mesh& mesh, int subMesh, uint32_t count) {
  const SubMesh range = mesh.data().subMesh(subMesh);
  if (range.indexCount == 0 || count == 0) return 0;
  glDrawElementsInstanced(
      GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
      reinterpret_cast<void*>(static_cast<uintptr_t>(range.firstIndex) * sizeof(uint32_t)),
      static_cast<GLsizei>(count));
  // Triangles over all instances: 36 indices drawn 5 times give 12 * 5 = 60.
  return static_cast<int>(range.indexCount / 3 * count);
}

void MeshCache::Collect() {
  for (uint32_t id : Mesh::TakeReleased()) {
    auto it = entries_.find(id);
    if (it == entries_.end()) continue;
    Delete(it->second);
    entries_.erase(it);
  }
}

}  // namespace fw::gl
