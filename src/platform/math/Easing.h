#pragma once
// Easing. The game eases a value x towards a goal y by a factor f each frame or step:
// x := x + (y - x) * f, with f clamped to [0, 1] (0 keeps x, 1 jumps to y). Ease() is that
// step for floats, vectors and colours alike.
//
// The classic ease curves below map progress t in [0, 1] (clamped) to an eased fraction, for
// menus and transitions: In starts slow, Out ends slow, InOut does both; Back overshoots a
// little before settling (its result leaves [0, 1] for a moment).

#include "platform/math/Mathf.h"

namespace fw {

struct Easing {
  /// One easing step from x towards y. Works for float, Vector2/3/4 and Color.
  template <class T>
  static constexpr T Ease(T x, T y, float f) {
    return x + (y - x) * Mathf::Clamp01(f);
  }

  static constexpr float InQuad(float t) {
    t = Mathf::Clamp01(t);
    return t * t;
  }
  static constexpr float OutQuad(float t) {
    t = Mathf::Clamp01(t);
    return 1 - (1 - t) * (1 - t);
  }
  static constexpr float InOutQuad(float t) {
    t = Mathf::Clamp01(t);
    return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  }
  static constexpr float InCubic(float t) {
    t = Mathf::Clamp01(t);
    return t * t * t;
  }
  static constexpr float OutCubic(float t) {
    t = Mathf::Clamp01(t);
    return 1 - (1 - t) * (1 - t) * (1 - t);
  }
  static constexpr float InOutCubic(float t) {
    t = Mathf::Clamp01(t);
    return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
  }
  /// Pulls back (down to about -0.1) before going.
  static constexpr float InBack(float t) { return InBackWith(Mathf::Clamp01(t), kBack); }
  /// Overshoots (up to about 1.1) before settling.
  static constexpr float OutBack(float t) { return 1 - InBack(1 - Mathf::Clamp01(t)); }
  static constexpr float InOutBack(float t) {
    t = Mathf::Clamp01(t);
    return t < 0.5f ? 0.5f * InBackWith(2 * t, kBackInOut)
                    : 1 - 0.5f * InBackWith(2 - 2 * t, kBackInOut);
  }

 private:
  // How far Back overshoots: 1.70158 gives a 10% pull-back; the in-out form uses a stronger
  // one so each half overshoots as far as the single form.
  static constexpr float kBack = 1.70158f;
  static constexpr float kBackInOut = kBack * 1.525f;
  static constexpr float InBackWith(float t, float k) { return t * t * ((k + 1) * t - k); }
};

}  // namespace fw
