/*
 * Each override turns its event into an EventTriggerType and hands it to Fire, which searches
 * triggers for entries of that kind. The event data is dropped on the way, so a callback learns
 * that the event happened but not where or by which pointer.
 */
#pragma once
// EventTrigger: runs handlers when its element gets an interface event, so a scene can wire
// "pointer enters this button" or "this panel is selected" to any component's operation
// without code. Code adds handlers with Add.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UiEvent.h"

namespace fw::ui {

// Values count up from 0 in the order written, so PointerClick is 4. Inserting a name in the
// middle shifts all the later ones, and a number kept elsewhere would then mean another kind; add
// new names at the end.
enum class EventTriggerType : int {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  Drag,
  Scroll,
  Select,
  Deselect,
  Move,
  InitializePotentialDrag,
  BeginDrag,
  EndDrag,
  Submit,
  Cancel,
};

// Implementing an interface is what makes this a handler, whether or not triggers has an entry for
// that kind. The event system can therefore pick the object as a press or drag target even when
// only PointerEnter is wired.
class EventTrigger : public Behaviour,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public DragHandler,
                     public ScrollHandler,
                     public SelectHandler,
                     public DeselectHandler,
                     public MoveHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public EndDragHandler,
                     public SubmitHandler,
                     public CancelHandler {
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    UiEvent<> callback;
    static void Reflect(TypeBuilder<Entry>& t);
  };
  // Several entries may share one eventID; Fire runs them all, in list order.
  std::vector<Entry> triggers;

  /// Adds a code handler for one kind of event.
  void Add(EventTriggerType type, std::function<void()> handler);

  void OnPointerEnter(PointerEventData&) override { Fire(EventTriggerType::PointerEnter); }
  void OnPointerExit(PointerEventData&) override { Fire(EventTriggerType::PointerExit); }
  void OnPointerDown(PointerEventData&) override { Fire(EventTriggerType::PointerDown); }
  void OnPointerUp(PointerEventData&) override { Fire(EventTriggerType::PointerUp); }
  void OnPointerClick(PointerEventData&) override { Fire(EventTriggerType::PointerClick); }
  void OnDrag(PointerEventData&) override { Fire(EventTriggerType::Drag); }
  void OnScroll(PointerEventData&) override { Fire(EventTriggerType::Scroll); }
  void OnSelect(BaseEventData&) override { Fire(EventTriggerType::Select); }
  void OnDeselect(BaseEventData&) override { Fire(EventTriggerType::Deselect); }
  void OnMove(AxisEventData&) override { Fire(EventTriggerType::Move); }
  void OnInitializePotentialDrag(PointerEventData&) override {
    Fire(EventTriggerType::InitializePotentialDrag);
  }
  void OnBeginDrag(PointerEventData&) override { Fire(EventTriggerType::BeginDrag); }
  void OnEndDrag(PointerEventData&) override { Fire(EventTriggerType::EndDrag); }
  void OnSubmit(BaseEventData&) override { Fire(EventTriggerType::Submit); }
  void OnCancel(BaseEventData&) override { Fire(EventTriggerType::Cancel); }

  static void Reflect(TypeBuilder<EventTrigger>& t);

 private:
  void Fire(EventTriggerType type);
};

}  // namespace fw::ui
