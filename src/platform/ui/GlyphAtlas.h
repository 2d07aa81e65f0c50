#pragma once
// Glyph images packed into a few large single-channel textures, rendered on demand the first
// time a glyph is drawn at a size. Pages are plain engine textures (render/Texture.h): drawing
// uploads only the parts that changed, and headless runs keep the same pixels for checks.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture.h"

namespace fw::ui {

class FontFace;

struct AtlasGlyph {
  int page = -1;  ///< -1 for a glyph with no image (a space) or one that failed to render
  PixelRect rect;  ///< where the image lies in the page
  int left = 0;    ///< pixels from the pen to the image's left edge
  int top = 0;     ///< pixels from the baseline up to the image's top edge
};

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;
  /// Glyphs are rendered at most this many pixels per em; larger text scales them up.
  static constexpr int kMaxPixelSize = 160;
  /// When this many pages are full the atlas starts again empty (generation() changes).
  static constexpr int kMaxPages = 6;

  /// The atlas every text shares.
  static GlyphAtlas& Shared();

  /// The glyph at a size (clamped to 1..kMaxPixelSize), rendered and packed if new. The
  /// reference stays valid until the next call.
  const AtlasGlyph& Get(const FontFace* face, uint32_t glyph, int pixelSize);

  const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }
  /// Changes when the atlas is emptied, so callers that keep glyph places know to ask again.
  uint64_t generation() const { return generation_; }
  /// Empties the atlas (tests; and when it overflows).
  void Clear();

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;
  };
  struct Page {
    std::vector<Shelf> shelves;
    int nextY = 0;
  };
  bool Place(int width, int height, int& page, PixelRect& rect);
  bool PlaceOnPage(int pageIndex, int width, int height, PixelRect& rect);

  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  std::vector<std::shared_ptr<Texture>> pages_;
  std::vector<Page> packing_;
  uint64_t generation_ = 1;
};

}  // namespace fw::ui
