#pragma once
// Keyboard keys by their place on a US keyboard, whatever the layout the player has chosen:
// the game's keys are positions (WASD stays WASD on an AZERTY board). Names are the ones
// control paths use ("a", "upArrow", "enter", "digit1", "f1").

#include <cstddef>
#include <string_view>

namespace fw {

// clang-format off
enum class Key : unsigned char {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  Space, Enter, Escape, Backspace, Tab,
  Backquote, Quote, Semicolon, Comma, Period, Slash, Backslash, LeftBracket, RightBracket,
  Minus, Equals,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  LeftShift, RightShift, LeftAlt, RightAlt, LeftCtrl, RightCtrl, LeftMeta, RightMeta,
  ContextMenu, CapsLock, NumLock, ScrollLock, PrintScreen, Pause,
  Insert, Delete, Home, End, PageUp, PageDown,
  NumpadEnter, NumpadDivide, NumpadMultiply, NumpadPlus, NumpadMinus, NumpadPeriod,
  NumpadEquals, Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7,
  Numpad8, Numpad9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};
// clang-format on

constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);

/// The control-path name of a key ("" for None).
std::string_view KeyName(Key key);
/// The key of a control-path name (any case); None when there is no such key.
Key KeyFromName(std::string_view name);

}  // namespace fw
