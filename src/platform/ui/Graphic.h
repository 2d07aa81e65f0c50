#pragma once
// Graphic: the base of everything an interface draws (images, texts). It has a colour, can
// be a target of pointer ray casts, and carries a tint that selectables fade to show their
// state (normal, highlighted, pressed...). The tint fades in real time by default, so menus
// over a paused game still respond.

#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace fw::ui {

class Canvas;
class RectTransform;
class UiDrawContext;

class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  /// Whether pointer ray casts stop at this element.
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  /// The nearest enabled canvas above (or on) this object, or null.
  Canvas* canvas() const;

  /// Adds the element's quads; the context already maps its local space to the screen.
  virtual void Draw(UiDrawContext& context) {}
  /// Whether a point inside the rectangle (in local units) counts as a hit.
  virtual bool HitTest(Vector2 localPoint) const { return true; }

  /// Fades the tint to a colour over duration seconds (real time when ignoreTimeScale).
  /// Without useAlpha the tint's alpha stays.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  /// The tint now.
  Color tint() const;
  /// color × tint: what the element shows.
  Color drawColor() const { return color * tint(); }

  static void Reflect(TypeBuilder<Graphic>& t);

 private:
  double Now() const;
  Color tintFrom_ = Color::white();
  Color tintTo_ = Color::white();
  double fadeStart_ = 0.0;
  float fadeDuration_ = 0.0f;
  bool fadeRealTime_ = true;
};

}  // namespace fw::ui
