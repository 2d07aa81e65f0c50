#include "platform/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace fw::ui {

bool WorldToScreen(const Canvas& canvas, const Vector3& world, Vector2& screen) {
  // The top of the tree decides, also for a nested canvas that sorts on its own.
  if (canvas.topCanvas()->renderMode == RenderMode::ScreenSpaceOverlay) {
    screen = {world.x, world.y};
    return true;
  }
  const auto& projector = Canvas::worldProjector();
  return projector && projector(world, screen);
}

bool ScreenCorners(const Rect& local, const Matrix4x4& localToWorld, const Canvas& canvas,
                   Vector2 corners[4]) {
  const Vector3 points[4] = {{local.xMin(), local.yMin(), 0.0f},
                             {local.xMin(), local.yMax(), 0.0f},
                             {local.xMax(), local.yMax(), 0.0f},
                             {local.xMax(), local.yMin(), 0.0f}};
  for (int i = 0; i < 4; ++i) {
    if (!WorldToScreen(canvas, localToWorld.MultiplyPoint3x4(points[i]), corners[i])) return false;
  }
  return true;
}

bool ScreenCorners(const RectTransform& rect, const Canvas& canvas, Vector2 corners[4]) {
  return ScreenCorners(rect.rect(), rect.localToWorldMatrix(), canvas, corners);
}

bool PointInQuad(const Vector2 quad[4], Vector2 point) {
  // Inside when the point is on the same side of all four edges (either side, so both
  // windings work; a mirrored element flips the winding).
  int positive = 0, negative = 0;
  for (int i = 0; i < 4; ++i) {
    const Vector2 a = quad[i];
    const Vector2 b = quad[(i + 1) % 4];
    const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    if (cross > 0.0f) ++positive;
    else if (cross < 0.0f) ++negative;
  }
  // A degenerate quad (zero area) contains nothing.
  return (positive == 0 || negative == 0) && positive + negative > 0;
}

bool ScreenToLocal(const Vector2 quad[4], const Rect& local, Vector2 screen, Vector2& out) {
  // Bottom-left to bottom-right and to top-left span the rectangle.
  const Vector2 u = quad[3] - quad[0];
  const Vector2 v = quad[1] - quad[0];
  const Vector2 d = screen - quad[0];
  const float det = u.x * v.y - u.y * v.x;
  if (std::fabs(det) < 1e-9f) return false;
  const float fu = (d.x * v.y - d.y * v.x) / det;
  const float fv = (u.x * d.y - u.y * d.x) / det;
  out = {local.x + fu * local.width, local.y + fv * local.height};
  return true;
}

bool ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screen, Vector2& local) {
  const Canvas* canvas = Canvas::Of(&rect);
  Vector2 q[4];
  if (!canvas || !ScreenCorners(rect, *canvas, q)) return false;
  return ScreenToLocal(q, rect.rect(), screen, local);
}

Rect BoundsOf(const Vector2 points[4]) {
  Vector2 lo = points[0], hi = points[0];
  for (int i = 1; i < 4; ++i) {
    lo = Vector2::Min(lo, points[i]);
    hi = Vector2::Max(hi, points[i]);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin());
  const float y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax());
  const float y1 = std::min(a.yMax(), b.yMax());
  if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0.0f, 0.0f);
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace fw::ui
