/*
 * Works out one scale factor from the screen's size or its dots per inch, according to the chosen
 * mode. Canvas::UpdateScreenLayout asks for it and stores the result in the canvas.
 */
#include "platform/ui/CanvasScaler.h"
#include "platform/core/Reflection.h"

#include <algorithm>
#include <cmath>

namespace fw::ui {

float CanvasScaler::ScaleFor(float width, float height, float dpi) const {
  float scale = scaleFactor;
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      break;
    case ScaleMode::ConstantPhysicalSize:
      // 144 dots per inch gives 1.5 times scaleFactor; a dpi of zero or less counts as 96.
      scale = scaleFactor * (dpi > 0.0f ? dpi / 96.0f : 1.0f);
      break;
    case ScaleMode::ScaleWithScreenSize: {
      // A reference size that cannot be divided by leaves the plain scaleFactor as the result.
      if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) break;
      const float sx = width / referenceResolution.x;
      const float sy = height / referenceResolution.y;
      switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
          // In log space, so matching halfway between a screen twice as wide and one half as
          // high gives scale 1 rather than 1.25.
          const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
          // A 3840 × 1080 screen against 1920 × 1080 has sx = 2 and sy = 1: m = 0 gives 2, m = 1
          // gives 1, and m = 0.5 gives 2^0.5, about 1.41.
          scale = std::exp2(std::log2(sx) * (1.0f - m) + std::log2(sy) * m);
          break;
        }
        case ScreenMatchMode::Expand:
          scale = std::min(sx, sy);
          break;
        case ScreenMatchMode::Shrink:
          scale = std::max(sx, sy);
          break;
      }
      break;
    }
  }
  // A screen side of zero makes the logarithm minus infinity and the result 0 or not a number;
  // both become the small positive floor.
  return std::isfinite(scale) && scale > 1e-4f ? scale : 1e-4f;
}

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
  t.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
  t.Field("referenceResolution", &CanvasScaler::referenceResolution);
  t.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
  t.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  t.Field("scaleFactor", &CanvasScaler::scaleFactor);
}

}  // namespace fw::ui
