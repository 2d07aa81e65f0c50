/*
 * Works out the tint on demand from the two end colours, a start time and a duration, so a fade
 * needs no per-frame update.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace fw::ui {

RectTransform* Graphic::rectTransform() const {
  return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const { return Canvas::Of(transform()); }

double Graphic::Now() const { return fadeRealTime_ ? Time::unscaledTime() : Time::time(); }

Color Graphic::tint() const {
  if (fadeDuration_ <= 0.0f) return tintTo_;
  const float t = static_cast<float>((Now() - fadeStart_) / fadeDuration_);
  return Color::Lerp(tintFrom_, tintTo_, t);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  // Read before any field changes, since tint() depends on them all. A fade that interrupts
  // another starts from the colour showing at that moment, without a jump.
  const Color from = tint();
  if (!useAlpha) target.a = from.a;
  tintFrom_ = from;
  tintTo_ = target;
  fadeRealTime_ = ignoreTimeScale;
  // Needs fadeRealTime_ set first, because that picks the clock Now() reads.
  fadeStart_ = Now();
  fadeDuration_ = duration > 0.0f ? duration : 0.0f;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // Starting from the present tint freezes a running colour fade where it is; only alpha moves on.
  Color target = tint();
  target.a = alpha;
  CrossFadeColor(target, duration, ignoreTimeScale, true);
}

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
  t.Field("color", &Graphic::color);
  t.Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace fw::ui
