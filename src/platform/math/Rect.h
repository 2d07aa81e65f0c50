#pragma once
// An axis-aligned rectangle: position (x, y) of its minimum corner and its size. Interface
// layout, screen areas and viewports use it; y grows upwards like the rest of the engine.

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

namespace fw {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_)
      : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}

  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float xMin() const { return Mathf::Min(x, x + width); }
  constexpr float xMax() const { return Mathf::Max(x, x + width); }
  constexpr float yMin() const { return Mathf::Min(y, y + height); }
  constexpr float yMax() const { return Mathf::Max(y, y + height); }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  /// Moves one edge and keeps the opposite one where it is.
  constexpr void SetXMin(float v) {
    width += x - v;
    x = v;
  }
  constexpr void SetXMax(float v) { width = v - x; }
  constexpr void SetYMin(float v) {
    height += y - v;
    y = v;
  }
  constexpr void SetYMax(float v) { height = v - y; }
  constexpr void SetPosition(Vector2 p) {
    x = p.x;
    y = p.y;
  }
  constexpr void SetSize(Vector2 s) {
    width = s.x;
    height = s.y;
  }
  /// Keeps the size and puts the middle at `c`.
  constexpr void SetCenter(Vector2 c) {
    x = c.x - width * 0.5f;
    y = c.y - height * 0.5f;
  }

  /// Whether `point` lies inside: the minimum edges count, the maximum edges do not, so
  /// rectangles that tile a plane never both claim a point. A rectangle of negative size
  /// counts as the area it spans.
  constexpr bool Contains(Vector2 point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
  }
  /// Whether the two share some area (touching edges do not overlap).
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }

  friend constexpr bool operator==(const Rect& p, const Rect& q) {
    return p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height;
  }
};

}  // namespace fw
