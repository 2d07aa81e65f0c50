/*
 * Keeps an on/off state and passes each change to the group, the graphic and the change handlers,
 * in that order. Clicks and submits go through Flip, which applies the group's rule, while the
 * public setters go straight to Set. The toggle joins its group when enabled and leaves it when
 * disabled.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/core/Reflection.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace fw::ui {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  isOn_ = on;
  // isOn_ is already set, so handlers of the toggles being switched off find this one on. Those
  // nested calls pass false and so don't notify the group again, which ends the recursion.
  if (on && g && g->isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
  ShowGraphic(!isActiveAndEnabled());
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic(bool instant) {
  Graphic* g = graphic.get();
  if (!g) return;
  const bool fade = toggleTransition == ToggleTransition::Fade && !instant;
  g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, fade ? 0.1f : 0.0f, true);
}

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->Unregister(this);
  group_ = group;
  if (group && isActiveAndEnabled()) {
    group->Register(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::Flip() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  ToggleGroup* g = group_.get();
  // With A on in an active group that forbids switching off, clicking A does nothing. Clicking B
  // still turns A off, because the setters skip this check.
  if (isOn_ && g && g->isActiveAndEnabled() && !g->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button == PointerEventData::InputButton::Left) Flip();
}

void Toggle::OnSubmit(BaseEventData&) { Flip(); }

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) {
    g->Register(this);
    // No change handlers run here. Of several grouped toggles stored as on, the last one enabled
    // stays on.
    if (isOn_) g->NotifyToggleOn(this, false);
  }
  ShowGraphic(true);
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.get()) g->Unregister(this);
  Selectable::OnDisable();
}

void Toggle::Reflect(TypeBuilder<Toggle>& t) {
  t.Inherit<Selectable>();
  t.Field("graphic", &Toggle::graphic);
  t.Field("toggleTransition", &Toggle::toggleTransition);
  t.Field("onValueChanged", &Toggle::onValueChanged);
  t.Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify);
  // The member itself, not SetGroup: a clone re-points it to the group of its own tree (a
  // reference behind a setter keeps the original's), and the toggle joins it when enabled.
  t.Field("group", &Toggle::group_);
  t.Operation("SetIsOn", &Toggle::SetIsOn);
}

}  // namespace fw::ui
