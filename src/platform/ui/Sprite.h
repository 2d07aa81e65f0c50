#pragma once
// Sprites: a part of a texture that images show, with an optional border for nine-slice
// stretching (corners keep their size, edges and middle stretch). Scene files name sprites;
// the library holds them by name, with a few drawn here in code so every interface has clean
// rounded panels, knobs and check marks without image files.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/TypeRegistry.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/render/Texture.h"

namespace fw::ui {

class Sprite {
 public:
  /// A sprite over a rectangle of a texture (pixels, top-left origin; the whole texture when
  /// empty). border: left, bottom, right, top in pixels.
  static std::shared_ptr<const Sprite> Create(std::shared_ptr<Texture> texture,
                                              PixelRect rect = {}, Vector4 border = {},
                                              std::string name = {});

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const PixelRect& rect() const { return rect_; }
  const Vector4& border() const { return border_; }
  const std::string& name() const { return name_; }
  Vector2 size() const { return {static_cast<float>(rect_.width), static_cast<float>(rect_.height)}; }
  /// The sprite's part of the texture in texture coordinates (top-left origin).
  Rect uv() const;
  /// Alpha (0..1) at a point given as fractions of the sprite from its bottom-left corner.
  float AlphaAt(Vector2 fraction) const;

 private:
  Sprite() = default;
  std::shared_ptr<Texture> texture_;
  PixelRect rect_;
  Vector4 border_;
  std::string name_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// Sprites by name, for scene files. The library starts with:
///   "RoundedRect"  a white panel with rounded corners (sliced, 16 px border)
///   "Pill"         a white bar with fully rounded ends (sliced)
///   "Circle"       a white disc (a slider knob)
///   "Checkmark"    a white tick
///   "Arrow"        a white arrow pointing right
class SpriteLibrary {
 public:
  static void Add(const std::string& name, SpritePtr sprite);
  /// Null when there is no sprite of that name.
  static SpritePtr Find(std::string_view name);
};

}  // namespace fw::ui

namespace fw {
template <>
struct ReflectCustom<ui::SpritePtr> {
  static std::string ToText(const ui::SpritePtr& sprite) { return sprite ? sprite->name() : ""; }
  static bool FromText(ui::SpritePtr& sprite, std::string_view name);
};
}  // namespace fw
