#pragma once
// Images in memory (8-bit RGBA, rows from the top) and their PNG files.

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  ///< width × height × 4 bytes, top row first

  bool empty() const { return width <= 0 || height <= 0; }
};

/// Writes the image as PNG; false when the file cannot be written.
bool WritePng(const std::string& path, const Image& image);
/// Reads a PNG (any channel count, converted to RGBA); false with an empty image on failure.
bool ReadPng(const std::string& path, Image& image);

}  // namespace fw
