/*
 * Shapes text paragraph by paragraph, breaks the glyphs into lines and places those lines in the
 * box. Prepare gathers what holds for any size, LineBreaker cuts it into glyph ranges for one size
 * and width, and LayoutText turns the ranges into pen points. Glyph advances stay in ems until
 * multiplied by a size, which lets best fit try many sizes on one Prepared. The preferred sizes
 * follow the same path but stop once the lines are measured.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <limits>

#include "platform/core/Utf8.h"
#include "platform/ui/FontFace.h"
#include "platform/ui/LineBreaks.h"
#include "platform/ui/TextShaper.h"

namespace fw::ui {
namespace {

// As a line width this means that only line feeds start a new line.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// The defaults stand in when the font chain has no primary face.
struct Metrics {
  float ascender = 0.8f;  // ems
  float lineHeight = 1.0f;
  float halfGap = 0.0f;
};

// Glyph clusters, breaks and character starts count bytes from the paragraph's start; offset
// converts them to positions in the whole text.
struct Paragraph {
  uint32_t offset = 0;  // where it starts in the text
  std::string text;
  ShapedParagraph glyphs;
  std::vector<LineBreak> breaks;
  std::vector<uint32_t> characters;  // grapheme starts
  std::vector<uint8_t> space;        // per glyph: its character is white space
};

struct Prepared {
  std::vector<Paragraph> paragraphs;
  Metrics metrics;
};

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// Shaping and break analysis do not depend on the size, so best fit reuses them.
Prepared Prepare(std::string_view rawText, const TextLayoutSettings& settings) {
  Prepared p;
  const FontChain& chain = FontChainFor(settings.font, settings.language);
  if (const FontFace* face = chain.primary()) {
    p.metrics.ascender = face->ascender();
    p.metrics.lineHeight = face->lineHeight();
    p.metrics.halfGap = face->lineGap() * 0.5f;
  }
  const std::string text = SanitizeUtf8(rawText);
  size_t start = 0;
  while (true) {
    // Empty text gives one empty paragraph, and "a\n" gives two, the second empty.
    const size_t end = std::min(text.find('\n', start), text.size());
    Paragraph para;
    para.offset = static_cast<uint32_t>(start);
    para.text = text.substr(start, end - start);
    // Tabs and carriage returns lay out as spaces (same byte length, so offsets hold).
    for (char& c : para.text) {
      if (c == '\t' || c == '\r') c = ' ';
    }
    para.glyphs = ShapeParagraph(para.text, chain, settings.language);
    para.breaks = FindLineBreaks(para.text, settings.language);
    para.characters = FindCharacterBoundaries(para.text);
    para.space.reserve(para.glyphs->size());
    for (const ShapedGlyph& g : *para.glyphs) {
      para.space.push_back(g.cluster < para.text.size() && IsSpace(para.text[g.cluster]));
    }
    p.paragraphs.push_back(std::move(para));
    if (end >= text.size()) break;
    start = end + 1;
  }
  return p;
}

// Points into Prepared::paragraphs, so the Prepared must outlive its lines and its paragraphs must
// not move.
struct Line {
  const Paragraph* paragraph = nullptr;
  size_t first = 0;  // glyphs [first, last)
  size_t last = 0;
  float width = 0.0f;  // without trailing spaces
};

class LineBreaker {
 public:
  LineBreaker(float size, float maxWidth) : size_(size), maxWidth_(maxWidth) {}

  void Add(const Paragraph& para) {
    para_ = &para;
    const auto& glyphs = *para.glyphs;
    line_ = Line{&para, 0, 0, 0.0f};
    lineFull_ = 0.0f;
    size_t g = 0;
    // Each segment runs up to the next break offset. The last break has to reach the paragraph's
    // end, as glyphs after it would join no line.
    for (const LineBreak& br : para.breaks) {
      const size_t segStart = g;
      float width = 0.0f;
      float trailing = 0.0f;
      while (g < glyphs.size() && glyphs[g].cluster < br.offset) {
        const float w = glyphs[g].advance * size_;
        width += w;
        // A visible glyph resets the sum, so only the spaces at the segment's end remain in it.
        trailing = para.space[g] ? trailing + w : 0.0f;
        ++g;
      }
      if (g > segStart) AddSegment(segStart, g, width, trailing);
    }
    // Runs even when there are no glyphs, so an empty paragraph still takes up one line.
    Emit();
  }

  std::vector<Line> lines;
  bool forced = false;  // a word had to be split

 private:
  void AddSegment(size_t first, size_t last, float width, float trailing) {
    const float ink = width - trailing;
    // Trailing spaces may hang over the edge. With a limit of 100 and 60 already used, a segment
    // 45 wide that ends in 5 of space still fits, since 60 + 40 = 100.
    if (line_.last > line_.first && lineFull_ + ink > maxWidth_ + Tolerance()) Emit();
    if (line_.last == line_.first) {
      line_.first = first;
      line_.last = first;
      lineFull_ = 0.0f;
      if (ink > maxWidth_ + Tolerance()) {
        SplitLongSegment(first, last);
        return;
      }
    }
    line_.last = last;
    line_.width = lineFull_ + ink;
    lineFull_ += width;
  }

  // A word longer than the line: break it between characters.
  void SplitLongSegment(size_t first, size_t last) {
    const auto& glyphs = *para_->glyphs;
    const auto& chars = para_->characters;
    float width = 0.0f;
    float ink = 0.0f;
    size_t lineStart = first;
    for (size_t g = first; g < last; ++g) {
      // Requiring g > lineStart puts at least one glyph on each line, however narrow the box. The
      // other tests keep glyphs of one cluster and one character together; the binary search needs
      // the character starts in ascending order.
      const bool canBreak = g > lineStart && glyphs[g].cluster != glyphs[g - 1].cluster &&
                            std::binary_search(chars.begin(), chars.end(), glyphs[g].cluster);
      const float w = glyphs[g].advance * size_;
      // With glyphs 6 wide and a limit of 20, a word of seven splits into 3, 3 and 1: a fourth
      // glyph would reach 24.
      if (canBreak && ink + (para_->space[g] ? 0.0f : w) > maxWidth_ + Tolerance()) {
        forced = true;
        line_ = Line{para_, lineStart, g, ink};
        Emit();
        lineStart = g;
        width = 0.0f;
        ink = 0.0f;
      }
      width += w;
      if (!para_->space[g]) ink = width;
    }
    // The remainder stays open rather than being emitted, so the next word can follow it on the
    // same line.
    line_ = Line{para_, lineStart, last, ink};
    lineFull_ = width;
  }

  void Emit() {
    lines.push_back(line_);
    // The next line starts at the glyph where this one ended, so no glyph is skipped or repeated.
    line_ = Line{para_, line_.last, line_.last, 0.0f};
    lineFull_ = 0.0f;
  }

  // Absorbs rounding in the summed advances, so text that exactly fills its box does not wrap.
  float Tolerance() const { return size_ * 0.001f; }

  float size_;
  float maxWidth_;
  const Paragraph* para_ = nullptr;
  Line line_;
  float lineFull_ = 0.0f;
};

std::vector<Line> BreakLines(const Prepared& p, float size, float maxWidth, bool* forced) {
  LineBreaker breaker(size, maxWidth);
  for (const Paragraph& para : p.paragraphs)
    breaker.Add(para);
  if (forced) *forced = breaker.forced;
  return std::move(breaker.lines);
}

float WidestOf(const std::vector<Line>& lines) {
  float w = 0.0f;
  for (const Line& l : lines)
    w = std::max(w, l.width);
  return w;
}

float BlockHeight(size_t lines, float size, float lineSpacing, const Metrics& m) {
  if (lines == 0) return 0.0f;
  const float lineHeight = size * m.lineHeight;
  // Line spacing applies between lines only: three lines of height 20 at spacing 1.5 take 20 + 2 *
  // 30 = 80.
  return lineHeight + static_cast<float>(lines - 1) * lineHeight * lineSpacing;
}

bool Wraps(const TextLayoutSettings& s) {
  return s.horizontalOverflow == HorizontalWrapMode::Wrap;
}

// Whether the text fits the box at a size: every line within the width without splitting a
// word, and every line within the height.
bool FitsAt(const Prepared& p, const TextLayoutSettings& s, float size) {
  bool forced = false;
  const std::vector<Line> lines = BreakLines(p, size, Wraps(s) ? s.width : kUnbounded, &forced);
  // Without wrapping no word is ever split, so the width test is what rejects a size that is too
  // wide.
  if (forced || WidestOf(lines) > s.width + size * 0.001f) return false;
  return BlockHeight(lines.size(), size, s.lineSpacing, p.metrics) <= s.height + size * 0.01f;
}

float BestFitSize(const Prepared& p, const TextLayoutSettings& s) {
  // A minimum above the maximum is lowered to it, and no size goes below 1.
  int lo = std::max(1, std::min(s.minSize, s.maxSize));
  int hi = std::max(lo, s.maxSize);
  // The smallest size is used even if it does not fit; the search below relies on lo being a size
  // that fits.
  if (!FitsAt(p, s, static_cast<float>(lo))) return static_cast<float>(lo);
  while (lo < hi) {
    // Rounds up so the range always shrinks: with lo 10 and hi 11, rounding down would try 10
    // forever. From 10 to 40 the first try is 25.
    const int mid = lo + (hi - lo + 1) / 2;
    if (FitsAt(p, s, static_cast<float>(mid)))
      lo = mid;
    else
      hi = mid - 1;
  }
  return static_cast<float>(lo);
}

// Where free room goes along each axis: the anchors run left to right, then top to bottom.
float AnchorFactorX(TextAnchor a) {
  // Relies on the order of the enum: MiddleRight is 5, so 5 % 3 = 2 gives 1.0 across and 5 / 3 = 1
  // gives 0.5 down.
  return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
float AnchorFactorY(TextAnchor a) {
  return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace

TextLayout LayoutText(std::string_view text, const TextLayoutSettings& s) {
  TextLayout out;
  const Prepared p = Prepare(text, s);
  const float size = s.bestFit ? BestFitSize(p, s) : std::max(0.0f, s.fontSize);
  out.fontSize = size;
  std::vector<Line> lines = BreakLines(p, size, Wraps(s) ? s.width : kUnbounded, nullptr);

  const float lineHeight = size * p.metrics.lineHeight;
  const float advance = lineHeight * s.lineSpacing;
  if (s.verticalOverflow == VerticalWrapMode::Truncate) {
    // Only whole lines are shown; a box shorter than one line shows none.
    size_t keep = 0;
    const float room = s.height + size * 0.01f;
    // Tests the bottom of the next line. With a line height and advance of 20 and a box of 50, the
    // bottoms are 20, 40 and 60, so two lines stay.
    while (keep < lines.size() && static_cast<float>(keep) * advance + lineHeight <= room) {
      ++keep;
      // When lines do not move down, the first one reaches lowest, so once it fits they all do.
      if (advance <= 0.0f && keep > 0) keep = lines.size();
    }
    if (keep < lines.size()) {
      out.truncated = true;
      lines.resize(keep);
    }
  }
  // Measured after truncation, so alignment places only the lines that are shown.
  out.height = BlockHeight(lines.size(), size, s.lineSpacing, p.metrics);
  out.width = WidestOf(lines);

  // Negative when the block is taller than the box: 50 in a box of 30, centred, starts at -10 and
  // spills equally at both ends.
  const float top = (s.height - out.height) * AnchorFactorY(s.alignment);
  const float fx = AnchorFactorX(s.alignment);
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    const Paragraph& para = *line.paragraph;
    const auto& glyphs = *para.glyphs;
    LaidOutLine laid;
    laid.baseline =
        top + static_cast<float>(i) * advance + size * (p.metrics.halfGap + p.metrics.ascender);
    laid.width = line.width;
    laid.x = (s.width - line.width) * fx;
    // A line that starts past the last glyph, as in an empty paragraph, takes the paragraph's end
    // as its offset.
    laid.begin =
        para.offset + (line.first < glyphs.size() ? glyphs[line.first].cluster
                                                  : static_cast<uint32_t>(para.text.size()));
    laid.end = para.offset + (line.last < glyphs.size() ? glyphs[line.last].cluster
                                                        : static_cast<uint32_t>(para.text.size()));
    float pen = laid.x;
    for (size_t g = line.first; g < line.last; ++g) {
      const ShapedGlyph& sg = glyphs[g];
      // Spaces produce no glyph but still move the pen.
      if (!para.space[g]) {
        out.glyphs.push_back({sg.face, sg.glyph, para.offset + sg.cluster, pen + sg.xOffset * size,
                              laid.baseline - sg.yOffset * size});
      }
      pen += sg.advance * size;
    }
    out.lines.push_back(laid);
  }
  return out;
}

float PreferredTextWidth(std::string_view text, const TextLayoutSettings& settings) {
  const Prepared p = Prepare(text, settings);
  // Uses the set font size and ignores best fit.
  return WidestOf(BreakLines(p, settings.fontSize, kUnbounded, nullptr));
}

float PreferredTextHeight(std::string_view text, const TextLayoutSettings& settings) {
  const Prepared p = Prepare(text, settings);
  // Counts every wrapped line, including those that truncation would drop from the layout.
  const auto lines =
      BreakLines(p, settings.fontSize, Wraps(settings) ? settings.width : kUnbounded, nullptr);
  return BlockHeight(lines.size(), settings.fontSize, settings.lineSpacing, p.metrics);
}

}  // namespace fw::ui
