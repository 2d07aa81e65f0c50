#pragma once
// ScrollRect: a view that shows part of a larger content rectangle and moves it by dragging,
// by the mouse wheel or by code. Released content keeps moving and slows down (inertia); past
// its edges it is held back and springs back (elastic), stops hard (clamped) or roams freely
// (unrestricted). Scroll views of menus run in real time, so they work while the game is
// paused.
//
// Positions and velocities are in the content's parent units; normalized positions run from 0
// (left, bottom) to 1 (right, top) over the part of the content that does not fit the view.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UiEvent.h"

namespace fw::ui {

class RectTransform;

class ScrollRect : public Behaviour,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  enum class MovementType : int { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  /// The visible area (the scroll view's own rectangle when empty).
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// Seconds the content takes to spring back inside (elastic).
  float elasticity = 0.1f;
  bool inertia = true;
  /// The part of the velocity left after one second.
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1.0f;
  UiEvent<> onValueChanged;

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  /// Ends any gliding or springing at once.
  void StopMovement() { velocity_ = Vector2::zero(); }
  bool dragging() const { return dragging_; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 v);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v);
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);

  /// The content's and the view's rectangles in the view's local space.
  Rect contentBounds() const;
  Rect viewBounds() const;

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;
  void OnDisable() override;
  void LateUpdate() override;

  static void Reflect(TypeBuilder<ScrollRect>& t);

 private:
  RectTransform* view() const;
  /// How far the content must move to sit inside the view after moving it by delta.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentPosition(Vector2 position);
  float NormalizedPosition(int axis) const;
  void SetNormalizedAxis(int axis, float value);

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;
  Vector2 previousPosition_;
  bool hasPrevious_ = false;
};

}  // namespace fw::ui
