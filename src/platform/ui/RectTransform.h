#pragma once
// RectTransform: the transform of interface elements. Besides the pose of a Transform it
// keeps a rectangle laid out against the parent's rectangle:
//
//   anchorMin, anchorMax  corners of the anchor box, as fractions of the parent's rectangle
//   pivot                 the point of the own rectangle that the position refers to
//   anchoredPosition      the pivot's offset from the anchor box's reference point
//   sizeDelta             the own size minus the anchor box's size
//
// so size = (anchorMax − anchorMin) · parentSize + sizeDelta. Units are the canvas's
// reference units, x right and y up. When the parent's rectangle changes, children keep their
// anchored positions and size deltas and move or stretch with it.
//
// The local position (the Transform's) stays the truth for where the pivot is, so code that
// moves an element through Transform works too; anchoredPosition is read back from it.

#include "platform/core/Transform.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace fw::ui {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform() = default;

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 value);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 value);
  /// Both anchors at once (a stretch or a point).
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 value);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 value);
  /// The anchored position with the local z.
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(const Vector3& value);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 value);
  /// The lower-left and upper-right corners' offsets from the anchor box's corners.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 value);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 value);

  /// The rectangle in local space: the pivot is at the origin.
  Rect rect() const;
  /// Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Puts the rectangle inset from one edge of the parent with the given size, anchoring it
  /// to that edge.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  /// Corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 corners[4]) const;
  void GetLocalCorners(Vector3 corners[4]) const;

  /// The parent's rectangle (zero size when the parent is a plain Transform or absent).
  Rect parentRect() const;

  static void Reflect(TypeBuilder<RectTransform>& t);

 protected:
  void OnParentChanged() override;

 private:
  Vector2 AnchorReference(const Rect& parent) const;
  // Brings the cached rectangles up to date with the parent's (after this transform replaced
  // a plain one, or was laid out before its parent).
  void Sync() const;
  void Relayout();
  void ParentRectChanged(const Rect& before, const Rect& after);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  mutable Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
  mutable Rect parentRect_{};
  mutable bool parentKnown_ = false;
};

/// The object's RectTransform, replacing a plain Transform if it has one.
RectTransform* EnsureRectTransform(GameObject* object);

}  // namespace fw::ui
