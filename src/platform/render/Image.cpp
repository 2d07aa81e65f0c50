/*
 * Saves and loads RGBA images as PNG through the stb libraries, whose code is compiled into this
 * unit by the macros below.
 */
#include "platform/render/Image.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#include <stb_image_write.h>

namespace fw {

bool WritePng(const std::string& path, const Image& image) {
  // Widening to size_t first keeps the byte count from overflowing int.
  if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
    return false;
  }
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4) != 0;
}

bool ReadPng(const std::string& path, Image& image) {
  image = Image{};
  int w = 0, h = 0, channels = 0;
  // The 4 forces RGBA output; channels receives the file's own count.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) return false;
  image.width = w;
  image.height = h;
  image.rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  return true;
}

}  // namespace fw
