/*
 * Moves a content rectangle behind a view by dragging, wheel, glide or code. Both rectangles are
 * compared in the view's local space, and CalculateOffset tells how far content must move to close
 * a gap at an edge. OnBeginDrag records the starting points that OnDrag needs. LateUpdate measures
 * velocity_ during a drag, then uses it after release to glide or to spring back.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGeometry.h"

namespace fw::ui {
namespace {

// How far content pulled past an edge actually goes: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
  // Also avoids dividing by a view size of zero.
  if (viewSize <= 0.0f) return 0.0f;
  // A pull of 100 in a view of 100 gives 1 − 1 / 1.55, so the content goes about 35. The result
  // approaches the view size as the pull grows.
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         Mathf::Sign(overStretching);
}

}  // namespace

// Falls back to the own transform when no viewport is set. The result is null if that is not a
// RectTransform, so callers check it.
RectTransform* ScrollRect::view() const {
  if (RectTransform* v = viewport.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::viewBounds() const {
  const RectTransform* v = view();
  return v ? v->rect() : Rect{};
}

Rect ScrollRect::contentBounds() const {
  const RectTransform* c = content.get();
  const RectTransform* v = view();
  if (!c || !v) return Rect{};
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  // Going through world space puts the content into the view's own coordinates, whatever
  // transforms lie between them.
  const Matrix4x4 toView = v->worldToLocalMatrix();
  Vector2 points[4];
  for (int i = 0; i < 4; ++i) {
    const Vector3 p = toView.MultiplyPoint3x4(corners[i]);
    points[i] = {p.x, p.y};
  }
  Rect bounds = BoundsOf(points);
  // Content smaller than the view counts as view-sized, placed by its pivot, so it rests
  // where its pivot says instead of wobbling between the edges.
  const Rect viewRect = v->rect();
  const Vector2 pivot = c->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = viewRect.size()[axis] - bounds.size()[axis];
    if (excess > 0.0f) {
      Vector2 position = bounds.position();
      Vector2 size = bounds.size();
      // With a view of 100, content of 60 and pivot 1, the minimum moves down by 40 and the
      // maximum stays, so the content rests against the upper edge. Pivot 0 keeps the minimum
      // instead.
      position[axis] -= excess * pivot[axis];
      size[axis] = viewRect.size()[axis];
      bounds = Rect(position, size);
    }
  }
  return bounds;
}

// Returns the correction to add after a planned move of delta. With the view at 0 to 100 and
// content at 0 to 300, a delta of 20 opens a gap at the minimum and yields −20. Content counts as
// at least view-sized, so opposite edges do not both show gaps.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  const Rect cb = contentBounds();
  const Rect vb = viewBounds();
  const Vector2 lo = cb.min() + delta;
  const Vector2 hi = cb.max() + delta;
  if (horizontal) {
    if (lo.x > vb.xMin()) offset.x = vb.xMin() - lo.x;
    else if (hi.x < vb.xMax()) offset.x = vb.xMax() - hi.x;
  }
  if (vertical) {
    if (hi.y < vb.yMax()) offset.y = vb.yMax() - hi.y;
    else if (lo.y > vb.yMin()) offset.y = vb.yMin() - lo.y;
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  const Vector2 current = c->anchoredPosition();
  // A locked axis keeps its present coordinate. The event fires only on a real change, so
  // LateUpdate can call this repeatedly without notifying listeners for nothing.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) {
    c->SetAnchoredPosition(position);
    onValueChanged.Invoke();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  // A left press stops a running glide even if no drag follows.
  if (data.button == PointerEventData::InputButton::Left) velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
  RectTransform* v = view();
  // From the press, not from where the drag threshold was passed, so the content stays
  // under the finger.
  if (!v || !ScreenPointToLocalPoint(*v, data.pressPosition, pointerStartLocal_)) return;
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || data.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() ||
      !content) {
    return;
  }
  Vector2 local;
  RectTransform* v = view();
  if (!v || !ScreenPointToLocalPoint(*v, data.position, local)) return;
  // Worked out from the drag's start, not from the previous event, so distance lost at an edge
  // does not build up and the content follows again once the pointer returns.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  // CalculateOffset expects a move relative to where the content is now, not to the drag's start.
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Rect vb = viewBounds();
    // The position already sits at the edge here; this lets it out again by the damped amount. A
    // pull of 100 past the edge of a 100-wide view has offset −100, and subtracting about −35
    // leaves the content 35 beyond.
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, vb.width);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, vb.height);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  // velocity_ is kept, so LateUpdate carries on with the speed of the drag.
  if (data.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!isActiveAndEnabled() || !content) return;
  Vector2 delta = data.scrollDelta;
  // Wheel up shows what lies above: the content moves down.
  delta.y = -delta.y;
  // A view that scrolls along one axis takes the stronger wheel direction, so a sideways wheel
  // also moves a vertical list.
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
  // Elastic content may overshoot here; LateUpdate draws it back.
  if (movementType == MovementType::Clamped) {
    position += CalculateOffset(position - content->anchoredPosition());
  }
  SetContentPosition(position);
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = Vector2::zero();
  // Otherwise the first drag frame after enabling could measure its speed from an outdated
  // position.
  hasPrevious_ = false;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset(Vector2::zero());
  if (!dragging_ && dt > 0.0f && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // Decided per axis, so one can spring back while the other glides.
      if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
        // SmoothDamp updates speed, so the spring starts from the release velocity and hands its
        // own on to the next frame.
        float speed = velocity_[axis];
        position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                           elasticity, dt);
        // Cuts off the slow tail so that the movement comes to an end.
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        velocity_[axis] = speed;
      } else if (inertia) {
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.25,
        // a speed of 1000 falls to 500 in half a second.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) {
      position += CalculateOffset(position - c->anchoredPosition());
    }
    SetContentPosition(position);
  }
  const Vector2 now = c->anchoredPosition();
  if (dragging_ && inertia && dt > 0.0f && hasPrevious_) {
    // The release speed is the drag's recent speed, smoothed over a few frames.
    const Vector2 measured = (now - previousPosition_) / dt;
    // A frame of 0.02 s blends in a fifth of the new measurement; the cap keeps a long frame from
    // overshooting it.
    velocity_ = Vector2::LerpUnclamped(velocity_, measured, std::min(1.0f, dt * 10.0f));
  }
  // Stored on frames without a drag too, so a new drag has a recent position to measure from.
  previousPosition_ = now;
  hasPrevious_ = true;
}

float ScrollRect::NormalizedPosition(int axis) const {
  const Rect cb = contentBounds();
  const Rect vb = viewBounds();
  const float hidden = cb.size()[axis] - vb.size()[axis];
  // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
  if (hidden <= 0.0f) return vb.min()[axis] > cb.min()[axis] ? 1.0f : 0.0f;
  // 0 means the minimum edges meet, 1 the maximum edges. With the view at 0 to 100 and content at
  // −50 to 250, 200 is hidden and the result is 50 / 200 = 0.25.
  return (vb.min()[axis] - cb.min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
  RectTransform* c = content.get();
  if (!c) return;
  const Rect cb = contentBounds();
  const Rect vb = viewBounds();
  const float hidden = cb.size()[axis] - vb.size()[axis];
  // The inverse of NormalizedPosition: 0.25 with 200 hidden wants the minimum at −50. The value is
  // not clamped, so numbers outside 0 to 1 place content past an edge.
  const float wantedMin = vb.min()[axis] - value * hidden;
  Vector2 position = c->anchoredPosition();
  position[axis] += wantedMin - cb.min()[axis];
  // Set regardless of the scroll directions: code may place content on either axis.
  if (position != c->anchoredPosition()) {
    c->SetAnchoredPosition(position);
    // Stops the glide on this axis, which would otherwise carry the content away from the
    // requested place.
    velocity_[axis] = 0.0f;
    onValueChanged.Invoke();
  }
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedPosition(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedPosition(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }
// The axes are applied one after the other, so listeners may be called twice, the first time with
// only x in place.
void ScrollRect::SetNormalizedPosition(Vector2 v) {
  SetNormalizedAxis(0, v.x);
  SetNormalizedAxis(1, v.y);
}

// Registers the settings but not the running state, such as velocity_ and dragging_.
void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
  t.Field("content", &ScrollRect::content);
  t.Field("viewport", &ScrollRect::viewport);
  t.Field("horizontal", &ScrollRect::horizontal);
  t.Field("vertical", &ScrollRect::vertical);
  t.Field("movementType", &ScrollRect::movementType);
  t.Field("elasticity", &ScrollRect::elasticity);
  t.Field("inertia", &ScrollRect::inertia);
  t.Field("decelerationRate", &ScrollRect::decelerationRate);
  t.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
  t.Field("onValueChanged", &ScrollRect::onValueChanged);
  t.Operation("StopMovement", &ScrollRect::StopMovement);
}

}  // namespace fw::ui
