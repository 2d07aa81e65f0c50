#pragma once
// A post-processing volume: the profile of image effects in force. Volumes apply to the
// whole view; when several are enabled, the one with the highest priority wins (the one
// enabled last among equals).

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/PostProcessProfile.h"

namespace fw {

template <class T>
class TypeBuilder;

class Volume : public Component {
 public:
  ~Volume() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  float priority = 0.0f;
  std::shared_ptr<PostProcessProfile> profile = std::make_shared<PostProcessProfile>();

  /// The profile of the winning volume, or null when none is enabled.
  static const PostProcessProfile* Active();

  /// The fields scene files and clones carry (RenderTypes.cpp).
  static void Reflect(TypeBuilder<Volume>& t);

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool enabled_ = true;
};

}  // namespace fw
