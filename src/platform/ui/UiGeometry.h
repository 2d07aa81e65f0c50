#pragma once
// Where interface elements are on the screen: the four corners of an element's rectangle in
// screen pixels (bottom-left origin, y up) through its canvas, and point-in-quad tests for
// pointer hits.

#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace fw::ui {

class Canvas;
class RectTransform;

/// A world point of an element under a canvas, in screen pixels; false when the canvas is
/// world-space and the point cannot be seen (no projector, or behind the camera).
bool WorldToScreen(const Canvas& canvas, const Vector3& world, Vector2& screen);

/// The corners of a rectangle in screen pixels: bottom-left, top-left, top-right,
/// bottom-right. False when they cannot be placed.
bool ScreenCorners(const RectTransform& rect, const Canvas& canvas, Vector2 corners[4]);
bool ScreenCorners(const Rect& local, const Matrix4x4& localToWorld, const Canvas& canvas,
                   Vector2 corners[4]);

/// Whether a point lies inside a convex quad given in either winding.
bool PointInQuad(const Vector2 quad[4], Vector2 point);

/// The local point of rectangle `local` under a screen point, given the rectangle's screen
/// corners (as ScreenCorners gives them); false when the quad has no area.
bool ScreenToLocal(const Vector2 quad[4], const Rect& local, Vector2 screen, Vector2& out);

/// A local point of a rectangle under a screen point (pixels, bottom-left origin); false
/// when the rectangle is not on screen or is seen edge-on.
bool ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screen, Vector2& local);

/// The axis-aligned box around four points.
Rect BoundsOf(const Vector2 points[4]);

/// The overlap of two rectangles (zero size when they do not meet).
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace fw::ui
