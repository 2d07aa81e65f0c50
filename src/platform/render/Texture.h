#pragma once
// Textures as the engine keeps them: pixels in memory (rows from the top) plus a version
// that every change bumps, so the GPU side uploads only what changed and headless runs keep
// the very same objects without drawing anything.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace fw {

enum class PixelFormat : uint8_t {
  Rgba8,  ///< four bytes per pixel: red, green, blue, alpha
  R8,     ///< one byte per pixel, drawn as white with that byte as alpha (glyph coverage)
};

/// Bytes per pixel of a format.
inline int BytesPerPixel(PixelFormat format) {
  return format == PixelFormat::R8 ? 1 : 4;
}

struct TextureOptions {
  bool smooth = true;    ///< linear filtering; false for crisp pixel art
  bool repeat = false;   ///< wrap coordinates outside [0, 1] instead of clamping
  bool mipmaps = false;  ///< for images drawn much smaller than their size
};

/// A pixel rectangle: left, top, width, height.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};

class Texture {
 public:
  /// The largest side accepted (what GL 3.3 hardware guarantees for 2D textures is less,
  /// but every driver we run on takes this much).
  static constexpr int kMaxSize = 8192;

  /// A texture of width × height pixels; pixels (tightly packed, top row first) may be null
  /// for transparent black. Returns null for a size outside 1..kMaxSize.
  static std::shared_ptr<Texture> Create(int width, int height, PixelFormat format,
                                         const uint8_t* pixels = nullptr,
                                         const TextureOptions& options = {});
  /// Writes every pixel of a texture made by CreateDeferred (the vector comes sized).
  using Fill = std::function<void(std::vector<uint8_t>& pixels)>;
  /// A texture whose pixels are made by `fill` the first time anything reads or changes
  /// them: a headless run, which uploads nothing, never pays for making them.
  static std::shared_ptr<Texture> CreateDeferred(int width, int height, PixelFormat format,
                                                 Fill fill, const TextureOptions& options = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  PixelFormat format() const { return format_; }
  const TextureOptions& options() const { return options_; }
  const std::vector<uint8_t>& pixels() const {
    if (fill_) MakePixels();
    return pixels_;
  }

  /// Replaces a rectangle (pixels in this texture's format, tightly packed). False, with no
  /// change, when the rectangle is empty or not inside the texture or pixels is null.
  bool SetRegion(int x, int y, int width, int height, const uint8_t* pixels);
  /// Replaces every pixel (size must be width × height × bytes per pixel).
  bool SetPixels(const std::vector<uint8_t>& pixels);
  void SetOptions(const TextureOptions& options);

  /// Unique for the life of the process; never reused.
  uint32_t id() const { return id_; }
  /// The id of the newest texture made so far (0 before the first).
  static uint32_t newestId();
  /// Bumped by every change of pixels or options.
  uint64_t version() const { return version_; }
  /// The part changed since the last call, and whether the options changed (the GPU
  /// uploader calls it; a new texture is dirty all over).
  PixelRect TakeDirty(bool* optionsChanged = nullptr);

  /// Ids of textures destroyed since the last call, so their GPU copies can go too.
  static std::vector<uint32_t> TakeReleased();

 private:
  Texture() = default;
  /// A texture of that size with no pixels yet (null for a size out of range).
  static std::shared_ptr<Texture> Blank(int width, int height, PixelFormat format,
                                        const TextureOptions& options);
  size_t byteCount() const;
  void MarkDirty(const PixelRect& rect);
  void MakePixels() const;

  int width_ = 0;
  int height_ = 0;
  PixelFormat format_ = PixelFormat::Rgba8;
  TextureOptions options_;
  // Made on first use when a fill is waiting; the texture's content is the same either way.
  mutable std::vector<uint8_t> pixels_;
  mutable Fill fill_;
  uint32_t id_ = 0;
  uint64_t version_ = 1;
  PixelRect dirty_;
  bool optionsChanged_ = true;
};

}  // namespace fw
