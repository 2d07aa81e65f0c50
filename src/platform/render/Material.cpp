/*
 * Creates and copies materials, giving each a fresh id, and works out their draw queue.
 */
#include "platform/render/Material.h"

namespace fw {
namespace {
// Starts at 1, leaving 0 as the value of an id not yet assigned.
uint32_t g_nextMaterialId = 1;
}

std::shared_ptr<Material> Material::Create(std::string name, ShaderKind shader) {
  std::shared_ptr<Material> m(new Material());
  m->name = std::move(name);
  m->shader = shader;
  m->id_ = g_nextMaterialId++;
  if (shader == ShaderKind::Particles) {
    m->surface = SurfaceType::Transparent;
    m->cull = CullMode::Off;
  }
  return m;
}

std::shared_ptr<Material> Material::Clone() const {
  std::shared_ptr<Material> m(new Material(*this));
  // The copy constructor duplicated the id too, so it is replaced here; the texture stays shared.
  m->id_ = g_nextMaterialId++;
  // Keeps clones of clones from repeating the suffix.
  if (name.find(" (Instance)") == std::string::npos) m->name += " (Instance)";
  return m;
}

int Material::effectiveRenderQueue() const {
  if (renderQueue >= 0) return renderQueue;
  // Tested before the cutoff, so a transparent material with cutoff 0.5 still gets 3000.
  if (surface == SurfaceType::Transparent) return RenderQueue::kTransparent;
  return alphaCutoff > 0.0f ? RenderQueue::kAlphaTest : RenderQueue::kGeometry;
}

}  // namespace fw
