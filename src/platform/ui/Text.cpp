/*
 * Lays out a string on demand and draws it as one textured quad per glyph. Setters only store a
 * value and mark the text dirty; layout() rebuilds the parsed text and glyph positions when
 * something changed, and plainText, the preferred sizes and Draw call it first. Texts with no
 * language of their own share the interface language.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Reflection.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Utf8.h"
#include "platform/ui/FontFace.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDraw.h"

namespace fw::ui {
namespace {

std::string& Language() {
  static std::string language = "en";
  return language;
}

// The constant exists only so that the reset is registered during static initialization.
[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add([] { Language() = "en"; });

}  // namespace

// An empty name falls back to "en". No text is told of the change: layout() compares languages and
// rebuilds on its next call.
void SetInterfaceLanguage(std::string language) {
  Language() = language.empty() ? "en" : std::move(language);
}
const std::string& InterfaceLanguage() {
  return Language();
}

// An equal value returns early and keeps the cached layout. SetFontSize is written out separately
// because it clamps first.
#define FW_TEXT_SETTER(Name, member, Type) \
  void Text::Set##Name(Type value) {       \
    if (member == value) return;           \
    member = std::move(value);             \
    Dirty();                               \
  }
FW_TEXT_SETTER(Text, text_, std::string)
FW_TEXT_SETTER(Font, font_, Font)
FW_TEXT_SETTER(Alignment, alignment_, TextAnchor)
FW_TEXT_SETTER(LineSpacing, lineSpacing_, float)
FW_TEXT_SETTER(HorizontalOverflow, horizontal_, HorizontalWrapMode)
FW_TEXT_SETTER(VerticalOverflow, vertical_, VerticalWrapMode)
FW_TEXT_SETTER(ResizeTextForBestFit, bestFit_, bool)
FW_TEXT_SETTER(SupportRichText, richText_, bool)
FW_TEXT_SETTER(Language, language_, std::string)
FW_TEXT_SETTER(ResizeTextMinSize, minSize_, int)
FW_TEXT_SETTER(ResizeTextMaxSize, maxSize_, int)
#undef FW_TEXT_SETTER

void Text::SetFontSize(int size) {
  size = std::max(0, size);
  if (size == fontSize_) return;
  fontSize_ = size;
  Dirty();
}

// The text's own language wins over the interface language. A rectangle with a negative width or
// height counts as zero.
TextLayoutSettings Text::Settings() const {
  TextLayoutSettings s;
  s.font = font_;
  s.language = language_.empty() ? InterfaceLanguage() : language_;
  s.fontSize = static_cast<float>(fontSize_);
  s.lineSpacing = lineSpacing_;
  s.alignment = alignment_;
  s.horizontalOverflow = horizontal_;
  s.verticalOverflow = vertical_;
  s.bestFit = bestFit_;
  s.minSize = minSize_;
  s.maxSize = maxSize_;
  if (const RectTransform* rt = rectTransform()) {
    const Rect r = rt->rect();
    s.width = std::max(0.0f, r.width);
    s.height = std::max(0.0f, r.height);
  }
  return s;
}

const std::string& Text::plainText() const {
  layout();
  return parsed_.plain;
}

const TextLayout& Text::layout() const {
  const TextLayoutSettings s = Settings();
  // Size and interface language can change without a setter marking the text dirty, so they are
  // compared with the values of the last layout.
  if (dirty_ || s.width != laidWidth_ || s.height != laidHeight_ || s.language != laidLanguage_) {
    // Damage is mended first: layout works on mended text, and the colour spans must count
    // the same bytes (a bad byte becomes a three-byte U+FFFD).
    const std::string mended = SanitizeUtf8(text_);
    if (richText_) {
      parsed_ = ParseRichText(mended);
    } else {
      parsed_ = RichText{mended, {}};
    }
    layout_ = LayoutText(parsed_.plain, s);
    laidWidth_ = s.width;
    laidHeight_ = s.height;
    laidLanguage_ = s.language;
    // The old measurements no longer hold; they are taken again when next asked for.
    preferredWidth_.reset();
    preferredHeight_.reset();
    dirty_ = false;
  }
  return layout_;
}

// layout() must run first, as it refreshes the parsed text and drops a stale measurement. The
// result is then kept until the next rebuild.
float Text::preferredWidth() const {
  layout();
  if (!preferredWidth_) preferredWidth_ = PreferredTextWidth(parsed_.plain, Settings());
  return *preferredWidth_;
}

float Text::preferredHeight() const {
  layout();
  if (!preferredHeight_) preferredHeight_ = PreferredTextHeight(parsed_.plain, Settings());
  return *preferredHeight_;
}

void Text::Draw(UiDrawContext& context) {
  const TextLayout& laid = layout();
  if (laid.glyphs.empty() || context.pixelScale() <= 0.0f) return;
  const Rect r = rectTransform()->rect();
  const Color tinted = tint();
  const Color base = color * tinted;
  // Glyphs render at their size on screen, so text stays sharp under any canvas scale.
  const float screenSize = laid.fontSize * context.pixelScale();
  // Font size 20 at scale 1.5 gives 30 pixels, each covering 20 / 30 of a unit. Past the atlas
  // limit the glyph is rendered smaller and its quad stretches it to the right size.
  const int pixelSize =
      std::clamp(static_cast<int>(std::lround(screenSize)), 1, GlyphAtlas::kMaxPixelSize);
  const float unitsPerPixel = laid.fontSize / static_cast<float>(pixelSize);
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  // Zero turns snapping off for text that is not upright. At scale 2, a pen at 10.3 becomes 20.6,
  // rounds to 21 and lands on 10.5.
  const float snap = context.upright() ? context.pixelScale() : 0.0f;
  for (const LaidOutGlyph& g : laid.glyphs) {
    const AtlasGlyph& a = atlas.Get(g.face, g.glyph, pixelSize);
    // A negative page has no image to draw from. Skipping it shifts nothing, since each position
    // comes from the layout.
    if (a.page < 0) continue;
    // The pen point in local units (y up); upright text puts it on a whole screen pixel.
    float penX = r.xMin() + g.x;
    float penY = r.yMax() - g.y;
    if (snap > 0.0f) {
      penX = std::round(penX * snap) / snap;
      penY = std::round(penY * snap) / snap;
    }
    // The quad starts at its lower edge: a top of 12 and a height of 15 pixels put that edge 3
    // pixels below the pen.
    const Rect quad(penX + a.left * unitsPerPixel, penY + (a.top - a.rect.height) * unitsPerPixel,
                    a.rect.width * unitsPerPixel, a.rect.height * unitsPerPixel);
    const auto& page = atlas.pages()[a.page];
    const float pw = static_cast<float>(page->width());
    const float ph = static_cast<float>(page->height());
    const Rect uv(a.rect.x / pw, a.rect.y / ph, a.rect.width / pw, a.rect.height / ph);
    // A colour tag replaces the text's own colour, but the tint applies either way.
    const std::optional<Color> tagged = parsed_.ColorAt(g.cluster);
    context.AddRect(quad, uv, tagged ? *tagged * tinted : base, context.Handle(page));
  }
}

void Text::Reflect(TypeBuilder<Text>& t) {
  t.Inherit<Graphic>();
  t.Property("text", &Text::text, &Text::SetText);
  t.Property("font", &Text::font, &Text::SetFont);
  t.Property("fontSize", &Text::fontSize, &Text::SetFontSize);
  t.Property("alignment", &Text::alignment, &Text::SetAlignment);
  t.Property("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing);
  t.Property("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow);
  t.Property("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow);
  t.Property("resizeTextForBestFit", &Text::resizeTextForBestFit, &Text::SetResizeTextForBestFit);
  t.Property("resizeTextMinSize", &Text::resizeTextMinSize, &Text::SetResizeTextMinSize);
  t.Property("resizeTextMaxSize", &Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize);
  t.Property("supportRichText", &Text::supportRichText, &Text::SetSupportRichText);
  t.Property("language", &Text::language, &Text::SetLanguage);
}

}  // namespace fw::ui
