/*
 * Computes an element's rectangle from its parent's and keeps the local position in step with
 * anchors and pivot. Reading the rectangle or the anchored position goes through Sync, which
 * climbs the parent chain and refreshes the cached rectangles. Changes of size, anchors or pivot
 * end in Relayout, which hands the old and new rectangle to the children; these shift, resize and
 * pass it on in turn. The caches have to be current before a layout field changes, because
 * Relayout recognises a change by comparing with the cached rectangle.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace fw::ui {
namespace {

// The factor is per axis and not clamped, so anchors and pivots outside 0 to 1 extrapolate.
Vector2 LerpPoint(Vector2 a, Vector2 b, Vector2 t) {
  return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

}  // namespace

// The parent syncs itself before it answers, so one read climbs through the RectTransforms above.
// Without such a parent the own size is just sizeDelta.
Rect RectTransform::parentRect() const {
  const auto* p = dynamic_cast<const RectTransform*>(parent());
  return p ? p->rect() : Rect{};
}

// The point of the anchor box that the pivot picks out, in the parent's local space: anchors 0 and
// 1 on a parent spanning -50 to 50 with pivot 0.25 give -25.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  const Vector2 lo = LerpPoint(parent.position(), parent.position() + parent.size(), anchorMin_);
  const Vector2 hi = LerpPoint(parent.position(), parent.position() + parent.size(), anchorMax_);
  return LerpPoint(lo, hi, pivot_);
}

void RectTransform::Sync() const {
  const Rect current = parentRect();
  if (parentKnown_ && current == parentRect_) return;
  parentKnown_ = true;
  parentRect_ = current;
  const Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, current.size()) + sizeDelta_;
  rect_ = Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

void RectTransform::Relayout() {
  Sync();
  const Rect before = rect_;
  const Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, parentRect_.size()) + sizeDelta_;
  rect_ = Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
  // An unchanged rectangle ends the walk down the tree here.
  if (rect_ == before) return;
  for (Transform* child : children()) {
    if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->ParentRectChanged(before, rect_);
  }
}

// With anchors at 1, a centred parent growing from 100 to 200 wide moves the reference point from
// 50 to 100, so the child shifts by 50.
void RectTransform::ParentRectChanged(const Rect& before, const Rect& after) {
  if (!parentKnown_) {
    Relayout();
    return;
  }
  // Keep the anchored position: move the pivot by as much as the reference point moved.
  const Vector2 shift = AnchorReference(after) - AnchorReference(before);
  // Stored before Relayout: otherwise the Sync in there would recompute rect_ first, and the
  // comparison would find no change to pass on.
  parentRect_ = after;
  if (shift.x != 0.0f || shift.y != 0.0f) {
    const Vector3 p = localPosition();
    SetLocalPosition({p.x + shift.x, p.y + shift.y, p.z});
  }
  Relayout();
}

void RectTransform::OnParentChanged() {
  // The transform kept the world (or local) pose; the size follows the new parent.
  parentKnown_ = true;
  // Cached ahead of Relayout for the same reason as in ParentRectChanged.
  parentRect_ = parentRect();
  Relayout();
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  const Vector3 p = localPosition();
  return Vector2(p.x, p.y) - AnchorReference(parentRect_);
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  Sync();
  const Vector2 p = AnchorReference(parentRect_) + value;
  SetLocalPosition({p.x, p.y, localPosition().z});
}

Vector3 RectTransform::anchoredPosition3D() const {
  const Vector2 a = anchoredPosition();
  return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
  Sync();
  const Vector2 p = AnchorReference(parentRect_) + Vector2(value.x, value.y);
  SetLocalPosition({p.x, p.y, value.z});
}

void RectTransform::SetAnchorMin(Vector2 value) { SetAnchors(value, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 value) { SetAnchors(anchorMin_, value); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  // Read with the old anchors and written back with the new ones, which moves the local position
  // by as much as the reference point moved.
  const Vector2 keep = anchoredPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  SetAnchoredPosition(keep);
  Relayout();
}

void RectTransform::SetPivot(Vector2 value) {
  if (value == pivot_) return;
  const Vector2 keep = anchoredPosition();
  pivot_ = value;
  SetAnchoredPosition(keep);
  Relayout();
}

void RectTransform::SetSizeDelta(Vector2 value) {
  if (value == sizeDelta_) return;
  // Runs while the old delta is in place, so rect_ still holds the old size for Relayout to
  // compare with.
  Sync();
  sizeDelta_ = value;
  Relayout();
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Moves the lower-left corner and leaves the upper-right one. Pivot 0.5, delta 100, position 0
// gives an offset of -50; setting -30 makes change 20, delta 80 and position 10, so the other
// offset stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 change = value - offsetMin();
  const Vector2 position = anchoredPosition();
  SetSizeDelta(sizeDelta_ - change);
  SetAnchoredPosition(position + Vector2::Scale(change, Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 change = value - offsetMax();
  const Vector2 position = anchoredPosition();
  // The position grows by change · pivot, exactly what the larger delta takes off in offsetMin, so
  // the lower-left corner stays.
  SetSizeDelta(sizeDelta_ + change);
  SetAnchoredPosition(position + Vector2::Scale(change, pivot_));
}

Rect RectTransform::rect() const {
  Sync();
  return rect_;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Sync();
  const int i = static_cast<int>(axis);
  Vector2 delta = sizeDelta_;
  // Solves the size formula for the delta: size 300 in a parent of 400 with anchors 0.25 and 0.75
  // needs 300 - 200 = 100.
  delta[i] = size - parentRect_.size()[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  const float anchor = end ? 1.0f : 0.0f;
  Vector2 min = anchorMin_, max = anchorMax_;
  min[axis] = anchor;
  max[axis] = anchor;
  SetAnchors(min, max);
  // Both anchors now coincide on this axis, so the delta is the size itself.
  Vector2 delta = sizeDelta_;
  delta[axis] = size;
  SetSizeDelta(delta);
  Vector2 position = anchoredPosition();
  // The pivot's distance from the edge, negative from the top or right: inset 10, size 50, pivot
  // 0.5 gives 35 from the left and -35 from the right.
  position[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
  SetAnchoredPosition(position);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  const Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0.0f};
  corners[1] = {r.xMin(), r.yMax(), 0.0f};
  corners[2] = {r.xMax(), r.yMax(), 0.0f};
  corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  GetLocalCorners(corners);
  const Matrix4x4& m = localToWorldMatrix();
  for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint3x4(corners[i]);
}

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
  t.Inherit<Transform>();
  // Registered with setters instead of raw fields, since new anchors, pivot or size must also
  // reach the children.
  t.Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin);
  t.Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax);
  t.Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot);
  t.Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
  t.Property("anchoredPosition", &RectTransform::anchoredPosition,
             &RectTransform::SetAnchoredPosition);
}

RectTransform* EnsureRectTransform(GameObject* object) {
  if (!object) return nullptr;
  if (auto* rt = dynamic_cast<RectTransform*>(object->transform())) return rt;
  return object->AddComponent<RectTransform>();
}

}  // namespace fw::ui
