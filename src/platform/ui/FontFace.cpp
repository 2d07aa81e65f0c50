/*
 * Opens each font file twice, with FreeType for metrics and glyph images and with HarfBuzz for
 * character lookup and shaping, and keeps both handles in one Native. Open is the way to get a
 * face, so the other methods can count on native_ being set. Shape gives sizes in ems and needs no
 * pixel size, while Render works at one pixel size per call. Both are const yet write to state in
 * Native (the reused shaping buffer, FreeType's current size and glyph slot), so calls on one face
 * must not overlap.
 */
#include "platform/ui/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cstring>

namespace fw::ui {
namespace {

// Starts FreeType on the first call. A failed start is kept as null and not tried again, so each
// later Open reports the same error.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return library;
}

// Counts up before returning, so the first face gets 1 and 0 stays the value of a face not yet
// numbered. The counter has no lock.
uint32_t NextSerial() {
  static uint32_t serial = 0;
  return ++serial;
}

}  // namespace

// Owns the library handles. The null checks in the destructor let Open return at any step and
// still release just what it had made so far.
struct FontFace::Native {
  FT_Face ft = nullptr;
  hb_font_t* hb = nullptr;
  hb_buffer_t* buffer = nullptr;
  float unitsPerEm = 1000.0f;
  int pixelSize = 0;  // the size FreeType is set to now

  ~Native() {
    if (buffer) hb_buffer_destroy(buffer);
    if (hb) hb_font_destroy(hb);
    if (ft) FT_Done_Face(ft);
  }
};

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, int index,
                                         std::string& error) {
  FT_Library lib = Library();
  if (!lib) {
    error = "FreeType could not start";
    return nullptr;
  }
  auto native = std::make_unique<Native>();
  if (FT_New_Face(lib, path.c_str(), index, &native->ft) != 0) {
    native->ft = nullptr;
    error = "cannot open font '" + path + "'";
    return nullptr;
  }
  // Bitmap-only faces are turned away because the metrics below are divided by units per em, which
  // only scalable faces define.
  if (!FT_IS_SCALABLE(native->ft)) {
    error = "font '" + path + "' has no outlines";
    return nullptr;
  }
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
  if (!blob) {
    error = "cannot read font '" + path + "'";
    return nullptr;
  }
  hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(index));
  // HarfBuzz objects are reference counted: the face keeps its own reference to the blob, and the
  // font one to the face. Dropping the local references here leaves native->hb as the sole owner
  // of the chain.
  hb_blob_destroy(blob);
  native->hb = hb_font_create(hbFace);
  hb_face_destroy(hbFace);
  // Shaping works in font units; the results are divided into ems so they hold at any size.
  native->unitsPerEm = static_cast<float>(std::max<int>(1, native->ft->units_per_EM));
  const int upem = static_cast<int>(native->unitsPerEm);
  // With the scale equal to units per em, positions come out in font units: an advance of 500 in a
  // 1000-unit face becomes 0.5 em in Shape.
  hb_font_set_scale(native->hb, upem, upem);
  native->buffer = hb_buffer_create();

  std::unique_ptr<FontFace> face(new FontFace());
  const FT_Face ft = native->ft;
  face->path_ = path;
  face->index_ = index;
  face->family_ = ft->family_name ? ft->family_name : "";
  face->serial_ = NextSerial();
  const float em = native->unitsPerEm;
  face->ascender_ = static_cast<float>(ft->ascender) / em;
  face->descender_ = static_cast<float>(ft->descender) / em;
  // FreeType's height is the distance between baselines and descender is negative, so the gap is
  // what ascender and descent leave over: 1200 - 900 + (-200) = 100 units, or 0.1 em at 1000
  // units. Faces whose height is smaller than that sum get 0.
  face->lineGap_ = std::max(0.0f, static_cast<float>(ft->height - ft->ascender + ft->descender) / em);
  face->native_ = std::move(native);
  return face;
}

FontFace::~FontFace() = default;

uint32_t FontFace::GlyphIndex(char32_t codepoint) const {
  hb_codepoint_t glyph = 0;
  if (!hb_font_get_nominal_glyph(native_->hb, codepoint, &glyph)) return 0;
  return glyph;
}

void FontFace::Shape(std::string_view paragraph, uint32_t start, uint32_t length,
                     std::string_view language, std::vector<ShapedGlyph>& out) const {
  hb_buffer_t* buf = native_->buffer;
  hb_buffer_reset(buf);
  // Marks keep clusters of their own instead of joining their base character's, while cluster
  // values still run in one direction through the line.
  hb_buffer_set_cluster_level(buf, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  hb_buffer_add_utf8(buf, paragraph.data(), static_cast<int>(paragraph.size()),
                     static_cast<unsigned>(start), static_cast<int>(length));
  if (!language.empty()) {
    hb_buffer_set_language(
        buf, hb_language_from_string(language.data(), static_cast<int>(language.size())));
  }
  // Fills in only what is still unset (script, direction, language), judging by the text, so it
  // has to come after the text and the language are in the buffer.
  hb_buffer_guess_segment_properties(buf);
  hb_shape(native_->hb, buf, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
  const float em = native_->unitsPerEm;
  out.reserve(out.size() + count);
  for (unsigned i = 0; i < count; ++i) {
    ShapedGlyph g;
    g.face = this;
    // After hb_shape the codepoint field holds a glyph index, no longer a character.
    g.glyph = info[i].codepoint;
    g.cluster = info[i].cluster;
    g.advance = static_cast<float>(pos[i].x_advance) / em;
    g.xOffset = static_cast<float>(pos[i].x_offset) / em;
    g.yOffset = static_cast<float>(pos[i].y_offset) / em;
    out.push_back(g);
  }
}

// Every failing return comes before the fields of out are filled, so false leaves an empty bitmap
// rather than an old image.
bool FontFace::Render(uint32_t glyph, int pixelSize, GlyphBitmap& out) const {
  out = GlyphBitmap{};
  FT_Face ft = native_->ft;
  if (pixelSize <= 0) return false;
  // Setting the size is skipped when it is already right. The size is recorded only after success,
  // so a failed change is tried again next time.
  if (native_->pixelSize != pixelSize) {
    if (FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    native_->pixelSize = pixelSize;
  }
  // Light hinting keeps the shaper's advances (it only snaps vertically) and stays sharp.
  if (FT_Load_Glyph(ft, glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return false;
  if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
  const FT_Bitmap& bm = ft->glyph->bitmap;
  // An embedded one-bit image would arrive in another pixel mode, and the copy below reads one
  // byte per pixel.
  if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
  out.width = static_cast<int>(bm.width);
  out.height = static_cast<int>(bm.rows);
  out.left = ft->glyph->bitmap_left;
  out.top = ft->glyph->bitmap_top;
  out.coverage.resize(static_cast<size_t>(out.width) * out.height);
  for (int row = 0; row < out.height; ++row) {
    // pitch is the byte distance between rows and can exceed the width, so rows are copied one by
    // one into an array without gaps.
    const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(row) * bm.pitch;
    std::memcpy(out.coverage.data() + static_cast<size_t>(row) * out.width, src, out.width);
  }
  return true;
}

}  // namespace fw::ui
