#pragma once
// Control paths and layout names compare without regard to ASCII case, so "<keyboard>/UpArrow"
// and "<Keyboard>/upArrow" name the same key.

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace fw {

constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

/// Index of `name` in `names` (compared without case), or -1.
template <class Names>
constexpr int FindName(const Names& names, std::string_view name) {
  int i = 0;
  for (std::string_view n : names) {
    if (!n.empty() && SameName(n, name)) return i;
    ++i;
  }
  return -1;
}

/// The first item whose name() matches `nameOrId` without case, or whose id() equals it.
template <class Items>
auto FindByNameOrId(const Items& items, std::string_view nameOrId) {
  using Item = std::remove_cvref_t<decltype(*items.begin())>;
  for (Item item : items) {
    if (SameName(item->name(), nameOrId) || (!item->id().empty() && item->id() == nameOrId)) {
      return item;
    }
  }
  return Item{nullptr};
}

}  // namespace fw
