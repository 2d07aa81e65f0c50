#pragma once
// Sets the scale factor of the canvas on the same object from the screen size, so a layout
// authored at a reference resolution keeps its proportions on any screen.

#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/Vector2.h"

namespace fw::ui {

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode : int {
    ConstantPixelSize,   ///< scaleFactor as given
    ScaleWithScreenSize, ///< from referenceResolution and the match rule
    ConstantPhysicalSize ///< the same size in inches on every display (96 pixels per inch)
  };
  enum class ScreenMatchMode : int {
    MatchWidthOrHeight,  ///< blend width and height matching by matchWidthOrHeight
    Expand,              ///< the whole reference area stays visible
    Shrink,              ///< the reference area fills the screen
  };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1920.0f, 1080.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  /// 0 matches the width, 1 the height, between them a blend in log space.
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;

  /// The canvas scale for a screen of this size in pixels.
  float ScaleFor(float width, float height, float dpi = 96.0f) const;

  static void Reflect(TypeBuilder<CanvasScaler>& t);
};

}  // namespace fw::ui
