#pragma once
// GPU copies of meshes: one vertex array per mesh, rebuilt when the mesh's version changes,
// with the per-instance model matrices (attributes 4..7) pointed at a shared instance buffer
// before each draw. Internal to the render module.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace fw {

class Mesh;
struct Matrix4x4;

namespace gl {

class MeshCache {
 public:
  MeshCache() = default;
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  /// Binds the mesh's vertex array (uploading it first if needed); false when it cannot be drawn.
  bool Bind(const Mesh& mesh);
  /// Uploads the instance matrices of a view; later draws take ranges of them.
  void UploadInstances(const std::vector<Matrix4x4>& matrices);
  /// Points the bound vertex array's instance attributes at instance `first`.
  void PointInstances(uint32_t first);
  /// Draws `count` instances of a sub-mesh of the bound mesh; returns its triangle count.
  int Draw(const Mesh& mesh, int subMesh, uint32_t count);
  /// Deletes the copies of meshes that no longer exist.
  void Collect();
  void Clear();

 private:
  struct Entry {
    unsigned vao = 0, vbo = 0, ibo = 0;
    uint64_t version = 0;
  };
  std::unordered_map<uint32_t, Entry> entries_;
  unsigned instances_ = 0;
  size_t instanceCapacity_ = 0;
};

}  // namespace gl
}  // namespace fw
