#pragma once
// What the event system hands to the elements it talks to: pointer events (mouse and each
// touch), navigation moves and the plain events (select, submit, cancel). Positions are
// screen pixels, origin at the bottom-left, y up.

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace fw::ui {

class Canvas;
class EventSystem;
class Graphic;

enum class MoveDirection { Left, Up, Right, Down, None };

/// One element under a screen point.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Graphic* graphic = nullptr;  ///< valid for the current call only
  Canvas* canvas = nullptr;    ///< the sorting canvas it draws with
  int depth = 0;               ///< 0 for the topmost hit, counting down the stack
  Vector2 screenPosition;
  bool isValid() const { return static_cast<bool>(gameObject); }
};

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* system) : eventSystem(system) {}
  EventSystem* eventSystem;
  /// Marks the event as handled (handlers further along may look).
  void Use() { used = true; }
  bool used = false;
};

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left, Right, Middle };
  using BaseEventData::BaseEventData;

  int pointerId = -1;  ///< -1 the mouse, otherwise a touch's finger id
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;  ///< movement since the last frame
  Vector2 pressPosition;
  Vector2 scrollDelta;
  double clickTime = -1.0;  ///< real time of the last press
  int clickCount = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;

  Ref<GameObject> pointerEnter;    ///< the topmost element under the pointer
  Ref<GameObject> pointerPress;    ///< what took the press (cleared when a drag begins)
  Ref<GameObject> rawPointerPress; ///< what was under the pointer at the press
  Ref<GameObject> pointerDrag;     ///< what takes drag events
  Ref<GameObject> lastPress;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  /// Objects the pointer is inside of, leaf first.
  std::vector<Ref<GameObject>> hovered;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

class AxisEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;
  Vector2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

}  // namespace fw::ui
