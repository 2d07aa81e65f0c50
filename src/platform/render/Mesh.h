#pragma once
// A mesh as renderers hold it: mesh data with a name, its local bounds and a version that
// every change bumps, so the GPU copy is rebuilt only when the data changed. Shared between
// renderers through std::shared_ptr.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/MeshData.h"

namespace fw {

class Mesh {
 public:
  /// A mesh of the data (which should pass MeshData::Validate; a mesh that does not is kept
  /// but draws nothing). Missing normals are computed.
  static std::shared_ptr<Mesh> Create(MeshData data, std::string name = {});
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const MeshData& data() const { return data_; }
  /// Replaces the data (bounds follow).
  void SetData(MeshData data);
  bool valid() const { return valid_; }
  int subMeshCount() const { return data_.subMeshCount(); }

  /// Local bounds: smallest and largest corner.
  Vector3 boundsMin() const { return min_; }
  Vector3 boundsMax() const { return max_; }

  /// Unique for the life of the process; never reused.
  uint32_t id() const { return id_; }
  uint64_t version() const { return version_; }

  /// Ids of meshes destroyed since the last call, so their GPU copies can go too.
  static std::vector<uint32_t> TakeReleased();

 private:
  Mesh() = default;
  std::string name_;
  MeshData data_;
  Vector3 min_, max_;
  uint32_t id_ = 0;
  uint64_t version_ = 1;
  bool valid_ = false;
};

}  // namespace fw
