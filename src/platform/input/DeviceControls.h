#pragma once
// The controls of the pointer devices and gamepads, and the kinds of pad. Gamepad face buttons
// are named by position (south, east, west, north), never by the letter printed on them:
// the same place is "A" on an Xbox pad, "B" on a Nintendo pad and the cross on a PlayStation
// pad. Code that wants the labelled button asks the pad (Gamepad::LabelledButton).

#include <cstddef>
#include <string_view>

namespace fw {

enum class MouseButton : unsigned char { Left, Right, Middle, Forward, Back, Count };
constexpr size_t kMouseButtonCount = static_cast<size_t>(MouseButton::Count);

enum class GamepadButton : unsigned char {
  South,
  East,
  West,
  North,
  LeftShoulder,
  RightShoulder,
  LeftTrigger,  ///< the trigger read as a button: pressed from half travel
  RightTrigger,
  LeftStickPress,
  RightStickPress,
  Start,
  Select,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};
constexpr size_t kGamepadButtonCount = static_cast<size_t>(GamepadButton::Count);

/// Stick axes run −1..1 with +y up; triggers 0..1.
enum class GamepadAxis : unsigned char {
  LeftX,
  LeftY,
  RightX,
  RightY,
  LeftTrigger,
  RightTrigger,
  Count
};
constexpr size_t kGamepadAxisCount = static_cast<size_t>(GamepadAxis::Count);

enum class GamepadKind : unsigned char { Other, Xbox, PlayStation, Nintendo, Count };

enum class TouchPhase : unsigned char { None, Began, Moved, Stationary, Ended, Canceled, Count };

enum class CursorLockMode : unsigned char { None, Locked, Confined, Count };

/// Control-path names ("leftButton", "buttonSouth", "leftTrigger") and the names the replay
/// files and the logs use for kinds and phases. Lookups compare without case; unknown names
/// give Count.
std::string_view MouseButtonName(MouseButton button);
MouseButton MouseButtonFromName(std::string_view name);
std::string_view GamepadButtonName(GamepadButton button);
GamepadButton GamepadButtonFromName(std::string_view name);
std::string_view GamepadKindName(GamepadKind kind);
GamepadKind GamepadKindFromName(std::string_view name);
std::string_view TouchPhaseName(TouchPhase phase);
TouchPhase TouchPhaseFromName(std::string_view name);
/// "None", "Locked", "Confined".
std::string_view CursorLockModeName(CursorLockMode mode);

}  // namespace fw
