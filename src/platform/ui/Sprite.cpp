/*
 * Draws a small set of white shapes into textures, wraps them as sprites and serves them by name.
 * Each shape is a test for whether a point lies inside; Draw turns it into alpha, and Library runs
 * the drawings once, on first use. Sprites are immutable after Create and shared by pointer, so
 * one drawing can serve many images. Scene text reaches them through FromText and Find.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace fw::ui {
namespace {

constexpr int kSize = 64;

// Coverage of a shape sampled 4 × 4 times per pixel: smooth edges, the same on every run.
template <class Inside>
std::shared_ptr<Texture> Draw(int width, int height, Inside inside) {
  // Every byte starts at 255, and only alpha is overwritten below. Colour stays white even where
  // the shape is absent, so filtering at the edges brings in no dark fringe.
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 255);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          hits += inside(x + (sx + 0.5f) / 4.0f, y + (sy + 0.5f) / 4.0f) ? 1 : 0;
        }
      }
      // Sixteen hits give 255 and eight give 127, so a half-covered pixel is half transparent.
      rgba[(static_cast<size_t>(y) * width + x) * 4 + 3] = static_cast<uint8_t>(hits * 255 / 16);
    }
  }
  return Texture::Create(width, height, PixelFormat::Rgba8, rgba.data());
}

// Clamps the point to the box shrunk by r and measures the distance to that spot, so only corners
// are rounded. With a 64 box and r 16, (2, 2) is compared with (16, 16): 392 exceeds 256, so it is
// outside. r must not exceed half of either side, or the clamp bounds would cross.
bool InRoundedBox(float x, float y, float w, float h, float r) {
  const float cx = std::clamp(x, r, w - r);
  const float cy = std::clamp(y, r, h - r);
  const float dx = x - cx, dy = y - cy;
  return dx * dx + dy * dy <= r * r;
}

// Distance from a point to a segment.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  const float vx = bx - ax, vy = by - ay;
  // t is the nearest spot along the segment, held to 0..1 so that the ends come out round. The two
  // ends must differ, as their squared distance is the divisor.
  const float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
  const float dx = px - (ax + t * vx), dy = py - (ay + t * vy);
  return std::sqrt(dx * dx + dy * dy);
}

// The transparent comparator lets Find look up a string_view without building a string.
std::map<std::string, SpritePtr, std::less<>>& Library() {
  static std::map<std::string, SpritePtr, std::less<>> library = [] {
    std::map<std::string, SpritePtr, std::less<>> m;
    const float s = static_cast<float>(kSize);
    m["RoundedRect"] = Sprite::Create(
        Draw(kSize, kSize, [s](float x, float y) { return InRoundedBox(x, y, s, s, 16.0f); }), {},
        {16, 16, 16, 16}, "RoundedRect");
    // With r at half the size, the picture is a full disc. Borders of 31 leave a 2 pixel middle to
    // stretch, which turns it into a bar.
    m["Pill"] = Sprite::Create(
        Draw(kSize, kSize, [s](float x, float y) { return InRoundedBox(x, y, s, s, s / 2); }), {},
        {31, 31, 31, 31}, "Pill");
    m["Circle"] = Sprite::Create(Draw(kSize, kSize,
                                      [s](float x, float y) {
                                        const float dx = x - s / 2, dy = y - s / 2;
                                        // The radius is 31 rather than 32, which leaves a pixel of
                                        // margin around the soft edge.
                                        return dx * dx + dy * dy <= (s / 2 - 1) * (s / 2 - 1);
                                      }),
                                 {}, {}, "Circle");
    // Rows of a texture run downwards, so the tick's low point has the larger y.
    m["Checkmark"] = Sprite::Create(Draw(kSize, kSize,
                                         [](float x, float y) {
                                           return SegmentDistance(x, y, 12, 34, 26, 48) < 5.5f ||
                                                  SegmentDistance(x, y, 26, 48, 52, 16) < 5.5f;
                                         }),
                                    {}, {}, "Checkmark");
    // Two thick strokes meet at (44, 32), which forms the tip on the right.
    m["Arrow"] = Sprite::Create(Draw(kSize, kSize,
                                     [](float x, float y) {
                                       return SegmentDistance(x, y, 20, 10, 44, 32) < 6.0f ||
                                              SegmentDistance(x, y, 44, 32, 20, 54) < 6.0f;
                                     }),
                                {}, {}, "Arrow");
    return m;
  }();
  return library;
}

}  // namespace

SpritePtr Sprite::Create(std::shared_ptr<Texture> texture, PixelRect rect, Vector4 border,
                         std::string name) {
  // A missing texture gives a null sprite, so the other methods can use texture_ without checking
  // it.
  if (!texture) return nullptr;
  if (rect.empty()) rect = {0, 0, texture->width(), texture->height()};
  // The constructor is private, which std::make_shared could not reach.
  auto sprite = std::shared_ptr<Sprite>(new Sprite());
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->border_ = border;
  sprite->name_ = std::move(name);
  return sprite;
}

Rect Sprite::uv() const {
  const float w = static_cast<float>(std::max(1, texture_->width()));
  const float h = static_cast<float>(std::max(1, texture_->height()));
  // A 32 by 64 rectangle at x 16 in a 64 by 64 texture gives (0.25, 0, 0.5, 1).
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

float Sprite::AlphaAt(Vector2 fraction) const {
  // Formats other than these two are not read and count as opaque.
  if (texture_->format() != PixelFormat::Rgba8 && texture_->format() != PixelFormat::R8) return 1;
  // The clamp keeps a fraction of exactly 1 inside: with a width of 64 it gives 64, which becomes
  // column 63.
  const int px = rect_.x + std::clamp(static_cast<int>(fraction.x * rect_.width), 0, rect_.width - 1);
  // Fractions count from the bottom; rows from the top.
  const int py = rect_.y + std::clamp(static_cast<int>((1.0f - fraction.y) * rect_.height), 0,
                                      rect_.height - 1);
  const auto& pixels = texture_->pixels();
  const size_t bpp = static_cast<size_t>(BytesPerPixel(texture_->format()));
  // Alpha is the last byte of a pixel: the fourth in Rgba8, the sole one in R8.
  const size_t at = (static_cast<size_t>(py) * texture_->width() + px) * bpp + (bpp - 1);
  // When the texture's pixel data does not reach this position, the point counts as opaque.
  return at < pixels.size() ? pixels[at] / 255.0f : 1.0f;
}

// An existing name is replaced, built-in ones included; images that already hold the old sprite
// keep it.
void SpriteLibrary::Add(const std::string& name, SpritePtr sprite) { Library()[name] = std::move(sprite); }

SpritePtr SpriteLibrary::Find(std::string_view name) {
  auto& library = Library();
  auto it = library.find(name);
  return it == library.end() ? nullptr : it->second;
}

}  // namespace fw::ui

namespace fw {
// An empty name is a valid way to say no sprite. An unknown name also clears the sprite but
// returns false, so the caller can tell the two apart.
bool ReflectCustom<ui::SpritePtr>::FromText(ui::SpritePtr& sprite, std::string_view name) {
  if (name.empty()) {
    sprite = nullptr;
    return true;
  }
  sprite = ui::SpriteLibrary::Find(name);
  return sprite != nullptr;
}
}  // namespace fw
