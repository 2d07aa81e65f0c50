/*
 * Keeps drawable mesh data behind an id and a version. SetData is the one path for new data: it
 * validates, fills in absent normals, then recomputes bounds. A destroyed mesh leaves its id in a
 * process-wide list for TakeReleased.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Log.h"

namespace fw {
namespace {

uint32_t g_nextMeshId = 1;
// Leaked on purpose: meshes held by other statics are destroyed after this list would be.
std::vector<uint32_t>& Released() {
  static auto* released = new std::vector<uint32_t>();
  return *released;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Create(MeshData data, std::string name) {
  std::shared_ptr<Mesh> mesh(new Mesh());
  mesh->id_ = g_nextMeshId++;
  mesh->name_ = std::move(name);
  mesh->SetData(std::move(data));
  return mesh;
}

Mesh::~Mesh() {
  Released().push_back(id_);
}

void Mesh::SetData(MeshData data) {
  data_ = std::move(data);
  std::string error;
  valid_ = data_.Validate(&error);
  if (!valid_) {
    Log::Warning("mesh '{}' cannot be drawn: {}", name_, error);
  } else if (data_.normals.empty() && !data_.positions.empty()) {
    data_.RecalculateNormals();
  }
  data_.MinMax(min_, max_);
  ++version_;
}

std::vector<uint32_t> Mesh::TakeReleased() {
  std::vector<uint32_t> out;
  // Swapping with an empty vector empties the list in the same step, so no id is handed out twice.
  out.swap(Released());
  return out;
}

}  // namespace fw
