#pragma once
// Reading the colour of one pixel of a drawn frame, for tests that check what a screen shows.

#include <cstddef>

#include "platform/render/Image.h"

namespace fw::testing {

struct Rgb {
  int r, g, b;
};

inline Rgb PixelAt(const fw::Image& image, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * image.width + x) * 4;
  return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

}  // namespace fw::testing
