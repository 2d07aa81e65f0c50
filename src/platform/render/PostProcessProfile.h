#pragma once
// The image effects of a post-processing volume. A profile holds the effects (overrides) it
// was given; each can be switched on and off on its own, and an effect a profile does not
// hold is not drawn.
//
//   auto profile = std::make_shared<PostProcessProfile>();
//   profile->Add<Bloom>().intensity = 0.8f;
//   if (Bloom* bloom = profile->TryGet<Bloom>()) bloom->active = false;

#include <memory>
#include <optional>
#include <type_traits>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace fw {

struct PostEffect {
  bool active = true;
};

enum class BloomDownscale : uint8_t { Half, Quarter };

/// Light bleeding from bright parts of the image.
struct Bloom : PostEffect {
  float threshold = 1.0f;  ///< brightness (linear light) where bloom starts
  float intensity = 0.5f;
  /// How far the glow spreads (0 tight .. 1 wide).
  float scatter = 0.7f;
  Color tint = Color::white();
  /// The resolution the glow is built at, from the scene's.
  BloomDownscale downscale = BloomDownscale::Half;
};

/// Darkened corners.
struct Vignette : PostEffect {
  Color color = Color::black();
  Vector2 center = Vector2(0.5f, 0.5f);
  float intensity = 0.25f;  ///< 0 .. 1
  float smoothness = 0.4f;  ///< 0 .. 1
  bool rounded = false;     ///< a circle whatever the screen shape
};

struct ColorAdjustments : PostEffect {
  float postExposure = 0.0f;  ///< in stops
  float contrast = 0.0f;      ///< −100 .. 100
  float saturation = 0.0f;    ///< −100 .. 100
  Color colorFilter = Color::white();
};

enum class TonemappingMode : uint8_t { None, Neutral, Filmic };

struct Tonemapping : PostEffect {
  TonemappingMode mode = TonemappingMode::Neutral;
};

/// Blur away from the focus distance, from a thin lens model (needs the depth texture).
struct DepthOfField : PostEffect {
  float focusDistance = 10.0f;  ///< metres
  float focalLength = 50.0f;    ///< millimetres: longer blurs more
  float aperture = 5.6f;        ///< f-number: smaller blurs more
};

class PostProcessProfile {
 public:
  /// The effect of that type, or null when the profile does not hold one.
  template <class T>
  T* TryGet() {
    auto& slot = SlotOf<T>();
    return slot ? &*slot : nullptr;
  }
  template <class T>
  const T* TryGet() const {
    return const_cast<PostProcessProfile*>(this)->TryGet<T>();
  }
  /// Adds the effect (or gives the one there is).
  template <class T>
  T& Add() {
    auto& slot = SlotOf<T>();
    if (!slot) slot.emplace();
    return *slot;
  }
  template <class T>
  void Remove() {
    SlotOf<T>().reset();
  }
  /// True when the profile holds the effect and it is switched on.
  template <class T>
  bool IsActive() const {
    const T* t = TryGet<T>();
    return t && t->active;
  }

 private:
  template <class T>
  std::optional<T>& SlotOf() {
    if constexpr (std::is_same_v<T, Bloom>)
      return bloom_;
    else if constexpr (std::is_same_v<T, Vignette>)
      return vignette_;
    else if constexpr (std::is_same_v<T, ColorAdjustments>)
      return colorAdjustments_;
    else if constexpr (std::is_same_v<T, Tonemapping>)
      return tonemapping_;
    else {
      static_assert(std::is_same_v<T, DepthOfField>, "not a post-processing effect");
      return depthOfField_;
    }
  }
  std::optional<Bloom> bloom_;
  std::optional<Vignette> vignette_;
  std::optional<ColorAdjustments> colorAdjustments_;
  std::optional<Tonemapping> tonemapping_;
  std::optional<DepthOfField> depthOfField_;
};

}  // namespace fw
