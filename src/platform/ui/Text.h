#pragma once
// Text: a string drawn in a font, laid out in the element's rectangle (TextLayout.h), with
// colour tags (RichText.h). Layout is cached and redone only when the text, a setting or the
// rectangle's size changes. The language decides the Chinese, Japanese or Korean glyph forms
// and the line-breaking rules; texts without one follow the interface language.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

namespace fw::ui {

/// The language texts use unless they name their own (a BCP 47 tag, "en" at start).
void SetInterfaceLanguage(std::string language);
const std::string& InterfaceLanguage();

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const Font& font() const { return font_; }
  void SetFont(Font font);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  HorizontalWrapMode horizontalOverflow() const { return horizontal_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode verticalOverflow() const { return vertical_; }
  void SetVerticalOverflow(VerticalWrapMode mode);
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool on);
  int resizeTextMinSize() const { return minSize_; }
  void SetResizeTextMinSize(int size);
  int resizeTextMaxSize() const { return maxSize_; }
  void SetResizeTextMaxSize(int size);
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool on);
  /// Empty: the interface language.
  const std::string& language() const { return language_; }
  void SetLanguage(std::string language);

  /// The layout in the current rectangle (positions from its top-left corner, y down).
  const TextLayout& layout() const;
  /// The text without its colour tags.
  const std::string& plainText() const;
  /// The size best fit chose (the font size without best fit).
  float cachedFontSize() const { return layout().fontSize; }
  float preferredWidth() const;
  float preferredHeight() const;

  void Draw(UiDrawContext& context) override;

  static void Reflect(TypeBuilder<Text>& t);

 private:
  TextLayoutSettings Settings() const;
  void Dirty() { dirty_ = true; }

  std::string text_;
  Font font_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1.0f;
  HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vertical_ = VerticalWrapMode::Truncate;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;
  bool richText_ = true;
  std::string language_;

  mutable bool dirty_ = true;
  mutable RichText parsed_;
  mutable TextLayout layout_;
  mutable float laidWidth_ = -1.0f;
  mutable float laidHeight_ = -1.0f;
  mutable std::string laidLanguage_;
  // The preferred sizes of the current layout, worked out when first asked for: a size fitter
  // asks every frame, and the answer changes only with the layout.
  mutable std::optional<float> preferredWidth_, preferredHeight_;
};

}  // namespace fw::ui

namespace fw {
template <>
struct ReflectCustom<ui::Font> {
  static std::string ToText(const ui::Font& font) { return font.name(); }
  static bool FromText(ui::Font& font, std::string_view name) {
    font = ui::Font::FromName(name);
    return true;
  }
};
}  // namespace fw
