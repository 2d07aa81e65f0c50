/*
 * Turns a sprite or a plain colour into textured rectangles and quads for a UiDrawContext. Draw
 * settles the texture and the final rectangle first, then emits one rectangle itself or passes
 * both on to the sliced or filled drawing. HitTest asks DrawRect for the same rectangle, so the
 * alpha test lines up with an aspect-corrected picture. Rectangles have y up while texture
 * coordinates start at the top left, so the drawing code flips the vertical fraction.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Reflection.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDraw.h"

namespace fw::ui {
namespace {

// Stands in for the sprite's texture coordinates when there is no sprite.
const Rect kWhole{0.0f, 0.0f, 1.0f, 1.0f};

// A local point of r in texture coordinates of a sprite part (top-left origin).
Vector2 UvOf(const Rect& r, const Rect& uv, Vector2 p) {
  // An axis of zero size yields fraction 0 instead of a division by zero.
  const float fx = r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f;
  const float fy = r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f;
  // The top edge of r (fy = 1) maps to uv.y, the bottom edge (fy = 0) to uv.y + uv.height.
  return {uv.x + fx * uv.width, uv.y + (1.0f - fy) * uv.height};
}

}  // namespace

Rect Image::DrawRect() const {
  Rect r = rectTransform()->rect();
  if (preserveAspect && sprite && type != Type::Sliced && sprite->size().y > 0.0f &&
      r.height > 0.0f) {
    // The sprite is fitted inside the rectangle: a 200 × 100 sprite in a 100 × 100 rectangle has
    // aspect 2 against 1, so the height becomes 100 / 2 = 50 and the width stays.
    const float spriteAspect = sprite->size().x / sprite->size().y;
    const float rectAspect = r.width / r.height;
    // Taken before the resize, which would otherwise shift the centre; SetCenter puts it back.
    const Vector2 c = r.center();
    if (spriteAspect > rectAspect) {
      r.height = r.width / spriteAspect;
    } else {
      r.width = r.height * spriteAspect;
    }
    r.SetCenter(c);
  }
  return r;
}

void Image::Draw(UiDrawContext& context) {
  const Color c = drawColor();
  const TextureHandle texture = sprite ? context.Handle(sprite->texture()) : TextureHandle{};
  const Rect r = DrawRect();
  switch (type) {
    case Type::Simple:
      context.AddRect(r, sprite ? sprite->uv() : kWhole, c, texture);
      break;
    case Type::Sliced:
      DrawSliced(context, r, c, texture);
      break;
    case Type::Filled:
      DrawFilled(context, r, c, texture);
      break;
  }
}

void Image::DrawSliced(UiDrawContext& context, const Rect& r, Color color, TextureHandle texture) {
  const Vector4 b = sprite ? sprite->border() : Vector4{};
  if (!sprite || (b.x <= 0 && b.y <= 0 && b.z <= 0 && b.w <= 0)) {
    context.AddRect(r, sprite ? sprite->uv() : kWhole, color, texture);
    return;
  }
  // A multiplier of 2 draws a 20-pixel border 10 units thick; zero or less counts as 1.
  const float k = pixelsPerUnitMultiplier > 0.0f ? 1.0f / pixelsPerUnitMultiplier : 1.0f;
  float left = b.x * k, bottom = b.y * k, right = b.z * k, top = b.w * k;
  // A rectangle smaller than its borders shrinks them in proportion instead of overlapping.
  if (left + right > r.width && left + right > 0.0f) {
    // Borders of 30 and 10 in a width of 20 scale by 0.5 to 15 and 5, leaving no middle column.
    const float s = r.width / (left + right);
    left *= s, right *= s;
  }
  if (bottom + top > r.height && bottom + top > 0.0f) {
    const float s = r.height / (bottom + top);
    bottom *= s, top *= s;
  }
  const Vector2 size = sprite->size();
  // Grid lines of the nine parts. xs and ys use the scaled borders, fx and fy the sprite's own
  // pixels, so a shrunken corner still shows its whole piece of the sprite. The indices of both
  // sets must match.
  const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
  const float fx[4] = {0.0f, b.x / size.x, 1.0f - b.z / size.x, 1.0f};
  const float fy[4] = {0.0f, b.y / size.y, 1.0f - b.w / size.y, 1.0f};  // from the bottom
  const Rect uv = sprite->uv();
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      // Drops parts without area, such as the column of a missing border or a middle squeezed to
      // nothing.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      const Rect part = Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]);
      // fy counts from the bottom, so a part's texture starts at its upper line: a bottom row
      // covering 0 to 0.2 starts at 0.8 of the uv height.
      const Rect partUv(uv.x + fx[i] * uv.width, uv.y + (1.0f - fy[j + 1]) * uv.height,
                        (fx[i + 1] - fx[i]) * uv.width, (fy[j + 1] - fy[j]) * uv.height);
      context.AddRect(part, partUv, color, texture);
    }
  }
}

void Image::DrawFilled(UiDrawContext& context, const Rect& r, Color color, TextureHandle texture) {
  // std::clamp passes a NaN through, because both of its comparisons are false; the test below
  // relies on that.
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  // Written so that a fill that is not a number (a fraction divided by zero) draws nothing.
  if (!(amount > 0.0f)) return;
  const Rect uv = sprite ? sprite->uv() : kWhole;
  if (fillMethod != FillMethod::Radial360) {
    Rect part = r;
    if (fillMethod == FillMethod::Horizontal) {
      part.width = r.width * amount;
      // Origin 1 keeps the far edge fixed; other values grow from the left, or from the bottom
      // when vertical.
      if (fillOrigin == 1) part.x = r.xMax() - part.width;
    } else {
      part.height = r.height * amount;
      if (fillOrigin == 1) part.y = r.yMax() - part.height;
    }
    // a is the top-left and b the bottom-right corner in texture space. The sprite is cropped, not
    // squeezed: an amount of 0.25 shows a quarter of it.
    const Vector2 a = UvOf(r, uv, {part.xMin(), part.yMax()});
    const Vector2 b = UvOf(r, uv, {part.xMax(), part.yMin()});
    context.AddRect(part, Rect(a.x, a.y, b.x - a.x, b.y - a.y), color, texture);
    return;
  }
  // Radial: a fan of thin slices from the centre to the rectangle's edge.
  static constexpr float kStartAngle[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
  const float start = kStartAngle[std::clamp(fillOrigin, 0, 3)] * Mathf::Deg2Rad;
  // Angles grow counterclockwise with y up, hence the negative sweep for clockwise.
  const float sweep = amount * 2.0f * Mathf::PI * (fillClockwise ? -1.0f : 1.0f);
  // A full circle takes 64 slices and a quarter 16; a tiny amount still gets one.
  const int steps = std::max(1, static_cast<int>(std::ceil(amount * 64.0f)));
  const Vector2 c = r.center();
  const Vector2 half = r.size() * 0.5f;
  // Follows a ray from the centre to whichever side it meets first. With half sizes 50 and 25, 45
  // degrees ends at (25, 25). The huge distance stands for a side that the ray runs parallel to.
  const auto edge = [&](float angle) {
    const Vector2 d{std::cos(angle), std::sin(angle)};
    const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
    const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
  };
  Vector2 previous = edge(start);
  for (int i = 1; i <= steps; ++i) {
    const Vector2 next = edge(start + sweep * static_cast<float>(i) / steps);
    // The repeated last corner folds the quad into a triangle.
    const Vector2 corners[4] = {c, previous, next, next};
    const Vector2 uvs[4] = {UvOf(r, uv, c), UvOf(r, uv, previous), UvOf(r, uv, next),
                            UvOf(r, uv, next)};
    context.AddQuad(corners, uvs, color, texture);
    previous = next;
  }
}

bool Image::HitTest(Vector2 localPoint) const {
  if (alphaHitTestMinimumThreshold <= 0.0f || !sprite) return true;
  const Rect r = DrawRect();
  // The size checks also keep the divisions below from dividing by zero.
  if (!r.Contains(localPoint) || r.width <= 0.0f || r.height <= 0.0f) return false;
  const Vector2 fraction{(localPoint.x - r.x) / r.width, (localPoint.y - r.y) / r.height};
  return sprite->AlphaAt(fraction) >= alphaHitTestMinimumThreshold;
}

void Image::SetNativeSize() {
  if (!sprite) return;
  // With a multiplier of 2, a 200-pixel sprite gets a size delta of 100.
  const float k = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
  rectTransform()->SetSizeDelta(sprite->size() / k);
}

void Image::Reflect(TypeBuilder<Image>& t) {
  t.Inherit<Graphic>();
  t.Field("sprite", &Image::sprite);
  t.Field("type", &Image::type);
  t.Field("preserveAspect", &Image::preserveAspect);
  t.Field("fillCenter", &Image::fillCenter);
  t.Field("fillMethod", &Image::fillMethod);
  t.Field("fillAmount", &Image::fillAmount);
  t.Field("fillOrigin", &Image::fillOrigin);
  t.Field("fillClockwise", &Image::fillClockwise);
  t.Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
  t.Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
  t.Operation("SetNativeSize", &Image::SetNativeSize);
}

}  // namespace fw::ui
