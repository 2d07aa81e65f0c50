#pragma once
// Trims the post-processing of the scene's volumes to what the quality level affords: from the
// normal level down the colour grading and the vignette go, and the bloom is always built at a
// quarter of the size with a tight spread. The adaptive resolution switches the bloom off
// altogether when even its lowest render scale is too slow.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
struct Bloom;
struct ColorAdjustments;
class Volume;
struct Vignette;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class PostProcessOptimizer : public Behaviour {
 public:
  /// The volumes whose profiles are trimmed.
  std::vector<Ref<Volume>> volume;
  /// When set the optimizer leaves the profiles alone when it is created (the scene trims
  /// them itself).
  bool levels = false;

  void OnCreate() override;
  /// The bloom of every profile off.
  void DisableBloom();

  static void Reflect(TypeBuilder<PostProcessOptimizer>& t);

 private:
  // The overrides found in the profiles, looked up when the optimizer is created.
  std::vector<ColorAdjustments*> colors_;
  std::vector<Vignette*> vignette_;
  std::vector<Bloom*> bloom_;
};

}  // namespace fw::game
