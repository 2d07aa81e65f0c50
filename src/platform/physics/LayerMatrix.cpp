/*
 * Keeps one 32-bit row per layer, where bit n of row m says whether m and n collide.
 */
#include "platform/physics/LayerMatrix.h"

namespace fw {

namespace {
bool InRange(int layer) {
  return layer >= 0 && layer < LayerMatrix::kLayers;
}
}  // namespace

void LayerMatrix::Ignore(int a, int b, bool ignore) {
  if (!InRange(a) || !InRange(b)) return;
  const uint32_t bitA = 1u << a, bitB = 1u << b;
  // Both rows change to stay symmetric: ignoring 3 and 5 clears bit 5 in rows_[3] and bit 3 in
  // rows_[5].
  if (ignore) {
    rows_[a] &= ~bitB;
    rows_[b] &= ~bitA;
  } else {
    rows_[a] |= bitB;
    rows_[b] |= bitA;
  }
}

bool LayerMatrix::Collides(int a, int b) const {
  return InRange(a) && InRange(b) && (rows_[a] & (1u << b)) != 0;
}

uint32_t LayerMatrix::Row(int layer) const {
  return InRange(layer) ? rows_[layer] : 0u;
}

}  // namespace fw
