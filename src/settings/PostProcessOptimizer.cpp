/*
 * Edits the effect overrides inside each volume's profile, once on creation according to the
 * quality level at that moment, and later on request to turn the bloom off. A later change of
 * level does not run the creation step again.
 */
#include "settings/PostProcessOptimizer.h"

#include "platform/core/Reflection.h"
#include "platform/render/PostProcessProfile.h"
#include "platform/render/Volume.h"
#include "settings/QualitySettingsMenu.h"

namespace fw::game {

void PostProcessOptimizer::OnCreate() {
  if (levels) return;
  for (const Ref<Volume>& v : volume) {
    if (!v || !v->profile) continue;
    PostProcessProfile& profile = *v->profile;
    ColorAdjustments* colour = profile.TryGet<ColorAdjustments>();
    Vignette* corners = profile.TryGet<Vignette>();
    Bloom* glow = profile.TryGet<Bloom>();
    // Stored even when null, so the same index in all three lists means the same profile.
    colors_.push_back(colour);
    vignette_.push_back(corners);
    bloom_.push_back(glow);
    if (QualitySettingsMenu::value <= 2) {
      if (colour) colour->active = false;
      if (corners) corners->active = false;
    }
    if (glow) {
      glow->scatter = 0.05f;
      glow->downscale = BloomDownscale::Quarter;
    }
  }
}

// Searches the profiles afresh instead of using bloom_, which stays empty when levels made
// OnCreate return early.
void PostProcessOptimizer::DisableBloom() {
  for (const Ref<Volume>& v : volume) {
    if (!v || !v->profile) continue;
    if (Bloom* glow = v->profile->TryGet<Bloom>()) glow->active = false;
  }
}

void PostProcessOptimizer::Reflect(TypeBuilder<PostProcessOptimizer>& t) {
  t.Field("volume", &PostProcessOptimizer::volume);
  t.Field("levels", &PostProcessOptimizer::levels);
  t.Operation("DisableBloom", &PostProcessOptimizer::DisableBloom);
}

}  // namespace fw::game
