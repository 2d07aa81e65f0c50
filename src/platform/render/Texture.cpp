/*
 * Keeps texture pixels in memory and records what an uploader still has to copy. Both factories go
 * through Blank, which checks the size and hands out the id; later changes grow one dirty
 * rectangle and bump the version, until TakeDirty hands the rectangle over and clears it. Ids of
 * destroyed textures gather in a process-wide list that TakeReleased empties. The id counter and
 * that list are shared without a lock, so textures must not be made or destroyed on several
 * threads at once.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cstring>

namespace fw {
namespace {

uint32_t g_nextId = 1;
// Leaked on purpose: textures held by other statics are destroyed after this list would be.
std::vector<uint32_t>& Released() {
  static auto* released = new std::vector<uint32_t>();
  return *released;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  // An empty rectangle is left out, since its 0,0 corner would stretch the result to the texture's
  // origin. Otherwise the result is the bounding box: {10, 10, 4, 4} and {20, 12, 2, 8} give {10,
  // 10, 12, 10}.
  if (a.empty()) return b;
  if (b.empty()) return a;
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::shared_ptr<Texture> Texture::Blank(int width, int height, PixelFormat format,
                                        const TextureOptions& options) {
  if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize) return nullptr;
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = width;
  t->height_ = height;
  t->format_ = format;
  t->options_ = options;
  t->id_ = g_nextId++;
  t->dirty_ = {0, 0, width, height};
  return t;
}

size_t Texture::byteCount() const {
  return static_cast<size_t>(width_) * height_ * BytesPerPixel(format_);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, PixelFormat format,
                                         const uint8_t* pixels, const TextureOptions& options) {
  std::shared_ptr<Texture> t = Blank(width, height, format, options);
  if (!t) return nullptr;
  if (pixels) {
    t->pixels_.assign(pixels, pixels + t->byteCount());
  } else {
    t->pixels_.assign(t->byteCount(), 0);
  }
  return t;
}

std::shared_ptr<Texture> Texture::CreateDeferred(int width, int height, PixelFormat format,
                                                 Fill fill, const TextureOptions& options) {
  if (!fill) return Create(width, height, format, nullptr, options);
  std::shared_ptr<Texture> t = Blank(width, height, format, options);
  if (t) t->fill_ = std::move(fill);  // the pixels are made, at their size, when it runs
  return t;
}

void Texture::MakePixels() const {
  // The fill is taken out and cleared before it runs, so a call to pixels() from inside it returns
  // the buffer instead of starting the fill again.
  Fill fill = std::move(fill_);
  fill_ = nullptr;
  pixels_.assign(byteCount(), 0);
  fill(pixels_);
}

uint32_t Texture::newestId() {
  return g_nextId - 1;
}

Texture::~Texture() {
  Released().push_back(id_);
}

bool Texture::SetRegion(int x, int y, int width, int height, const uint8_t* pixels) {
  // A waiting fill has to run before a partial write, or it would later overwrite the region.
  if (fill_) MakePixels();
  // Subtracting on the right keeps a huge x or y from overflowing: with width_ 256 and width 64, x
  // may be at most 192.
  if (!pixels || width <= 0 || height <= 0 || x < 0 || y < 0 || x > width_ - width ||
      y > height_ - height) {
    return false;
  }
  const size_t bpp = BytesPerPixel(format_);
  const size_t rowBytes = static_cast<size_t>(width) * bpp;
  for (int row = 0; row < height; ++row) {
    std::memcpy(pixels_.data() + ((static_cast<size_t>(y) + row) * width_ + x) * bpp,
                pixels + row * rowBytes, rowBytes);
  }
  MarkDirty({x, y, width, height});
  return true;
}

bool Texture::SetPixels(const std::vector<uint8_t>& pixels) {
  if (pixels.size() != byteCount()) return false;
  fill_ = nullptr;  // every pixel is replaced: a waiting fill has nothing left to make
  pixels_ = pixels;
  MarkDirty({0, 0, width_, height_});
  return true;
}

void Texture::SetOptions(const TextureOptions& options) {
  options_ = options;
  // The dirty rectangle stays as it is: the flag alone reports changed options.
  optionsChanged_ = true;
  ++version_;
}

void Texture::MarkDirty(const PixelRect& rect) {
  dirty_ = Union(dirty_, rect);
  ++version_;
}

PixelRect Texture::TakeDirty(bool* optionsChanged) {
  if (optionsChanged) *optionsChanged = optionsChanged_;
  // Cleared even when the caller passed null and so never saw it.
  optionsChanged_ = false;
  PixelRect d = dirty_;
  dirty_ = {};
  return d;
}

std::vector<uint32_t> Texture::TakeReleased() {
  std::vector<uint32_t> out;
  out.swap(Released());
  return out;
}

}  // namespace fw
