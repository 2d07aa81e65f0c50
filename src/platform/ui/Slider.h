#pragma once
// Slider: a value between a minimum and a maximum (optionally whole numbers), set by dragging
// or clicking along it, or stepped with the navigation keys along its axis. It stretches its
// fill rectangle and moves its handle to show the value; change handlers hear every change.

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace fw::ui {

class RectTransform;

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
 public:
  enum class Direction : int { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  UiEvent<float> onValueChanged;

  float minValue() const { return min_; }
  void SetMinValue(float v);
  float maxValue() const { return max_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool on);
  float value() const { return value_; }
  /// Clamped to the range (and rounded for whole numbers); handlers run when it changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  /// The value as a fraction of the range.
  float normalizedValue() const;
  void SetNormalizedValue(float v);
  /// One key press moves the value by this much: 1 for whole numbers, a tenth of the range
  /// otherwise.
  float stepSize() const;

  void OnEnable() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnMove(AxisEventData& data) override;

  static void Reflect(TypeBuilder<Slider>& t);

 private:
  void Set(float v, bool notify);
  float ClampValue(float v) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& data);
  bool horizontal() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  }
  bool reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  }

  float min_ = 0.0f;
  float max_ = 1.0f;
  bool whole_ = false;
  float value_ = 0.0f;
};

}  // namespace fw::ui
