/*
 * Keeps a slider's two step buttons in line with its value. OnValueChange copies the slider's
 * range into min and max and sets both buttons; OnEnable runs it first, because the two step
 * methods compare against those copies and not against the slider's own range.
 */
#include "settings/SliderValueChange.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace fw::game {

void SliderValueChange::OnEnable() {
  OnValueChange();
}

void SliderValueChange::OnValueChange() {
  if (!slider) return;
  min = slider->minValue();
  max = slider->maxValue();
  const float v = slider->value();
  auto set = [](const Ref<ui::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
  };
  if (v == min) {
    set(left, false);
    set(right, true);
  }
  if (v == max) {
    set(right, false);
    set(left, true);
  }
  if (v != min && v != max) {
    set(left, true);
    set(right, true);
  }
  // A slider that is hidden or disabled can still have its value changed; the check keeps that
  // silent.
  if (click && slider->isActiveAndEnabled()) click->Play();
}

void SliderValueChange::ValuePlus() {
  if (!slider) return;
  if (slider->value() < max) {
    if (left) left->SetInteractable(true);
    slider->SetValue(slider->value() + 1.0f);
  }
  // The value is read again after the step, so the press that reaches the end also disables the
  // button: with max 4, a press at 3.
  if (slider->value() == max && right) right->SetInteractable(false);
}

void SliderValueChange::ValueMinus() {
  if (!slider) return;
  if (slider->value() > min) {
    if (right) right->SetInteractable(true);
    slider->SetValue(slider->value() - 1.0f);
  }
  if (slider->value() == min && left) left->SetInteractable(false);
}

void SliderValueChange::Reflect(TypeBuilder<SliderValueChange>& t) {
  t.Field("slider", &SliderValueChange::slider);
  t.Field("max", &SliderValueChange::max);
  t.Field("min", &SliderValueChange::min);
  t.Field("left", &SliderValueChange::left);
  t.Field("right", &SliderValueChange::right);
  t.Field("click", &SliderValueChange::click);
  t.Operation("OnValueChange", &SliderValueChange::OnValueChange);
  t.Operation("ValuePlus", &SliderValueChange::ValuePlus);
  t.Operation("ValueMinus", &SliderValueChange::ValueMinus);
}

}  // namespace fw::game
