/*
 * Translates keys to control-path names and back through one table. A key's number is its index in
 * kNames, so the names must stand in the order of the Key enumerators: "digit1" is entry 27, after
 * the empty entry and 26 letters, as is Key::Digit1. The array size does not reveal a swapped or
 * forgotten name.
 */
#include "platform/input/Key.h"

#include <array>

#include "platform/input/NameMatch.h"

namespace fw {
namespace {

// clang-format off
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r",
    "s", "t", "u", "v", "w", "x", "y", "z",
    "digit1", "digit2", "digit3", "digit4", "digit5", "digit6", "digit7", "digit8", "digit9",
    "digit0",
    "space", "enter", "escape", "backspace", "tab",
    "backquote", "quote", "semicolon", "comma", "period", "slash", "backslash", "leftBracket",
    "rightBracket", "minus", "equals",
    "upArrow", "downArrow", "leftArrow", "rightArrow",
    "leftShift", "rightShift", "leftAlt", "rightAlt", "leftCtrl", "rightCtrl", "leftMeta",
    "rightMeta",
    "contextMenu", "capsLock", "numLock", "scrollLock", "printScreen", "pause",
    "insert", "delete", "home", "end", "pageUp", "pageDown",
    "numpadEnter", "numpadDivide", "numpadMultiply", "numpadPlus", "numpadMinus",
    "numpadPeriod", "numpadEquals", "numpad0", "numpad1", "numpad2", "numpad3", "numpad4",
    "numpad5", "numpad6", "numpad7", "numpad8", "numpad9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
};
// clang-format on

}  // namespace

std::string_view KeyName(Key key) {
  size_t i = static_cast<size_t>(key);
  // Key::Count and values beyond it give an empty name.
  return i < kKeyCount ? kNames[i] : std::string_view{};
}

Key KeyFromName(std::string_view name) {
  // FindName passes over empty entries, so an empty name finds nothing and ends as None.
  int i = FindName(kNames, name);
  return i < 0 ? Key::None : static_cast<Key>(i);
}

}  // namespace fw
