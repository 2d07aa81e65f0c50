/*
 * Reads the present value of a parsed control path from the connected devices. ReadControl picks
 * the devices by layout and passes one running result, best, through the readers. Each reader
 * turns device state into a ControlValue with Scalar or Pair and offers it to Keep, which holds on
 * to the strongest. When several devices or fingers can answer the same path, the one pushed
 * furthest therefore wins.
 */
#include "platform/input/ControlRead.h"

#include <algorithm>
#include <cmath>

#include "platform/input/InputSystem.h"

namespace fw {
namespace {

// A null device is refused, so readers may be handed a device that does not exist. A null list
// means no restriction, whereas an empty list lets nothing through.
bool Allowed(const InputDevice* d, const DeviceList* only) {
  return d && d->enabled() && (!only || std::find(only->begin(), only->end(), d) != only->end());
}

// The magnitude drops the sign so that readings compare by strength: -0.8 beats 0.5, yet the value
// itself stays -0.8.
ControlValue Scalar(float v, const InputDevice* d) {
  return {{v, 0.0f}, std::fabs(v), false, d};
}

// Cuts a pair down to the part asked for. With v = (-0.6, 0.2), Left gives 0.6, Right 0, Up 0.2,
// Down 0 and X -0.6. Clamping at zero stops a push to the left from counting as strength for
// Right.
ControlValue Pair(Vector2 v, ControlPart part, const InputDevice* d) {
  switch (part) {
    case ControlPart::Whole:
      return {v, v.magnitude(), true, d};
    case ControlPart::Left:
      return Scalar(std::max(0.0f, -v.x), d);
    case ControlPart::Right:
      return Scalar(std::max(0.0f, v.x), d);
    case ControlPart::Up:
      return Scalar(std::max(0.0f, v.y), d);
    case ControlPart::Down:
      return Scalar(std::max(0.0f, -v.y), d);
    case ControlPart::X:
      return Scalar(v.x, d);
    case ControlPart::Y:
      return Scalar(v.y, d);
  }
  return {};
}

// The first reading is taken even when it is zero, so best.device shows that some device was read.
// After that only a strictly greater magnitude replaces it, and on a tie the earlier device stays.
void Keep(ControlValue& best, const ControlValue& v) {
  if (!best.device || v.magnitude > best.magnitude) best = v;
}

float On(bool pressed) {
  return pressed ? 1.0f : 0.0f;
}

// Kinds that do not belong to a keyboard fall to the default and leave best as it was; the other
// readers do the same.
void ReadKeyboard(const ControlPath& c, Keyboard* kb, const DeviceList* only, ControlValue& best) {
  if (!Allowed(kb, only)) return;
  switch (c.kind) {
    case ControlKind::Key:
      Keep(best, Scalar(On(kb->IsPressed(static_cast<Key>(c.index))), kb));
      break;
    case ControlKind::AnyKey:
      Keep(best, Scalar(On(kb->AnyKeyIsPressed()), kb));
      break;
    case ControlKind::Submit:
      Keep(best, Scalar(On(kb->IsPressed(Key::Enter) || kb->IsPressed(Key::NumpadEnter)), kb));
      break;
    case ControlKind::Cancel:
      Keep(best, Scalar(On(kb->IsPressed(Key::Escape)), kb));
      break;
    default:
      break;
  }
}

void ReadMouse(const ControlPath& c, Mouse* m, const DeviceList* only, ControlValue& best) {
  if (!Allowed(m, only)) return;
  switch (c.kind) {
    case ControlKind::MouseButton:
      Keep(best, Scalar(On(m->IsPressed(static_cast<MouseButton>(c.index))), m));
      break;
    case ControlKind::Position:
      // The parser accepts no part after a position, so the pair is passed on whole.
      Keep(best, Pair(m->position(), ControlPart::Whole, m));
      break;
    case ControlKind::Delta:
      Keep(best, Pair(m->delta(), c.part, m));
      break;
    case ControlKind::Scroll:
      Keep(best, Pair(m->scroll(), c.part, m));
      break;
    case ControlKind::Press:
      Keep(best, Scalar(On(m->IsPressed(MouseButton::Left)), m));
      break;
    default:
      break;
  }
}

void ReadTouch(const ControlPath& c, const Touch& t, const InputDevice* d, ControlValue& best) {
  switch (c.kind) {
    case ControlKind::Position:
      Keep(best, Pair(t.position, ControlPart::Whole, d));
      break;
    case ControlKind::Delta:
      Keep(best, Pair(t.delta, c.part, d));
      break;
    case ControlKind::Press:
      Keep(best, Scalar(On(t.pressed()), d));
      break;
    default:
      break;
  }
}

void ReadTouchscreen(const ControlPath& c, Touchscreen* ts, const DeviceList* only,
                     ControlValue& best) {
  if (!Allowed(ts, only)) return;
  // The primary touch is asked for by itself, since its marker is not a finger number that could
  // match in the loop below.
  if (c.touch == kPrimaryTouch) {
    ReadTouch(c, ts->primaryTouch(), ts, best);
    return;
  }
  Touch none;
  ReadTouch(c, none, ts, best);  // the screen is read even when no finger matches
  for (const Touch& t : ts->touches()) {
    // With every touch asked for, Keep chooses among the fingers: deltas of (1, 0) and (3, 4) have
    // magnitudes 1 and 5, so the second is kept.
    if (c.touch == kEveryTouch || t.finger == c.touch) ReadTouch(c, t, ts, best);
  }
}

void ReadGamepad(const ControlPath& c, Gamepad* pad, ControlValue& best) {
  switch (c.kind) {
    case ControlKind::GamepadButton: {
      auto b = static_cast<GamepadButton>(c.index);
      // The two triggers give their analog travel; the other buttons give 0 or 1.
      float v = b == GamepadButton::LeftTrigger    ? pad->leftTrigger()
                : b == GamepadButton::RightTrigger ? pad->rightTrigger()
                                                   : On(pad->IsPressed(b));
      Keep(best, Scalar(v, pad));
      break;
    }
    case ControlKind::LeftStick:
      Keep(best, Pair(pad->leftStick(), c.part, pad));
      break;
    case ControlKind::RightStick:
      Keep(best, Pair(pad->rightStick(), c.part, pad));
      break;
    case ControlKind::Dpad:
      Keep(best, Pair(pad->dpad(), c.part, pad));
      break;
    case ControlKind::Submit:
      // Which button submits is asked of the pad itself, so the answer can differ from pad to pad
      // within one read.
      Keep(best, Scalar(On(pad->IsPressed(pad->submitButton())), pad));
      break;
    case ControlKind::Cancel:
      Keep(best, Scalar(On(pad->IsPressed(pad->cancelButton())), pad));
      break;
    default:
      break;
  }
}

void ReadGamepads(const ControlPath& c, InputSystem& system, const DeviceList* only,
                  ControlValue& best) {
  for (Gamepad* pad : system.gamepads()) {
    if (!Allowed(pad, only)) continue;
    // Count accepts a pad of any kind; otherwise a path such as "<XInputController>/leftStick"
    // skips pads that are not Xbox.
    if (c.padKind != GamepadKind::Count && pad->kind() != c.padKind) continue;
    ReadGamepad(c, pad, best);
  }
}

}  // namespace

ControlValue ReadControl(const ControlPath& c, InputSystem& system, const DeviceList* only) {
  ControlValue best;
  switch (c.layout) {
    case ControlLayout::Keyboard:
      ReadKeyboard(c, system.keyboard(), only, best);
      break;
    case ControlLayout::Mouse:
      ReadMouse(c, system.mouse(), only, best);
      break;
    case ControlLayout::Touchscreen:
      ReadTouchscreen(c, system.touchscreen(), only, best);
      break;
    case ControlLayout::Pointer:
      // Both readers share best, so the touchscreen replaces the mouse only with a greater
      // magnitude. The same holds below for the keyboard and the gamepads.
      ReadMouse(c, system.mouse(), only, best);
      ReadTouchscreen(c, system.touchscreen(), only, best);
      break;
    case ControlLayout::Gamepad:
      ReadGamepads(c, system, only, best);
      break;
    case ControlLayout::Any:
      ReadKeyboard(c, system.keyboard(), only, best);
      ReadGamepads(c, system, only, best);
      break;
    case ControlLayout::Pen:
    case ControlLayout::Joystick:
    case ControlLayout::XRController:
      break;  // no such devices here
  }
  // If no device was allowed or none matched, this is still the default value that Keep never
  // touched.
  return best;
}

}  // namespace fw
