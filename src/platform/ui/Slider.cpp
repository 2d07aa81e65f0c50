/*
 * Keeps a value inside a range and shows it through the anchors of the fill and the handle.
 * Pointer positions, navigation steps and calls from code end in Set, which clamps, stores,
 * updates the visuals and then notifies if asked. Range changes and enabling are quiet, while
 * dragging, stepping and SetValue notify.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGeometry.h"

namespace fw::ui {

// A value that is not finite becomes the minimum. The bounds are ordered first because std::clamp
// needs the low one first, and the minimum may lie above the maximum while a range is being set.
// With whole numbers from 0 to 10, 3.6 gives 4 and 12 gives 10.
float Slider::ClampValue(float v) const {
  if (!std::isfinite(v)) v = min_;
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (whole_) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  const float clamped = ClampValue(v);
  // The visuals are updated even for an unchanged value, since the range may have moved: 5 sits at
  // 0.5 in 0 to 10, but at 0.25 once the maximum is 20.
  if (clamped == value_) {
    UpdateVisuals();
    return;
  }
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

// Changing the range clamps the value quietly: scene files set the range while they load,
// when handlers must not run yet.
void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, false);
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, false);
}

void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  Set(value_, false);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero.
  if (max_ == min_) return 0.0f;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(min_ + (max_ - min_) * std::clamp(v, 0.0f, 1.0f)); }

float Slider::stepSize() const { return whole_ ? 1.0f : (max_ - min_) * 0.1f; }

// At a fraction of 0.3 the fill spans 0 to 0.3 along the axis, or 0.7 to 1 when reversed; both
// handle anchors sit at 0.3 or 0.7.
void Slider::UpdateVisuals() {
  const int axis = horizontal() ? 0 : 1;
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    Vector2 lo = Vector2::zero(), hi = Vector2::one();
    if (reversed()) {
      lo[axis] = 1.0f - n;
    } else {
      hi[axis] = n;
    }
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 lo = Vector2::zero(), hi = Vector2::one();
    const float at = reversed() ? 1.0f - n : n;
    lo[axis] = at;
    hi[axis] = at;
    handle->SetAnchors(lo, hi);
  }
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  value_ = ClampValue(value_);
  UpdateVisuals();
}

// Turns the pointer into a fraction of the track: with the left edge at -80 and a width of 160, a
// local x of 40 gives 120 / 160 = 0.75, or 0.25 when reversed. SetNormalizedValue clamps positions
// beyond the ends.
void Slider::UpdateDrag(const PointerEventData& data) {
  // The track: the handle's parent, else the fill's parent, else the slider itself.
  const RectTransform* track = nullptr;
  for (const Ref<RectTransform>& part : {handleRect, fillRect}) {
    if (part && !track) track = dynamic_cast<const RectTransform*>(part->parent());
  }
  if (!track) track = dynamic_cast<const RectTransform*>(transform());
  Vector2 local;
  if (!track || !ScreenPointToLocalPoint(*track, data.position, local)) return;
  const Rect r = track->rect();
  const int axis = horizontal() ? 0 : 1;
  const float size = r.size()[axis];
  if (size <= 0.0f) return;
  float n = (local[axis] - r.position()[axis]) / size;
  if (reversed()) n = 1.0f - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  Selectable::OnPointerDown(data);
  UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() ||
      !IsInteractable()) {
    return;
  }
  UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
  // A slider follows the finger at once rather than after the drag threshold.
  data.useDragThreshold = false;
}

void Slider::OnMove(AxisEventData& data) {
  if (!isActiveAndEnabled() || !IsInteractable()) {
    Selectable::OnMove(data);
    return;
  }
  const bool alongAxis = horizontal() ? (data.moveDir == MoveDirection::Left ||
                                         data.moveDir == MoveDirection::Right)
                                      : (data.moveDir == MoveDirection::Up ||
                                         data.moveDir == MoveDirection::Down);
  // In Explicit and None modes the keys do not step the value; the base handles the move.
  const bool onlyThisAxis =
      navigation.mode == Navigation::Mode::Automatic ||
      (horizontal() ? navigation.mode == Navigation::Mode::Horizontal
                    : navigation.mode == Navigation::Mode::Vertical);
  if (!alongAxis || !onlyThisAxis) {
    Selectable::OnMove(data);
    return;
  }
  // On a right-to-left slider the Right key lowers the value, so the handle still moves right. At
  // the end of the range the value stays, but the event is used and the focus does not move on.
  const bool increase = data.moveDir == MoveDirection::Right || data.moveDir == MoveDirection::Up;
  SetValue(value_ + ((increase != reversed()) ? stepSize() : -stepSize()));
  data.Use();
}

void Slider::Reflect(TypeBuilder<Slider>& t) {
  t.Inherit<Selectable>();
  t.Field("fillRect", &Slider::fillRect);
  t.Field("handleRect", &Slider::handleRect);
  t.Field("direction", &Slider::direction);
  t.Property("minValue", &Slider::minValue, &Slider::SetMinValue);
  t.Property("maxValue", &Slider::maxValue, &Slider::SetMaxValue);
  t.Property("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers);
  // Written without notifying, so setting it by reflection runs no handlers; the SetValue
  // operation below does notify.
  t.Property("value", &Slider::value, &Slider::SetValueWithoutNotify);
  t.Field("onValueChanged", &Slider::onValueChanged);
  t.Operation("SetValue", &Slider::SetValue);
}

}  // namespace fw::ui
