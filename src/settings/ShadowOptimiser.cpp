/*
 * Turns shadow casting off on each listed renderer when the component is created; empty references
 * are skipped, and nothing here turns it back on.
 */
#include "settings/ShadowOptimiser.h"

#include "platform/core/Reflection.h"
#include "platform/render/MeshRenderer.h"

namespace fw::game {

void ShadowOptimiser::OnCreate() {
  for (const Ref<MeshRenderer>& renderer : meshRenderers) {
    if (renderer) renderer->SetShadowCastingMode(ShadowCastingMode::Off);
  }
}

void ShadowOptimiser::Reflect(TypeBuilder<ShadowOptimiser>& t) {
  t.Field("meshRenderers", &ShadowOptimiser::meshRenderers);
}

}  // namespace fw::game
