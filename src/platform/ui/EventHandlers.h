#pragma once
// The events an interface element can take: a component that derives from one of these gets
// that event when it is enabled and its object is the target (or the nearest object above the
// target that has a handler for it).

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/EventData.h"

namespace fw::ui {

#define FW_UI_HANDLER(Name, Method, Data)    \
  class Name {                               \
   public:                                   \
    virtual ~Name() = default;               \
    virtual void Method(Data& eventData) = 0; \
  };
FW_UI_HANDLER(PointerEnterHandler, OnPointerEnter, PointerEventData)
FW_UI_HANDLER(PointerExitHandler, OnPointerExit, PointerEventData)
FW_UI_HANDLER(PointerDownHandler, OnPointerDown, PointerEventData)
FW_UI_HANDLER(PointerUpHandler, OnPointerUp, PointerEventData)
FW_UI_HANDLER(PointerClickHandler, OnPointerClick, PointerEventData)
FW_UI_HANDLER(InitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
FW_UI_HANDLER(BeginDragHandler, OnBeginDrag, PointerEventData)
FW_UI_HANDLER(DragHandler, OnDrag, PointerEventData)
FW_UI_HANDLER(EndDragHandler, OnEndDrag, PointerEventData)
FW_UI_HANDLER(ScrollHandler, OnScroll, PointerEventData)
FW_UI_HANDLER(SelectHandler, OnSelect, BaseEventData)
FW_UI_HANDLER(DeselectHandler, OnDeselect, BaseEventData)
FW_UI_HANDLER(MoveHandler, OnMove, AxisEventData)
FW_UI_HANDLER(SubmitHandler, OnSubmit, BaseEventData)
FW_UI_HANDLER(CancelHandler, OnCancel, BaseEventData)
#undef FW_UI_HANDLER

namespace events {

/// Whether a component takes events now (behaviours must be enabled and active).
bool Listening(Component* component);

/// The enabled components of an object that handle H.
template <class H>
std::vector<H*> HandlersOn(GameObject* object) {
  std::vector<H*> out;
  if (!object) return out;
  for (Component* c : object->components()) {
    if (H* h = dynamic_cast<H*>(c); h && Listening(c)) out.push_back(h);
  }
  return out;
}

/// The object itself or the nearest one above it with a handler for H, or null.
template <class H>
GameObject* HandlerObject(GameObject* object) {
  for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
    if (!HandlersOn<H>(t->gameObject()).empty()) return t->gameObject();
  }
  return nullptr;
}

/// Sends an event to every handler of H on the object; false when it has none.
template <class H, class F>
bool Execute(GameObject* object, F&& send) {
  const std::vector<H*> handlers = HandlersOn<H>(object);
  for (H* h : handlers) send(*h);
  return !handlers.empty();
}

/// Sends to the nearest object (the target or above) with a handler; returns that object.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* object, F&& send) {
  GameObject* target = HandlerObject<H>(object);
  if (target) Execute<H>(target, send);
  return target;
}

}  // namespace events
}  // namespace fw::ui
