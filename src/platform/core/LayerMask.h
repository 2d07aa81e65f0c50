#pragma once
// Layers are numbered 0..31; a layer mask has bit n set for layer n. The engine names layers
// 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI"; the game names the
// others it uses with SetLayerName at start.

#include <initializer_list>
#include <string>
#include <string_view>

namespace fw {

struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int v) : value(v) {}
  constexpr operator int() const { return value; }

  static constexpr int kLayerCount = 32;

  /// The layer with this name, or -1.
  static int NameToLayer(std::string_view name);
  /// The name of a layer, or "" for unnamed or out-of-range layers.
  static std::string LayerToName(int layer);
  /// Names a layer (an empty name clears it); out-of-range layers are ignored.
  static void SetLayerName(int layer, std::string name);
  /// The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static int GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }
  /// Whether a layer's bit is set in a mask.
  static constexpr bool Contains(int mask, int layer) {
    return layer >= 0 && layer < kLayerCount && (mask & static_cast<int>(1u << layer)) != 0;
  }
};

}  // namespace fw
