#pragma once
// Control paths as action assets write them: "<Keyboard>/a", "<Gamepad>/leftStick/left",
// "<Touchscreen>/touch*/press", "<SwitchProControllerHID>/buttonEast", "*/{Submit}".
//
// A layout names a kind of device: Keyboard, Mouse, Touchscreen, Gamepad (any pad), the pad
// kinds XInputController (Xbox), DualShockGamepad / DualShock4GamepadHID / DualSenseGamepadHID
// (PlayStation) and SwitchProControllerHID (Nintendo), Pointer (the mouse and the touch
// screen), and Pen, Joystick and XRController, which are known so that assets naming them load,
// but which no device of ours ever matches. "*/{Usage}" names a control by what it is for on
// any device: {Submit} and {Cancel} (also {Back}).

#include <optional>
#include <string>
#include <string_view>

#include "platform/input/DeviceControls.h"
#include "platform/input/Key.h"

namespace fw {

enum class ControlLayout : unsigned char {
  Keyboard,
  Mouse,
  Pen,
  Pointer,
  Touchscreen,
  Gamepad,
  Joystick,
  XRController,
  Any
};

enum class ControlKind : unsigned char {
  Key,  ///< index: the Key
  AnyKey,
  MouseButton,  ///< index: the MouseButton
  Position,     ///< pointer or touch position
  Delta,        ///< pointer or touch movement this frame
  Scroll,
  Press,          ///< pointer or touch contact (the mouse's left button)
  GamepadButton,  ///< index: the GamepadButton; triggers read their analog travel
  LeftStick,
  RightStick,
  Dpad,
  Stick,           ///< a joystick's stick
  Trigger,         ///< a joystick's or XR controller's trigger
  DevicePosition,  ///< XR, three values
  DeviceRotation,  ///< XR, a rotation
  Submit,
  Cancel,
};

/// The piece of a two-axis control a path asks for.
enum class ControlPart : unsigned char { Whole, Left, Right, Up, Down, X, Y };

/// What a control gives: a button (0..1), an axis (a signed number), a pair, or values no
/// device of ours produces.
enum class ControlShape : unsigned char { Button, Axis, Vector2, Vector3, Quaternion };

constexpr int kPrimaryTouch = -1;
constexpr int kEveryTouch = -2;

struct ControlPath {
  ControlLayout layout = ControlLayout::Any;
  GamepadKind padKind = GamepadKind::Count;  ///< Count: a pad of any kind
  ControlKind kind = ControlKind::AnyKey;
  int index = 0;
  int touch = kPrimaryTouch;  ///< for touch controls: a finger slot, primary or every touch
  ControlPart part = ControlPart::Whole;
  ControlShape shape = ControlShape::Button;
};

/// Parses a path; on failure returns nothing and says why in `error`.
std::optional<ControlPath> ParseControlPath(std::string_view path, std::string* error);

}  // namespace fw
