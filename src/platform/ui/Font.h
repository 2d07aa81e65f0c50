#pragma once
// Fonts as the interface names them: a family and a weight. Behind a Font stands a chain of
// faces found through fontconfig among the installed Noto fonts, so one Font shows every
// script the game speaks: Latin, Cyrillic and Greek from the family itself, Thai and the
// Chinese, Japanese and Korean faces behind it. Han characters look different in Japanese,
// Korean and the two Chinese forms, so the chain picks its CJK face by the text's language.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw::ui {

class FontFace;

enum class FontWeight : uint8_t { Regular, Bold };

class Font {
 public:
  static constexpr const char* kDefaultFamily = "Noto Sans";

  Font() = default;
  explicit Font(std::string family, FontWeight weight = FontWeight::Regular)
      : family_(std::move(family)), weight_(weight) {}

  const std::string& family() const { return family_; }
  FontWeight weight() const { return weight_; }
  /// "Noto Sans" or "Noto Sans Bold": the form scene files keep.
  std::string name() const;
  /// The reverse of name(); an empty name is the default font.
  static Font FromName(std::string_view name);

  bool operator==(const Font&) const = default;

 private:
  std::string family_ = kDefaultFamily;
  FontWeight weight_ = FontWeight::Regular;
};

/// The faces to try, in order, for text of one font in one language.
struct FontChain {
  uint32_t serial = 0;  ///< unique per chain (caches key on it)
  FontWeight weight = FontWeight::Regular;
  std::vector<const FontFace*> faces;
  /// The face whose metrics set line heights (the first one), or null when no font is
  /// installed at all; layout then uses plain default metrics.
  const FontFace* primary() const { return faces.empty() ? nullptr : faces.front(); }
  /// The first face with a glyph for the character, looking further through fontconfig when
  /// no face of the chain has one; null when no installed font has it.
  const FontFace* FaceFor(char32_t codepoint) const;
};

/// The chain for a font and a language (a BCP 47 tag such as "ja" or "zh-Hant"). Chains and
/// faces are made once and live until the process ends.
const FontChain& FontChainFor(const Font& font, std::string_view language);

/// Which of the four CJK faces suits a language: "JP", "KR", "SC", "TC" or "HK".
std::string_view CjkVariantFor(std::string_view language);

}  // namespace fw::ui
