/*
 * Links input actions to an interface button's onClick. Enabling the component picks the actions
 * for buttonGet and subscribes one handler to each; disabling it removes them through the handles
 * kept in subscriptions_. Pad and keyboard presses both arrive at PressButton, which drops quick
 * repeats.
 */
#include "input/TrackButtonsGamepad.h"

#include "input/CarInputs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"

namespace fw::game {

// Defined here, where CarInputs is a complete type, because the header only declares it and the
// unique_ptr needs the full type to delete it.
TrackButtonsGamepad::TrackButtonsGamepad() = default;
TrackButtonsGamepad::~TrackButtonsGamepad() = default;

std::pair<InputAction*, std::vector<InputAction*>> TrackButtonsGamepad::ActionsOf(
    CarInputs& in, GamepadKeys keys) {
  switch (keys) {
    case GamepadKeys::A:
      return {in.m_carAction_ButtonA, {in.m_carAction_EnterA}};
    case GamepadKeys::B:
      return {in.m_carAction_ButtonB, {in.m_carAction_EscapeB}};
    case GamepadKeys::X:
      return {in.m_carAction_ButtonX, {}};
    case GamepadKeys::Rb:
      return {in.m_carAction_ButtonRb, {in.m_carAction_Right}};
    case GamepadKeys::Lb:
      return {in.m_carAction_ButtonLb, {in.m_carAction_Left}};
    case GamepadKeys::Start:
      // The desktop's pause keys: Escape, and P as on the web.
      return {in.m_carAction_ButtonStart, {in.m_carAction_EscapeB, in.m_carAction_WebPause}};
  }
  // Reached only for a value outside the enum; StartLogic skips the null action and subscribes
  // nothing.
  return {nullptr, {}};
}

void TrackButtonsGamepad::OnCreate() {
  carInputs = std::make_unique<CarInputs>();
  if (!button) button = GetComponent<ui::Button>();
}

void TrackButtonsGamepad::OnEnable() {
  StartLogic();
}

void TrackButtonsGamepad::OnDisable() {
  DisableInput();
}

void TrackButtonsGamepad::StartLogic() {
  // An existing subscription means the actions are already on, so a second call cannot make one
  // press click twice.
  if (!carInputs || !subscriptions_.empty()) return;
  auto [pad, keys] = ActionsOf(*carInputs, buttonGet);
  auto subscribe = [this](InputAction* action, bool keyboard) {
    if (!action) return;
    const int handle = action->performed.Add([this, keyboard](const InputActionContext&) {
      // Keys click only while there is a keyboard to press them on.
      if (keyboard && !InputSystem::Main().keyboard()) return;
      PressButton();
    });
    // The handler captures this, so the handle must be kept: DisableInput needs it to detach the
    // handler.
    subscriptions_.push_back({action, handle, keyboard});
    action->Enable();
  };
  subscribe(pad, false);
  for (InputAction* key : keys)
    subscribe(key, true);
}

void TrackButtonsGamepad::DisableInput() {
  for (const Subscription& s : subscriptions_) {
    s.action->performed.Remove(s.handle);
    s.action->Disable();
  }
  // The empty list lets StartLogic subscribe again, and makes a repeated DisableInput do nothing.
  subscriptions_.clear();
}

void TrackButtonsGamepad::PressButton() {
  const float now = static_cast<float>(Time::time());
  // After a click at 5.0 with normal time, a press at 5.1 is dropped and one at 5.3 clicks. Any
  // time scale other than 1, slow motion included, lets every press through. The starting value of
  // -1 lets a press at time 0 pass.
  if (now - timeIntervval > 0.2f || Time::timeScale() != 1.0f) {
    if (button) button->onClick.Invoke();
    timeIntervval = now;
  }
}

void TrackButtonsGamepad::Disable() {
  gameObject()->SetActive(false);
}

void TrackButtonsGamepad::Reflect(TypeBuilder<TrackButtonsGamepad>& t) {
  t.Field("buttonGet", &TrackButtonsGamepad::buttonGet);
  t.Field("button", &TrackButtonsGamepad::button);
  t.Field("timeIntervval", &TrackButtonsGamepad::timeIntervval);
  t.Operation("PressButton", &TrackButtonsGamepad::PressButton);
  t.Operation("Disable", &TrackButtonsGamepad::Disable);
  t.Operation("DisableInput", &TrackButtonsGamepad::DisableInput);
}

}  // namespace fw::game
