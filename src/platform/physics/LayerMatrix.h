#pragma once
// Which of the 32 layers collide with which: a symmetric matrix, everything colliding with
// everything at first. Ray and sphere casts take a layer mask instead.

#include <array>
#include <cstdint>

namespace fw {

class LayerMatrix {
 public:
  static constexpr int kLayers = 32;
  /// The mask casts use when none is given: every layer but 2, "Ignore Raycast".
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);
  static constexpr int kAllLayers = ~0;

  LayerMatrix() { rows_.fill(~0u); }

  /// Layers outside 0..31 are ignored.
  void Ignore(int a, int b, bool ignore = true);
  bool Collides(int a, int b) const;
  /// The layers that collide with this one (0 for a layer outside 0..31).
  uint32_t Row(int layer) const;

  bool operator==(const LayerMatrix&) const = default;

 private:
  std::array<uint32_t, kLayers> rows_;
};

}  // namespace fw
