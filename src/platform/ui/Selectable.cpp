/*
 * Keeps the enabled elements in one shared list and turns pointer, focus and navigation events
 * into a shown state. The pointer and focus handlers set a flag and call EvaluateAndTransition,
 * which passes the resulting state to DoStateTransition only when it differs from the last one
 * shown. Moves go through FindAlong to an explicit target or a search over the list, and Navigate
 * then asks the event system to move the focus. The list holds raw pointers, so OnEnable and
 * OnDisable must stay paired.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGeometry.h"

namespace fw::ui {
namespace {

// Built on first use, so it exists whatever order other static objects are initialized in.
std::vector<Selectable*>& All() {
  static std::vector<Selectable*> all;
  return all;
}

Selectable::TriggerHook& Hook() {
  static Selectable::TriggerHook hook;
  return hook;
}

// The element's rectangle on screen, or false when it is not on one.
bool ScreenBox(const Selectable& s, Rect& box) {
  const auto* rt = dynamic_cast<const RectTransform*>(s.transform());
  if (!rt) return false;
  const Canvas* canvas = Canvas::Of(rt);
  Vector2 corners[4];
  if (!canvas || !ScreenCorners(*rt, *canvas, corners)) return false;
  box = BoundsOf(corners);
  return true;
}

}  // namespace

void ColorBlock::Reflect(TypeBuilder<ColorBlock>& t) {
  t.Field("normalColor", &ColorBlock::normalColor);
  t.Field("highlightedColor", &ColorBlock::highlightedColor);
  t.Field("pressedColor", &ColorBlock::pressedColor);
  t.Field("selectedColor", &ColorBlock::selectedColor);
  t.Field("disabledColor", &ColorBlock::disabledColor);
  t.Field("colorMultiplier", &ColorBlock::colorMultiplier);
  t.Field("fadeDuration", &ColorBlock::fadeDuration);
}

void AnimationTriggers::Reflect(TypeBuilder<AnimationTriggers>& t) {
  t.Field("normalTrigger", &AnimationTriggers::normalTrigger);
  t.Field("highlightedTrigger", &AnimationTriggers::highlightedTrigger);
  t.Field("pressedTrigger", &AnimationTriggers::pressedTrigger);
  t.Field("selectedTrigger", &AnimationTriggers::selectedTrigger);
  t.Field("disabledTrigger", &AnimationTriggers::disabledTrigger);
}

const std::vector<Selectable*>& Selectable::allSelectables() { return All(); }
void Selectable::SetAnimationTriggerHook(TriggerHook hook) { Hook() = std::move(hook); }

void Selectable::OnCreate() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  All().push_back(this);
  // The event system may already hold this object as selected, so the flag is read from it instead
  // of waiting for OnSelect.
  if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject()) {
    hasSelection_ = true;
  }
  shownValid_ = false;
  DoStateTransition(currentSelectionState(), true);
}

// Clears the flags so that an earlier press or hover does not show again after re-enabling. Normal
// is shown directly because EvaluateAndTransition returns early for an inactive element.
void Selectable::OnDisable() {
  std::erase(All(), this);
  pointerInside_ = pointerDown_ = hasSelection_ = false;
  DoStateTransition(SelectionState::Normal, true);
}

// Interactability also depends on the canvas groups above; polling picks up a change there without
// any call to this object.
void Selectable::LateUpdate() { EvaluateAndTransition(); }

void Selectable::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  // The switch is already off here, so an OnDeselect that follows from dropping the focus shows
  // Disabled, not Normal.
  if (!on) {
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject()) {
      es->SetSelectedGameObject(nullptr);
    }
  }
  EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

// The first match wins. Pressed is tested before Selected because a press can also select the
// element, and Selected would then hide it. A selected element under the pointer shows Selected,
// not Highlighted.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition() {
  if (!isActiveAndEnabled()) return;
  const SelectionState state = currentSelectionState();
  if (shownValid_ && state == shown_) return;
  DoStateTransition(state, false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  shown_ = state;
  shownValid_ = true;
  switch (transition) {
    case Transition::None:
      break;
    case Transition::ColorTint: {
      Graphic* g = targetGraphic.get();
      if (!g) break;
      // Indexed by SelectionState, so the order must match the enum: Pressed is 2 and picks
      // pressedColor. A new state needs an entry here and in kTriggers.
      static constexpr Color ColorBlock::*kColors[] = {
          &ColorBlock::normalColor, &ColorBlock::highlightedColor, &ColorBlock::pressedColor,
          &ColorBlock::selectedColor, &ColorBlock::disabledColor};
      const Color tint = colors.*kColors[static_cast<int>(state)] * colors.colorMultiplier;
      g->CrossFadeColor(tint, instant ? 0.0f : colors.fadeDuration, true, true);
      break;
    }
    case Transition::Animation: {
      static const std::string AnimationTriggers::*kTriggers[] = {
          &AnimationTriggers::normalTrigger, &AnimationTriggers::highlightedTrigger,
          &AnimationTriggers::pressedTrigger, &AnimationTriggers::selectedTrigger,
          &AnimationTriggers::disabledTrigger};
      if (Hook()) Hook()(gameObject(), animationTriggers, animationTriggers.*kTriggers[static_cast<int>(state)]);
      break;
    }
  }
}

// Collects the screen boxes of the other elements that can take the focus and lets
// FindBestInDirection choose. Only enabled elements are in the list, so that is not tested here.
// Returns null when this element has no screen box or nothing fits.
Selectable* Selectable::FindSelectable(Vector2 direction) const {
  Rect from;
  if (!ScreenBox(*this, from)) return nullptr;
  const Vector2 dir = direction.normalized();
  // The two vectors grow together, so an index into boxes also finds the element.
  std::vector<Selectable*> candidates;
  std::vector<Rect> boxes;
  for (Selectable* s : All()) {
    if (s == this || !s->IsInteractable() || s->navigation.mode == Navigation::Mode::None) continue;
    Rect box;
    if (!ScreenBox(*s, box)) continue;
    candidates.push_back(s);
    boxes.push_back(box);
  }
  const int best = FindBestInDirection(from, dir, boxes);
  return best >= 0 ? candidates[best] : nullptr;
}

// Explicit mode returns its target even when that is null, with no fallback to a search. Otherwise
// a search runs only if the mode covers the axis: Horizontal mode asked for up gives null.
Selectable* Selectable::FindAlong(bool horizontalAxis, const Ref<Selectable>& explicitTarget,
                                  Vector2 direction) const {
  const Navigation::Mode mode = navigation.mode;
  if (mode == Navigation::Mode::Explicit) return explicitTarget.get();
  const Navigation::Mode axisMode =
      horizontalAxis ? Navigation::Mode::Horizontal : Navigation::Mode::Vertical;
  if (mode == axisMode || mode == Navigation::Mode::Automatic) return FindSelectable(direction);
  return nullptr;
}

Selectable* Selectable::FindSelectableOnLeft() const {
  return FindAlong(true, navigation.selectOnLeft, {-1.0f, 0.0f});
}
Selectable* Selectable::FindSelectableOnRight() const {
  return FindAlong(true, navigation.selectOnRight, {1.0f, 0.0f});
}
Selectable* Selectable::FindSelectableOnUp() const {
  return FindAlong(false, navigation.selectOnUp, {0.0f, 1.0f});
}
Selectable* Selectable::FindSelectableOnDown() const {
  return FindAlong(false, navigation.selectOnDown, {0.0f, -1.0f});
}

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  // Skipped during a selection change, so that a select handler calling this does not start a
  // nested one.
  if (es && !es->alreadySelecting()) es->SetSelectedGameObject(gameObject());
}

// An explicit target may be disabled or not interactable, so it is tested here. If it fails, the
// event stays unused and the focus stays put.
void Selectable::Navigate(AxisEventData& data, Selectable* target) {
  if (target && target->isActiveAndEnabled() && target->IsInteractable()) {
    data.Use();
    if (data.eventSystem) data.eventSystem->SetSelectedGameObject(target->gameObject());
  }
}

void Selectable::OnMove(AxisEventData& data) {
  switch (data.moveDir) {
    case MoveDirection::Left:
      Navigate(data, FindSelectableOnLeft());
      break;
    case MoveDirection::Right:
      Navigate(data, FindSelectableOnRight());
      break;
    case MoveDirection::Up:
      Navigate(data, FindSelectableOnUp());
      break;
    case MoveDirection::Down:
      Navigate(data, FindSelectableOnDown());
      break;
    case MoveDirection::None:
      break;
  }
}

// The press is recorded even when the element is not interactable; currentSelectionState tests
// that first, so Disabled still shows. With navigation mode None a press does not take the focus.
void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable() && navigation.mode != Navigation::Mode::None && data.eventSystem) {
    data.eventSystem->SetSelectedGameObject(gameObject());
  }
  pointerDown_ = true;
  EvaluateAndTransition();
}

// There is no interactable test, so a press does not stay recorded when the element is switched
// off before the release.
void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  EvaluateAndTransition();
}

void Selectable::Reflect(TypeBuilder<Selectable>& t) {
  t.Field("navigation", &Selectable::navigation);
  t.Field("transition", &Selectable::transition);
  t.Field("colors", &Selectable::colors);
  t.Field("animationTriggers", &Selectable::animationTriggers);
  t.Field("targetGraphic", &Selectable::targetGraphic);
  // Written through the setter, so a change also drops the focus if needed and refreshes the shown
  // state.
  t.Property("interactable", &Selectable::interactable, &Selectable::SetInteractable);
}

}  // namespace fw::ui
