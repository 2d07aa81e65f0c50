#pragma once
// Turns a paragraph of text into positioned glyphs: each character goes to the first face of
// the font chain that has it (a whole character cluster stays on one face, so Thai marks sit
// on their own consonant), runs of one face and one script are shaped by HarfBuzz. Results
// are in ems, so one shaping serves every font size; they are cached by text.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/FontFace.h"

namespace fw::ui {

struct FontChain;

/// Glyphs of one paragraph (no line feeds) in visual order; clusters are byte offsets into
/// the paragraph. The paragraph must be valid UTF-8.
using ShapedParagraph = std::shared_ptr<const std::vector<ShapedGlyph>>;
ShapedParagraph ShapeParagraph(std::string_view paragraph, const FontChain& chain,
                                               std::string_view language);

/// Drops every cached shaping (tests; fonts never change while the game runs).
void ClearShapingCache();

}  // namespace fw::ui
