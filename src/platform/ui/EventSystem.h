#pragma once
// EventSystem: the one place that turns device input into interface events. It keeps the
// selected (focused) element that the keyboard, d-pad and stick move between and that submit
// and cancel go to; casts pointer and touch rays into the canvases; and sends pointer enter,
// exit, press, release, click, drag and scroll events to the elements hit.
//
// The newest enabled event system is the current one and the only one that processes input.

#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/EventData.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiScene.h"

namespace fw::ui {

/// Every element under a screen point that takes pointer hits, topmost first.
std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);

class EventSystem : public Behaviour {
 public:
  /// Selected when the event system starts.
  Ref<GameObject> firstSelectedGameObject;
  bool sendNavigationEvents = true;
  /// Pixels a pointer must move after a press before it counts as a drag.
  int pixelDragThreshold = 10;
  /// Navigation repeats while held: after repeatDelay, then this many moves a second.
  float inputActionsPerSecond = 10.0f;
  float repeatDelay = 0.5f;
  /// Axis length below which a stick counts as centred.
  float moveDeadZone = 0.5f;

  static EventSystem* current();

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  /// Moves the focus (deselect, then select, events sent); null clears it. A call made
  /// while a selection change is being sent is refused with a warning.
  void SetSelectedGameObject(GameObject* object);
  bool alreadySelecting() const { return selecting_; }
  /// Whether the pointer (the mouse: -1) is over an element that takes hits.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  /// One frame of input: navigation, then the mouse, then every touch.
  void Process(const UiInput& input);

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void Update() override;

  static void Reflect(TypeBuilder<EventSystem>& t);

 private:
  void ProcessNavigation(const UiInput& input);
  void ProcessPointer(int id, Vector2 position, bool pressed, bool released, Vector2 scroll);
  void EnterAndExit(PointerEventData& data, GameObject* entered);
  void Press(PointerEventData& data, GameObject* over);
  void Release(PointerEventData& data, GameObject* over);
  void Drag(PointerEventData& data);
  PointerEventData& PointerData(int id);
  /// Every pointer leaves what it is over and is forgotten.
  void LeaveAll();

  Ref<GameObject> selected_;
  bool selecting_ = false;
  bool processing_ = false;
  bool leaveAfterProcessing_ = false;
  std::map<int, PointerEventData> pointers_;
  MoveDirection lastMove_ = MoveDirection::None;
  double nextMoveTime_ = 0.0;
};

}  // namespace fw::ui
