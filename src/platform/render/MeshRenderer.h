#pragma once
// Draws a mesh with the object's world transform: one material per sub-mesh (the last one
// repeats when there are fewer), shadow casting and receiving, its own on/off switch.
//
// The mesh comes from a MeshFilter on the same object when there is one, otherwise from
// SetMesh. sharedMaterial() is the material as shared with other renderers; material() makes
// this renderer's own copy on first use, so changing it (a colour, a scrolling texture
// offset) leaves the others alone. Physics writes interpolated poses into transforms, so a
// renderer just reads its transform.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace fw {

template <class T>
class TypeBuilder;

enum class ShadowCastingMode : uint8_t { Off, On };

class MeshRenderer : public Component {
 public:
  MeshRenderer();
  ~MeshRenderer() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  /// The mesh drawn: the MeshFilter's when the object has one.
  std::shared_ptr<Mesh> mesh() const;
  void SetMesh(std::shared_ptr<Mesh> mesh);

  const std::shared_ptr<Material>& sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  /// This renderer's own copy of its first material, made on first use.
  const std::shared_ptr<Material>& material();
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
  /// Own copies of every material.
  const std::vector<std::shared_ptr<Material>>& materials();

  ShadowCastingMode shadowCastingMode() const { return shadowCasting_; }
  void SetShadowCastingMode(ShadowCastingMode mode) { shadowCasting_ = mode; }
  bool receiveShadows() const { return receiveShadows_; }
  void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }

  /// World-space box around the drawn mesh (empty at the object's position without a mesh).
  Bounds bounds() const;

  /// The fields scene files and clones carry (RenderTypes.cpp).
  static void Reflect(TypeBuilder<MeshRenderer>& t);

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;  // which materials are this renderer's own copies
  ShadowCastingMode shadowCasting_ = ShadowCastingMode::On;
  bool receiveShadows_ = true;
  bool enabled_ = true;
  // World bounds cached against the transform's change count and the mesh version.
  mutable Bounds cachedBounds_;
  mutable uint64_t cachedChange_ = 0;
  mutable uint64_t cachedMeshVersion_ = 0;
  mutable uint32_t cachedMeshId_ = 0;
};

}  // namespace fw
