#include "platform/render/StaticBatching.h"

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace fw {
namespace {

// Keyed by the material's id rather than its address: the groups are made in key order, and
// the merged objects must come out in the same order in every run.
struct GroupKey {
  uint32_t material;
  bool cast, receive;
  int layer;
  long cellX, cellZ;
  bool operator<(const GroupKey& o) const {
    return std::tie(material, cast, receive, layer, cellX, cellZ) <
           std::tie(o.material, o.cast, o.receive, o.layer, o.cellX, o.cellZ);
  }
};

// One sub-mesh of a mesh as a mesh of its own (its vertices and that range of triangles).
MeshData OnlySubMesh(const MeshData& m, int subMesh) {
  if (m.subMeshCount() == 1) return m;
  MeshData out = m;
  const SubMesh range = m.subMesh(subMesh);
  out.indices.assign(m.indices.begin() + range.firstIndex,
                     m.indices.begin() + range.firstIndex + range.indexCount);
  out.subMeshes.clear();
  return out;
}

}  // namespace

std::vector<MeshRenderer*> CombineStatic(GameObject* root, const StaticBatchingOptions& options) {
  if (!root) return {};
  return CombineStatic(root->transform()->GetComponentsInChildren<MeshRenderer>(false), options);
}

std::vector<MeshRenderer*> CombineStatic(const std::vector<MeshRenderer*>& renderers,
                                         const StaticBatchingOptions& options) {
  struct Group {
    std::shared_ptr<Material> material;
    std::vector<MeshData> pieces;  // kept alive for Merge
    std::vector<Matrix4x4> transforms;
    std::vector<MeshRenderer*> sources;
  };
  std::map<GroupKey, Group> groups;
  for (MeshRenderer* r : renderers) {
    if (!r || !r->enabled() || !r->gameObject()->activeInTree()) continue;
    std::shared_ptr<Mesh> mesh = r->mesh();
    if (!mesh || !mesh->valid() || r->sharedMaterials().empty()) continue;
    const Vector3 centre = r->bounds().center;
    const long cx = options.cellSize > 0 ? std::lround(std::floor(centre.x / options.cellSize)) : 0;
    const long cz = options.cellSize > 0 ? std::lround(std::floor(centre.z / options.cellSize)) : 0;
    const auto& materials = r->sharedMaterials();
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      const auto& material = materials[std::min<size_t>(s, materials.size() - 1)];
      if (!material) continue;
      GroupKey key{material->id(),
                   r->shadowCastingMode() == ShadowCastingMode::On,
                   r->receiveShadows(),
                   r->gameObject()->layer(),
                   cx,
                   cz};
      Group& g = groups[key];
      g.material = material;
      g.pieces.push_back(OnlySubMesh(mesh->data(), s));
      g.transforms.push_back(r->transform()->localToWorldMatrix());
      if (g.sources.empty() || g.sources.back() != r) g.sources.push_back(r);
    }
  }
  // A piece alone in its group gains nothing from merging, unless another sub-mesh of its
  // renderer is merged: the renderer is switched off, so all of it must be in merged meshes.
  std::set<MeshRenderer*> merged;
  for (const auto& [key, g] : groups) {
    if (g.pieces.size() >= 2) merged.insert(g.sources.begin(), g.sources.end());
  }
  std::vector<MeshRenderer*> made;
  for (auto& [key, g] : groups) {
    if (g.pieces.size() < 2 && !merged.count(g.sources.front())) continue;
    std::vector<MergePart> parts;
    for (size_t i = 0; i < g.pieces.size(); ++i)
      parts.push_back({&g.pieces[i], g.transforms[i], 0});
    GameObject* go = GameObject::Create("Combined " + g.material->name);
    go->SetLayer(key.layer);
    MeshRenderer* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(Mesh::Create(Merge(parts), go->name()));
    r->SetSharedMaterial(g.material);
    r->SetShadowCastingMode(key.cast ? ShadowCastingMode::On : ShadowCastingMode::Off);
    r->SetReceiveShadows(key.receive);
    made.push_back(r);
    for (MeshRenderer* source : g.sources)
      source->SetEnabled(false);
  }
  return made;
}

}  // namespace fw
