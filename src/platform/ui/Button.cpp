/*
 * Turns a left click or a submit into a call of the click handlers, both by way of Press. A submit
 * has no release to end the pressed look, so a routine returns the button to its current state
 * after the fade time.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace fw::ui {

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData& data) {
  Press();
  // Checked again because the handlers that just ran may have disabled the button.
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  // Show the press for a moment, as a click would.
  DoStateTransition(SelectionState::Pressed, false);
  // A second submit during the flash starts the wait over; otherwise the first routine would end
  // it early.
  StopRoutine(submitFlash_);
  submitFlash_ = StartRoutine(FinishSubmit());
}

Routine Button::FinishSubmit() {
  co_await WaitForSecondsRealtime{colors.fadeDuration};
  // The state is read after the wait, so a button that lost focus meanwhile does not go back to
  // looking selected.
  DoStateTransition(currentSelectionState(), false);
}

void Button::Reflect(TypeBuilder<Button>& t) {
  t.Inherit<Selectable>();
  t.Field("onClick", &Button::onClick);
  t.Operation("Press", &Button::Press);
}

}  // namespace fw::ui
