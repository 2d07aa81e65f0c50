#pragma once
// One font file face, opened with FreeType (glyph images) and HarfBuzz (shaping). Faces are
// made and owned by the font library (Font.h); text code holds plain pointers to them for the
// life of the process.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fw::ui {

/// A glyph out of the shaper. Advances and offsets are in ems (multiples of the font size),
/// x to the right and y up; cluster is the byte offset of the text the glyph came from.
struct ShapedGlyph {
  const class FontFace* face = nullptr;
  uint32_t glyph = 0;  ///< 0 is the face's "missing glyph" box
  uint32_t cluster = 0;
  float advance = 0.0f;
  float xOffset = 0.0f;
  float yOffset = 0.0f;
};

/// A glyph image: one byte of coverage per pixel, rows from the top.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  ///< pixels from the pen to the image's left edge
  int top = 0;   ///< pixels from the baseline up to the image's top edge
  std::vector<uint8_t> coverage;
};

class FontFace {
 public:
  /// Opens face `index` of a font file (collections hold several); null with a reason in
  /// error when the file is missing or not a font.
  static std::unique_ptr<FontFace> Open(const std::string& path, int index, std::string& error);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& path() const { return path_; }
  int index() const { return index_; }
  const std::string& family() const { return family_; }
  /// Unique per face for the life of the process (caches key on it).
  uint32_t serial() const { return serial_; }

  /// The face's glyph for a character, 0 when it has none.
  uint32_t GlyphIndex(char32_t codepoint) const;
  bool HasGlyph(char32_t codepoint) const { return GlyphIndex(codepoint) != 0; }

  // Vertical metrics in ems.
  float ascender() const { return ascender_; }
  float descender() const { return descender_; }  ///< below the baseline: negative
  float lineGap() const { return lineGap_; }
  float lineHeight() const { return ascender_ - descender_ + lineGap_; }

  /// Shapes bytes [start, start + length) of a UTF-8 paragraph (the rest gives context) and
  /// appends the glyphs in visual order with clusters as byte offsets into the paragraph.
  void Shape(std::string_view paragraph, uint32_t start, uint32_t length,
             std::string_view language, std::vector<ShapedGlyph>& out) const;

  /// Renders a glyph at a size in pixels per em; false when the face cannot render it.
  bool Render(uint32_t glyph, int pixelSize, GlyphBitmap& out) const;

 private:
  FontFace() = default;
  struct Native;
  std::unique_ptr<Native> native_;
  std::string path_;
  std::string family_;
  int index_ = 0;
  uint32_t serial_ = 0;
  float ascender_ = 0.8f;
  float descender_ = -0.2f;
  float lineGap_ = 0.0f;
};

}  // namespace fw::ui
