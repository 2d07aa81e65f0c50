/*
 * Translates control and state enums to text names and, except for cursor lock modes, back again.
 * Each enum has one table listing its names in enum order with Count entries, so the numeric value
 * serves as the index both ways: NameOf indexes the table with it, and ValueOf casts the index
 * that FindName reports back to the enum.
 */
#include "platform/input/DeviceControls.h"

#include <array>

#include "platform/input/NameMatch.h"

namespace fw {
namespace {

// The order must follow MouseButton, since swapping two entries would swap the names in both
// lookups. A surplus name fails to compile, but a missing one leaves an empty view at the end.
constexpr std::array<std::string_view, kMouseButtonCount> kMouseButtons = {
    "leftButton", "rightButton", "middleButton", "forwardButton", "backButton"};

constexpr std::array<std::string_view, kGamepadButtonCount> kGamepadButtons = {
    "buttonSouth",    "buttonEast",      "buttonWest",  "buttonNorth",
    "leftShoulder",   "rightShoulder",   "leftTrigger", "rightTrigger",
    "leftStickPress", "rightStickPress", "start",       "select",
    "dpadUp",         "dpadDown",        "dpadLeft",    "dpadRight"};

constexpr std::array<std::string_view, static_cast<size_t>(GamepadKind::Count)> kKinds = {
    "Other", "Xbox", "PlayStation", "Nintendo"};

constexpr std::array<std::string_view, static_cast<size_t>(TouchPhase::Count)> kPhases = {
    "None", "Began", "Moved", "Stationary", "Ended", "Canceled"};

constexpr std::array<std::string_view, static_cast<size_t>(CursorLockMode::Count)> kLockModes = {
    "None", "Locked", "Confined"};

template <class E, size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
  // Count and anything above it fail the range test, so they give an empty view instead of reading
  // past the table.
  size_t i = static_cast<size_t>(value);
  return i < N ? names[i] : std::string_view{};
}

template <class E, size_t N>
E ValueOf(const std::array<std::string_view, N>& names, std::string_view name) {
  int i = FindName(names, name);
  // N equals the enum's Count because the tables are sized by it, so an unknown name becomes
  // Count. "dpadUp" is entry 12, which is GamepadButton::DpadUp.
  return i < 0 ? static_cast<E>(N) : static_cast<E>(i);
}

}  // namespace

std::string_view MouseButtonName(MouseButton b) {
  return NameOf(kMouseButtons, b);
}
MouseButton MouseButtonFromName(std::string_view n) {
  return ValueOf<MouseButton>(kMouseButtons, n);
}
std::string_view GamepadButtonName(GamepadButton b) {
  return NameOf(kGamepadButtons, b);
}
GamepadButton GamepadButtonFromName(std::string_view n) {
  return ValueOf<GamepadButton>(kGamepadButtons, n);
}
std::string_view GamepadKindName(GamepadKind k) {
  return NameOf(kKinds, k);
}
GamepadKind GamepadKindFromName(std::string_view n) {
  return ValueOf<GamepadKind>(kKinds, n);
}
std::string_view TouchPhaseName(TouchPhase p) {
  return NameOf(kPhases, p);
}
TouchPhase TouchPhaseFromName(std::string_view n) {
  return ValueOf<TouchPhase>(kPhases, n);
}
std::string_view CursorLockModeName(CursorLockMode m) {
  return NameOf(kLockModes, m);
}

}  // namespace fw
