/*
 * Takes one input snapshot per frame from Update into Process, which sends navigation to the
 * selected object, then makes one ProcessPointer pass for the mouse (id -1) and one for each
 * touch. A pass ray casts the position, updates which objects the pointer is inside, and then
 * handles press, drag, release and scroll in that order. What has to last between frames, such as
 * the press position, click count and drag target, sits in pointers_ under the pointer's id.
 * Handlers run in the middle of this work and may change the selection or disable the system, so
 * the selection is read again between events and pointer data is not cleared until the frame is
 * done.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGeometry.h"

namespace fw::ui {
namespace {

// Kept in the order of enabling, with the current system at the back. If A and then B are enabled,
// B is current; disabling B hands over to A.
std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

UiInputProvider& Provider() {
  static UiInputProvider provider;
  return provider;
}

// The input a run or a test feeds in; the list of systems empties itself as they go.
[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add([] { Provider() = nullptr; });

// Two presses of one element this close together (real time) count as a double click.
constexpr double kDoubleClickSeconds = 0.3;

// The dead zone applies to the length of the stick vector, not to each axis: with 0.5, a move of
// (0.4, 0.4) passes because 0.32 is not below 0.25. A tie between the axes goes to the vertical,
// so that move is Up.
MoveDirection DirectionOf(Vector2 move, float deadZone) {
  if (move.sqrMagnitude() < deadZone * deadZone) return MoveDirection::None;
  if (std::fabs(move.x) > std::fabs(move.y)) {
    return move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  }
  return move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

}  // namespace

namespace events {
// A Behaviour has to be enabled itself as well; any other component only needs its object to be
// active. The component must not be null.
bool Listening(Component* component) {
  if (auto* b = dynamic_cast<Behaviour*>(component)) return b->isActiveAndEnabled();
  return component->gameObject()->activeInHierarchy();
}
}  // namespace events

void SetUiInputProvider(UiInputProvider provider) { Provider() = std::move(provider); }
UiInput CurrentUiInput() { return Provider() ? Provider()() : UiInput{}; }

std::vector<RaycastResult> RaycastAll(Vector2 point) {
  // Kept between calls and filled again by each one, so a HitTest override must not call
  // RaycastAll: that would refill the elements this loop is walking.
  static UiScene scene;
  CollectUiScene(scene);
  std::vector<RaycastResult> hits;
  // Walked backwards because later elements lie on top, which puts the topmost hit first.
  for (auto it = scene.elements.rbegin(); it != scene.elements.rend(); ++it) {
    const UiElement& e = *it;
    Graphic* g = e.graphic;
    if (!g->raycastTarget || !e.blocksRaycasts) continue;
    // A negative clip index means the element is not clipped.
    if (e.clip >= 0 && !scene.clips[e.clip].Contains(point)) continue;
    const RectTransform* rt = g->rectTransform();
    Vector2 quad[4];
    if (!ScreenCorners(*rt, *e.canvas, quad) || !PointInQuad(quad, point)) continue;
    Vector2 local;
    // HitTest works in the element's own units, so the screen point is mapped back through the
    // quad first.
    if (!ScreenToLocal(quad, rt->rect(), point, local) || !g->HitTest(local)) continue;
    RaycastResult hit;
    hit.gameObject = g->gameObject();
    hit.graphic = g;
    hit.canvas = e.canvas;
    // The topmost hit gets 0 and those beneath it -1, -2 and so on, so a larger depth is nearer
    // the viewer.
    hit.depth = -static_cast<int>(hits.size());
    hit.screenPosition = point;
    hits.push_back(hit);
  }
  return hits;
}

EventSystem* EventSystem::current() {
  auto& systems = Systems();
  return systems.empty() ? nullptr : systems.back();
}

void EventSystem::OnEnable() { Systems().push_back(this); }

void EventSystem::OnDisable() {
  // Done before the check below, so stillCurrent in Process fails from here on and no further
  // pointer is handled this frame.
  std::erase(Systems(), this);
  // Switched off by a handler of its own events: the pointer data in use must outlive them,
  // so the pointers leave once this frame's events are done.
  if (processing_) {
    leaveAfterProcessing_ = true;
    return;
  }
  LeaveAll();
}

void EventSystem::LeaveAll() {
  // Pointers inside elements leave them, so nothing stays highlighted.
  for (auto& [id, data] : pointers_) EnterAndExit(data, nullptr);
  pointers_.clear();
}

void EventSystem::OnStart() {
  if (firstSelectedGameObject && !selected_) SetSelectedGameObject(firstSelectedGameObject.get());
}

void EventSystem::Update() { Process(CurrentUiInput()); }

// OnDeselect runs while the old object is still the current selection, and OnSelect once the new
// one is. The selecting_ flag covers both calls, so neither handler can start a nested change.
void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (selecting_) {
    Log::Warning("the selection is being changed already; ignoring a change to \"{}\"",
                 object ? object->name() : std::string("nothing"));
    return;
  }
  if (object == selected_.get()) return;
  selecting_ = true;
  BaseEventData data(this);
  events::Execute<DeselectHandler>(selected_.get(),
                                   [&](DeselectHandler& h) { h.OnDeselect(data); });
  selected_ = object;
  events::Execute<SelectHandler>(object, [&](SelectHandler& h) { h.OnSelect(data); });
  selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && static_cast<bool>(it->second.pointerEnter);
}

// References into the map stay valid when other ids are added, so a pass can hold one while
// handlers run. Only an erase ends it, which is why Process and LeaveAll erase after the events
// are sent.
PointerEventData& EventSystem::PointerData(int id) {
  auto [it, added] = pointers_.try_emplace(id, this);
  if (added) it->second.pointerId = id;
  return it->second;
}

void EventSystem::Process(const UiInput& input) {
  // The processing_ test also stops a handler from starting a second frame inside this one.
  if (current() != this || processing_) return;
  processing_ = true;
  // A handler may switch this system off (a button that hides the menu with it) or make
  // another current: nothing further is sent this frame.
  const auto stillCurrent = [this] { return current() == this; };
  if (sendNavigationEvents) ProcessNavigation(input);
  if (input.mousePresent && stillCurrent()) {
    ProcessPointer(-1, input.mousePosition, input.mouseDown, input.mouseUp, input.scrollDelta);
  }
  for (const UiTouch& touch : input.touches) {
    if (!stillCurrent()) break;
    const bool began = touch.phase == TouchPhase::Began;
    const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    ProcessPointer(touch.fingerId, touch.position, began, ended, {});
    if (ended) {
      // A finger that lifts leaves whatever it was over.
      EnterAndExit(PointerData(touch.fingerId), nullptr);
      // The mouse entry stays, but a lifted finger's is dropped, so a later touch with the same id
      // starts from fresh data.
      pointers_.erase(touch.fingerId);
    }
  }
  processing_ = false;
  if (leaveAfterProcessing_) {
    leaveAfterProcessing_ = false;
    LeaveAll();
  }
}

void EventSystem::ProcessNavigation(const UiInput& input) {
  GameObject* selected = selected_.get();
  const double now = Time::unscaledTime();
  const MoveDirection dir = DirectionOf(input.move, moveDeadZone);
  if (dir == MoveDirection::None) {
    lastMove_ = MoveDirection::None;
  } else if (dir != lastMove_ || now >= nextMoveTime_) {
    nextMoveTime_ = now + (dir != lastMove_ ? repeatDelay
                                             : 1.0 / std::max(0.01f, inputActionsPerSecond));
    lastMove_ = dir;
    if (selected) {
      AxisEventData data(this);
      data.moveVector = input.move;
      data.moveDir = dir;
      events::Execute<MoveHandler>(selected, [&](MoveHandler& h) { h.OnMove(data); });
    }
  }
  // OnMove may have changed the selection, so a submit in the same frame goes to the newly
  // selected object.
  selected = selected_.get();
  if (selected && input.submit) {
    BaseEventData data(this);
    events::Execute<SubmitHandler>(selected, [&](SubmitHandler& h) { h.OnSubmit(data); });
  }
  selected = selected_.get();
  if (selected && input.cancel) {
    BaseEventData data(this);
    events::Execute<CancelHandler>(selected, [&](CancelHandler& h) { h.OnCancel(data); });
  }
}

void EventSystem::ProcessPointer(int id, Vector2 position, bool pressed, bool released,
                                 Vector2 scroll) {
  PointerEventData& data = PointerData(id);
  // Must be worked out before position is overwritten. A press starts from zero so that the jump
  // to where a finger lands does not count as movement.
  data.delta = pressed ? Vector2::zero() : position - data.position;
  data.position = position;
  data.scrollDelta = scroll;
  data.used = false;
  const std::vector<RaycastResult> hits = RaycastAll(position);
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  GameObject* over = data.pointerCurrentRaycast.gameObject.get();

  EnterAndExit(data, over);
  // A press and a release in one frame both run, in this order, which still gives a full click.
  // Plain dragging is left out of such frames; Release finishes a drag itself.
  if (pressed) Press(data, over);
  if (!pressed && !released) Drag(data);
  if (released) Release(data, over);
  if (scroll.sqrMagnitude() > 0.0f) {
    events::ExecuteHierarchy<ScrollHandler>(over, [&](ScrollHandler& h) { h.OnScroll(data); });
  }
}

// pointerEnter is the innermost object under the pointer; hovered holds it and its parents,
// innermost first. Moving from button A to button B on one panel exits A and enters B, while the
// panel hears nothing.
void EventSystem::EnterAndExit(PointerEventData& data, GameObject* entered) {
  // Drop what has gone since the last frame.
  std::erase_if(data.hovered, [](const Ref<GameObject>& r) { return !r; });
  GameObject* previous = data.pointerEnter.get();
  // Also taken when the object last entered has been destroyed: its surviving parents get an exit
  // here and are then entered afresh below.
  if (!entered || !previous) {
    for (auto it = data.hovered.begin(); it != data.hovered.end(); ++it) {
      events::Execute<PointerExitHandler>(it->get(),
                                          [&](PointerExitHandler& h) { h.OnPointerExit(data); });
    }
    data.hovered.clear();
    data.pointerEnter = nullptr;
    previous = nullptr;
    if (!entered) return;
  }
  if (previous == entered) return;
  // The nearest object above both: the pointer stays inside it and its parents.
  Transform* common = nullptr;
  for (Transform* t = previous ? previous->transform() : nullptr; t && !common; t = t->parent()) {
    if (entered->transform()->IsChildOf(t)) common = t;
  }
  for (Transform* t = previous ? previous->transform() : nullptr; t && t != common;
       t = t->parent()) {
    GameObject* object = t->gameObject();
    events::Execute<PointerExitHandler>(object,
                                        [&](PointerExitHandler& h) { h.OnPointerExit(data); });
    std::erase(data.hovered, Ref<GameObject>(object));
  }
  data.pointerEnter = entered;
  std::vector<Ref<GameObject>> added;
  for (Transform* t = entered->transform(); t && t != common; t = t->parent()) {
    added.push_back(t->gameObject());
  }
  // Parents hear of the entry before their children.
  for (auto it = added.rbegin(); it != added.rend(); ++it) {
    events::Execute<PointerEnterHandler>(it->get(),
                                         [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
  // Put in front to keep the innermost-first order.
  data.hovered.insert(data.hovered.begin(), added.begin(), added.end());
}

void EventSystem::Press(PointerEventData& data, GameObject* over) {
  data.eligibleForClick = true;
  data.delta = Vector2::zero();
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  // Pressing outside the selected element (or on nothing) takes the focus away from it.
  if (events::HandlerObject<SelectHandler>(over) != selected_.get()) SetSelectedGameObject(nullptr);

  GameObject* pressed = events::ExecuteHierarchy<PointerDownHandler>(
      over, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
  // An element that handles clicks but not presses still becomes pointerPress, which Release needs
  // in order to send the click.
  if (!pressed) pressed = events::HandlerObject<PointerClickHandler>(over);
  const double now = Time::unscaledTime();
  // Timed from the previous press, not the first: presses at 0, 0.2 and 0.4 s on one object count
  // 1, 2 and 3.
  if (pressed && pressed == data.lastPress.get() && now - data.clickTime < kDoubleClickSeconds) {
    ++data.clickCount;
  } else {
    data.clickCount = 1;
  }
  data.clickTime = now;
  data.pointerPress = pressed;
  data.lastPress = pressed;
  data.rawPointerPress = over;
  data.pointerDrag = events::HandlerObject<DragHandler>(over);
  // The handler gets the data before any movement is judged, so it can clear useDragThreshold and
  // let the drag begin without the minimum distance.
  if (GameObject* drag = data.pointerDrag.get()) {
    events::Execute<InitializePotentialDragHandler>(
        drag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
  }
}

void EventSystem::Drag(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.get();
  if (!drag) return;
  if (!data.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Squared lengths are compared: with a threshold of 10, an offset of (6, 7) gives 85 and
    // waits, while (6, 8) gives 100 and begins the drag.
    if (data.useDragThreshold &&
        (data.pressPosition - data.position).sqrMagnitude() < threshold * threshold) {
      return;
    }
    events::Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  // Once it drags, the press is no longer a click.
  if (GameObject* press = data.pointerPress.get(); press && press != drag) {
    events::Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  if (data.IsPointerMoving()) {
    events::Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(data); });
  }
}

// A release never begins a drag, however far the pointer jumped in that frame. The order sent is
// last drag, up, click, end of drag.
void EventSystem::Release(PointerEventData& data, GameObject* over) {
  // A release in the same frame as a small move still finishes the drag first.
  if (data.dragging) Drag(data);
  if (GameObject* press = data.pointerPress.get()) {
    events::Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    // The click needs the release to resolve to the object that was pressed; letting go elsewhere
    // sends only the up event.
    if (data.eligibleForClick && events::HandlerObject<PointerClickHandler>(over) == press) {
      events::Execute<PointerClickHandler>(press,
                                           [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    }
  }
  if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging) {
    events::Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(data); });
  }
  // clickCount, clickTime and lastPress are left alone, because the next press compares against
  // them.
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
  data.dragging = false;
}

// Only the settings are registered; the selection, pointers and repeat timer are working state.
void EventSystem::Reflect(TypeBuilder<EventSystem>& t) {
  t.Field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject);
  t.Field("sendNavigationEvents", &EventSystem::sendNavigationEvents);
  t.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
  t.Field("inputActionsPerSecond", &EventSystem::inputActionsPerSecond);
  t.Field("repeatDelay", &EventSystem::repeatDelay);
  t.Field("moveDeadZone", &EventSystem::moveDeadZone);
}

}  // namespace fw::ui
