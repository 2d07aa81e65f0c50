/*
 * Turns fed pad input into per-frame snapshots and answers queries from the last two. Setters
 * write only to pending_ and the button latch; Commit moves those into current_ after saving the
 * old snapshot in previous_, while Apply installs a ready-made state instead. Press and release
 * queries compare the two snapshots, so one of these calls has to run once per frame for the edges
 * to be right. Trigger buttons have no input of their own in the fed path: they are derived from
 * the trigger axes.
 */
#include "platform/input/Gamepad.h"

#include <algorithm>
#include <cmath>

#include "platform/input/InputSystem.h"

namespace fw {
namespace {

size_t Index(GamepadButton b) {
  return static_cast<size_t>(b);
}
size_t Index(GamepadAxis a) {
  return static_cast<size_t>(a);
}
bool Valid(GamepadButton b) {
  return Index(b) < kGamepadButtonCount;
}
bool IsTriggerAxis(GamepadAxis a) {
  return a == GamepadAxis::LeftTrigger || a == GamepadAxis::RightTrigger;
}

float ClampAxis(GamepadAxis axis, float value) {
  // NaN needs this test because std::clamp would return it unchanged; infinities also read as
  // untouched rather than as full deflection.
  if (!std::isfinite(value)) return 0.0f;
  return IsTriggerAxis(axis) ? std::clamp(value, 0.0f, 1.0f) : std::clamp(value, -1.0f, 1.0f);
}

// A trigger counts as a pressed button from half travel and lets go below three eighths, so a
// finger resting near the press point does not make it flicker.
bool TriggerHeld(float value, bool wasHeld) {
  // The threshold depends on the previous frame: at 0.4 a trigger that was held stays held, while
  // one that was up stays up until it reaches 0.5.
  return value >= (wasHeld ? 0.375f : 0.5f);
}

}  // namespace

Gamepad::Gamepad(InputSystem& system, int id, int slot, GamepadKind kind, std::string name)
    : InputDevice(system, DeviceLayout::Gamepad, id, std::move(name)), kind_(kind), slot_(slot) {}

bool Gamepad::IsPressed(GamepadButton b) const {
  return HeldIn(current_.buttons, Index(b));
}
bool Gamepad::WasPressedThisFrame(GamepadButton b) const {
  return WentDown(current_.buttons, previous_.buttons, Index(b));
}
bool Gamepad::WasReleasedThisFrame(GamepadButton b) const {
  return WentUp(current_.buttons, previous_.buttons, Index(b));
}

float Gamepad::Axis(GamepadAxis axis) const {
  return Index(axis) < kGamepadAxisCount ? current_.axes[Index(axis)] : 0.0f;
}

Vector2 Gamepad::leftStick() const {
  return {Axis(GamepadAxis::LeftX), Axis(GamepadAxis::LeftY)};
}
Vector2 Gamepad::rightStick() const {
  return {Axis(GamepadAxis::RightX), Axis(GamepadAxis::RightY)};
}

// Opposite directions held together cancel out to 0 on their axis.
Vector2 Gamepad::dpad() const {
  auto on = [this](GamepadButton b) { return IsPressed(b) ? 1.0f : 0.0f; };
  return {on(GamepadButton::DpadRight) - on(GamepadButton::DpadLeft),
          on(GamepadButton::DpadUp) - on(GamepadButton::DpadDown)};
}

GamepadButton Gamepad::submitButton() const {
  return kind_ == GamepadKind::Nintendo ? GamepadButton::East : GamepadButton::South;
}

GamepadButton Gamepad::cancelButton() const {
  return kind_ == GamepadKind::Nintendo ? GamepadButton::South : GamepadButton::East;
}

void Gamepad::SetMotorSpeeds(float lowFrequency, float highFrequency) {
  auto clamp01 = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
  lowFrequency = clamp01(lowFrequency);
  highFrequency = clamp01(highFrequency);
  if (lowFrequency == lowMotor_ && highFrequency == highMotor_) return;
  lowMotor_ = lowFrequency;
  highMotor_ = highFrequency;
  if (connected_ && system_.backend()) system_.backend()->Rumble(*this);
}

void Gamepad::SetButton(GamepadButton button, bool down) {
  if (!enabled() || !Valid(button)) return;
  // Triggers go through their axis because Commit overwrites their button bits from it; a bit set
  // in the latch would be lost.
  if (button == GamepadButton::LeftTrigger) {
    SetAxis(GamepadAxis::LeftTrigger, down ? 1.0f : 0.0f);
  } else if (button == GamepadButton::RightTrigger) {
    SetAxis(GamepadAxis::RightTrigger, down ? 1.0f : 0.0f);
  } else {
    buttons_.Set(Index(button), down);
  }
}

void Gamepad::SetAxis(GamepadAxis axis, float value) {
  if (enabled() && Index(axis) < kGamepadAxisCount)
    pending_.axes[Index(axis)] = ClampAxis(axis, value);
}

void Gamepad::SetLeftStick(Vector2 value) {
  SetAxis(GamepadAxis::LeftX, value.x);
  SetAxis(GamepadAxis::LeftY, value.y);
}

void Gamepad::SetRightStick(Vector2 value) {
  SetAxis(GamepadAxis::RightX, value.x);
  SetAxis(GamepadAxis::RightY, value.y);
}

// Clears only the input waiting for the next Commit; the current snapshot stays as it is, so
// buttons held in it show as released one frame later.
void Gamepad::ReleaseAll() {
  buttons_.ReleaseAll();
  pending_ = {};
}

void Gamepad::Commit() {
  previous_ = current_;
  current_.axes = pending_.axes;
  current_.buttons = buttons_.Commit();
  const size_t lt = Index(GamepadButton::LeftTrigger), rt = Index(GamepadButton::RightTrigger);
  // This must follow both copies above: it reads the new axis value and replaces whatever the
  // latch gave for the trigger, with previous_ supplying the held state for the hysteresis.
  current_.buttons[lt] =
      TriggerHeld(current_.axes[Index(GamepadAxis::LeftTrigger)], previous_.buttons[lt]);
  current_.buttons[rt] =
      TriggerHeld(current_.axes[Index(GamepadAxis::RightTrigger)], previous_.buttons[rt]);
}

void Gamepad::Apply(const GamepadState& state) {
  previous_ = current_;
  // A disabled pad takes an empty state but still advances previous_, so held buttons show one
  // release. Button bits, triggers included, are taken as given and not derived from the axes.
  current_ = enabled() ? state : GamepadState{};
  for (size_t i = 0; i < kGamepadAxisCount; ++i) {
    current_.axes[i] = ClampAxis(static_cast<GamepadAxis>(i), current_.axes[i]);
  }
  // Drops input fed meanwhile, so a later Commit does not bring it in on top of the applied state.
  ReleaseAll();
}

void Gamepad::ResetState() {
  ReleaseAll();
  // Both snapshots are emptied together, so no button appears to be released by the reset.
  previous_ = current_ = {};
}

bool Gamepad::UsedThisFrame() const {
  if ((current_.buttons & ~previous_.buttons).any()) return true;
  // Compares squared lengths, so 0.25 means half deflection: (0.4, 0.4) gives 0.32 and counts.
  // Only the frame that crosses the limit counts, so a stick held over does not keep claiming use.
  // Triggers are covered by their button bits above.
  auto pushed = [](Vector2 v) { return v.sqrMagnitude() >= 0.25f; };
  if (pushed(leftStick()) && !pushed({previous_.axes[0], previous_.axes[1]})) return true;
  if (pushed(rightStick()) && !pushed({previous_.axes[2], previous_.axes[3]})) return true;
  return false;
}

}  // namespace fw
