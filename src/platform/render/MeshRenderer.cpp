/*
 * Keeps a renderer in the RenderSystem's list while it is enabled and answers which mesh,
 * materials and world box it has. A MeshFilter's mesh wins over the renderer's own. materials_ and
 * owned_ stay the same length, one flag per slot, so a shared material is cloned once, when it is
 * first asked for as this renderer's own, and put back to shared by the setters.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderSystem.h"

namespace fw {
namespace {
const std::shared_ptr<Material> kNoMaterial;
}

MeshRenderer::MeshRenderer() = default;

// Repeats the removal in OnDisable, so the list keeps no pointer to a renderer destroyed while
// enabled.
MeshRenderer::~MeshRenderer() {
  RenderSystem::Remove(RenderSystem::rendererList(), this);
}

void MeshRenderer::OnEnable() {
  RenderSystem::Add(RenderSystem::rendererList(), this);
}
void MeshRenderer::OnDisable() {
  RenderSystem::Remove(RenderSystem::rendererList(), this);
}

std::shared_ptr<Mesh> MeshRenderer::mesh() const {
  if (!gameObject()) return mesh_;  // the registry's default instance belongs to no object
  if (const MeshFilter* filter = GetComponent<MeshFilter>()) {
    if (filter->mesh()) return filter->mesh();
  }
  return mesh_;
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
  // mesh() prefers the filter, so setting only mesh_ would leave the filter's old mesh in use.
  if (MeshFilter* filter = gameObject() ? GetComponent<MeshFilter>() : nullptr) {
    filter->SetMesh(mesh);
  }
  mesh_ = std::move(mesh);
}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
  return materials_.empty() ? kNoMaterial : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
  } else {
    materials_[0] = std::move(material);
    owned_[0] = false;
  }
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

const std::shared_ptr<Material>& MeshRenderer::material() {
  if (materials_.empty()) return kNoMaterial;
  // An empty slot has nothing to clone and stays unowned.
  if (!owned_[0] && materials_[0]) {
    materials_[0] = materials_[0]->Clone();
    owned_[0] = true;
  }
  return materials_[0];
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) {
    if (!owned_[i] && materials_[i]) {
      materials_[i] = materials_[i]->Clone();
      owned_[i] = true;
    }
  }
  return materials_;
}

Bounds MeshRenderer::bounds() const {
  const Transform* t = transform();
  const std::shared_ptr<Mesh> m = mesh();
  if (!m) return Bounds(t->position(), Vector3::zero());
  const uint64_t change = t->changeCount();
  // The id is compared too, because two different meshes can have the same version number.
  if (change == cachedChange_ && m->id() == cachedMeshId_ && m->version() == cachedMeshVersion_) {
    return cachedBounds_;
  }
  // The local box through the world matrix: centre moved, extents by the absolute matrix.
  const Matrix4x4& w = t->localToWorldMatrix();
  const Vector3 lo = m->boundsMin(), hi = m->boundsMax();
  const Vector3 centre = w.MultiplyPoint3x4((lo + hi) * 0.5f);
  const Vector3 e = (hi - lo) * 0.5f;
  Vector3 extents;
  for (int r = 0; r < 3; ++r) {
    // Absolute values keep the terms from cancelling: extents (1, 2, 3) turned 90 degrees about z
    // become (2, 1, 3).
    extents[r] = std::fabs(w(r, 0)) * e.x + std::fabs(w(r, 1)) * e.y + std::fabs(w(r, 2)) * e.z;
  }
  cachedBounds_.center = centre;
  cachedBounds_.extents = extents;
  cachedChange_ = change;
  cachedMeshId_ = m->id();
  cachedMeshVersion_ = m->version();
  return cachedBounds_;
}

}  // namespace fw
