/*
 * Finds glyph images by face, glyph and size, and on a miss renders the glyph and packs it into
 * rows ("shelves") on a texture page. Get asks Place for room, and Place tries the existing pages
 * through PlaceOnPage before adding one. pages_ and packing_ grow and empty together, so one index
 * names both a texture and its shelves. Single glyphs are not evicted: a full atlas is emptied
 * whole and generation_ rises.
 */
#include "platform/ui/GlyphAtlas.h"

#include <algorithm>

#include "platform/ui/FontFace.h"

namespace fw::ui {
namespace {

// One pixel of empty border keeps neighbours from bleeding in under linear filtering.
constexpr int kPadding = 1;

// The glyph fills the low 32 bits, the size the 8 above and the serial the rest. Get limits sizes
// to 160, which fits in 8 bits; a limit above 255 would run into the serial.
uint64_t KeyOf(const FontFace* face, uint32_t glyph, int pixelSize) {
  return (static_cast<uint64_t>(face->serial()) << 40) ^ (static_cast<uint64_t>(pixelSize) << 32) ^
         glyph;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  pages_.clear();
  packing_.clear();
  ++generation_;
}

const AtlasGlyph& GlyphAtlas::Get(const FontFace* face, uint32_t glyph, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const uint64_t key = KeyOf(face, glyph, pixelSize);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;

  AtlasGlyph entry;
  GlyphBitmap bitmap;
  if (face && face->Render(glyph, pixelSize, bitmap) && bitmap.width > 0 && bitmap.height > 0) {
    entry.left = bitmap.left;
    entry.top = bitmap.top;
    int page = -1;
    PixelRect rect;
    if (!Place(bitmap.width, bitmap.height, page, rect)) {
      // Every page is full: start again; glyphs still on screen are packed anew as they draw.
      Clear();
      Place(bitmap.width, bitmap.height, page, rect);
    }
    if (page >= 0) {
      pages_[page]->SetRegion(rect.x, rect.y, rect.width, rect.height, bitmap.coverage.data());
      entry.page = page;
      entry.rect = rect;
    }
  }
  // Blank and failed glyphs are stored too, with page -1, so they are not rendered again until the
  // atlas is emptied.
  return glyphs_.emplace(key, entry).first->second;
}

// The size test comes first so that a glyph that passes it is sure to fit on a new, empty page.
bool GlyphAtlas::Place(int width, int height, int& page, PixelRect& rect) {
  if (width + 2 * kPadding > kPageSize || height + 2 * kPadding > kPageSize) return false;
  for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
    if (PlaceOnPage(i, width, height, rect)) {
      page = i;
      return true;
    }
  }
  if (static_cast<int>(pages_.size()) >= kMaxPages) return false;
  pages_.push_back(Texture::Create(kPageSize, kPageSize, PixelFormat::R8));
  packing_.emplace_back();
  page = static_cast<int>(pages_.size()) - 1;
  return PlaceOnPage(page, width, height, rect);
}

// A glyph 29 pixels high needs h = 30 and accepts shelves from 30 to 42 high (30 + 10 + 2). If
// none has room, a new shelf of exactly h opens at nextY.
bool GlyphAtlas::PlaceOnPage(int pageIndex, int width, int height, PixelRect& rect) {
  Page& page = packing_[pageIndex];
  const int w = width + kPadding;
  const int h = height + kPadding;
  // The lowest shelf that takes the glyph without wasting much of its height.
  Shelf* best = nullptr;
  for (Shelf& shelf : page.shelves) {
    if (shelf.height >= h && shelf.height <= h + h / 3 + 2 && shelf.x + w + kPadding <= kPageSize) {
      if (!best || shelf.height < best->height) best = &shelf;
    }
  }
  if (!best) {
    if (page.nextY + h + kPadding > kPageSize) return false;
    page.shelves.push_back({page.nextY, h, 0});
    page.nextY += h;
    best = &page.shelves.back();
  }
  // Each image brings padding on its low x and y sides only; the next image, or the extra kPadding
  // in the limit tests, covers the other sides.
  rect = {best->x + kPadding, best->y + kPadding, width, height};
  best->x += w;
  return true;
}

}  // namespace fw::ui
