#pragma once
// Image: a coloured rectangle, plain or showing a sprite, drawn whole (simple), with its
// corners kept and middle stretched (sliced), or partly (filled: from one side, or around the
// centre like a clock hand for timers and progress rings).

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace fw {
struct TextureHandle;
}

namespace fw::ui {

class Image : public Graphic {
 public:
  enum class Type : int { Simple, Sliced, Filled };
  enum class FillMethod : int { Horizontal, Vertical, Radial360 };
  /// Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  /// Radial360: 0 bottom, 1 right, 2 top, 3 left.
  using FillOrigin = int;

  SpritePtr sprite;  ///< null: a plain colour
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;  ///< sliced: draw the middle
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1.0f;
  FillOrigin fillOrigin = 0;
  bool fillClockwise = true;
  /// Sliced borders are the sprite's pixels divided by this.
  float pixelsPerUnitMultiplier = 1.0f;
  /// Pointer hits only where the sprite's alpha reaches this (0: the whole rectangle).
  float alphaHitTestMinimumThreshold = 0.0f;

  /// Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

  void Draw(UiDrawContext& context) override;
  bool HitTest(Vector2 localPoint) const override;

  static void Reflect(TypeBuilder<Image>& t);

 private:
  Rect DrawRect() const;
  void DrawSliced(UiDrawContext& context, const Rect& r, Color color, TextureHandle texture);
  void DrawFilled(UiDrawContext& context, const Rect& r, Color color, TextureHandle texture);
};

}  // namespace fw::ui
