// Every text the game ships in its 21 languages must find a glyph somewhere in the font
// chain, and the scripts that need shaping must come out shaped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Utf8.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontFace.h"
#include "platform/ui/TextShaper.h"

namespace fw::ui {
namespace {

struct LanguageTexts {
  const char* tag;
  const char* menuName;
  const char* start;  // the first row of the text table
  const char* level;  // the level label row
};

// The language switch's names and two rows of the text table, in language-index order.
const LanguageTexts kLanguages[] = {
    {"en", "English", "Start", "Level"},
    {"uk", "Українська", "Старт", "Рівень"},
    {"fr", "Français", "Jouer", "Niveau"},
    {"de", "Deutsch", "Spielen", "Level"},
    {"it", "Italiana", "Gioca", "Livello"},
    {"pl", "Polski", "Graj", "Trasa"},
    {"pt-PT", "Português (Portugal)", "Iniciar", "Nível"},
    {"es", "Española", "Jugar", "Nivel"},
    {"pt-BR", "Português (Brasil)", "Começar", "Nível"},
    {"tr", "Türkçe", "Oyna", "Seviye"},
    {"hu", "Magyar", "Start", "Szint"},
    {"sv", "Svenska", "Starta", "Nivå"},
    {"nl", "Nederlands", "Start", "Level"},
    {"da", "Dansk", "Start", "Niveau"},
    {"ro", "Română", "Pornire", "Nivel"},
    {"cs", "Čeština", "Start", "Úroveň"},
    {"ja", "日本語", "スタート", "レベル"},
    {"zh-Hans", "简体中文", "开始游戏", "关卡"},
    {"zh-Hant", "繁體中文", "開始遊戲", "關卡"},
    {"ko", "한국어", "시작", "레벨"},
    {"th", "ไทย", "เริ่ม", "เลเวล"},
};

TEST(FontCoverage, EveryShippedCharacterHasAGlyph) {
  for (const LanguageTexts& lang : kLanguages) {
    const FontChain& chain = FontChainFor(Font(), lang.tag);
    ASSERT_NE(chain.primary(), nullptr) << "no fonts installed";
    for (const char* text : {lang.menuName, lang.start, lang.level}) {
      for (const Utf8Char& c : DecodeUtf8(text)) {
        EXPECT_NE(chain.FaceFor(c.codepoint), nullptr)
            << lang.tag << ": no glyph for U+" << std::hex << static_cast<uint32_t>(c.codepoint)
            << " in \"" << text << "\"";
      }
      // Shaping must not fall back to the missing-glyph box either (a cluster whose marks
      // land on a face without them would).
      for (const ShapedGlyph& g : *ShapeParagraph(text, chain, lang.tag)) {
        EXPECT_NE(g.glyph, 0u) << lang.tag << ": missing glyph in \"" << text << "\"";
      }
    }
  }
}

TEST(FontCoverage, BoldChainCoversTheSameScripts) {
  const FontChain& chain = FontChainFor(Font(Font::kDefaultFamily, FontWeight::Bold), "th");
  for (const char* text : {"เริ่ม", "시작", "開始遊戲", "Úroveň", "Рівень"}) {
    for (const ShapedGlyph& g : *ShapeParagraph(text, chain, "th")) {
      EXPECT_NE(g.glyph, 0u) << text;
    }
  }
}

TEST(FontCoverage, CjkFaceFollowsTheLanguage) {
  struct Case {
    const char* tag;
    const char* family;
  };
  const Case cases[] = {{"ja", "Noto Sans CJK JP"},      {"ko", "Noto Sans CJK KR"},
                        {"zh-Hans", "Noto Sans CJK SC"}, {"zh-CN", "Noto Sans CJK SC"},
                        {"zh-Hant", "Noto Sans CJK TC"}, {"zh-TW", "Noto Sans CJK TC"},
                        {"zh-HK", "Noto Sans CJK HK"},   {"en", "Noto Sans CJK JP"}};
  for (const Case& c : cases) {
    const FontChain& chain = FontChainFor(Font(), c.tag);
    const FontFace* face = chain.FaceFor(U'関');
    ASSERT_NE(face, nullptr) << c.tag;
    EXPECT_EQ(face->family(), c.family) << c.tag;
    // Latin stays on the Latin face whatever the language.
    EXPECT_EQ(chain.FaceFor(U'A')->family(), "Noto Sans") << c.tag;
  }
}

// The ink box of a shaped glyph drawn at a pen position, in pixels, y up from the baseline.
struct InkBox {
  float left, right, bottom, top;
};

InkBox PlacedInk(const ShapedGlyph& g, float penEms, int pixelSize) {
  GlyphBitmap bitmap;
  EXPECT_TRUE(g.face->Render(g.glyph, pixelSize, bitmap));
  const float x = (penEms + g.xOffset) * pixelSize + bitmap.left;
  const float top = g.yOffset * pixelSize + bitmap.top;
  return {x, x + bitmap.width, top - bitmap.height, top};
}

TEST(FontShaping, ThaiMarksSitOnTheirConsonant) {
  // "เริ่ม": sara e, ro rua, sara i (above), mai ek (tone mark, above), mo ma.
  const FontChain& chain = FontChainFor(Font(), "th");
  const auto glyphs = ShapeParagraph("เริ่ม", chain, "th");
  ASSERT_EQ(glyphs->size(), 5u);
  constexpr int kSize = 64;
  std::vector<InkBox> ink;
  float pen = 0.0f;
  for (const ShapedGlyph& g : *glyphs) {
    EXPECT_EQ(g.face->family(), "Noto Sans Thai");
    ink.push_back(PlacedInk(g, pen, kSize));
    pen += g.advance;
  }
  const InkBox& ro = ink[1];
  const InkBox& vowel = ink[2];
  const InkBox& tone = ink[3];
  // Marks take no room of their own...
  EXPECT_FLOAT_EQ((*glyphs)[2].advance, 0.0f);
  EXPECT_FLOAT_EQ((*glyphs)[3].advance, 0.0f);
  // ...they stand over their consonant, not after it...
  for (const InkBox* mark : {&vowel, &tone}) {
    EXPECT_LT(mark->left, ro.right);
    EXPECT_GT(mark->right, ro.left);
    EXPECT_GE(mark->bottom, ro.top - 1.0f);
  }
  // ...and the tone mark is lifted over the vowel mark instead of colliding with it.
  EXPECT_GE(tone.bottom, vowel.top - 1.0f);
  const auto alone = ShapeParagraph("ร่", chain, "th");
  ASSERT_EQ(alone->size(), 2u);
  EXPECT_GT(tone.bottom, PlacedInk((*alone)[1], (*alone)[0].advance, kSize).bottom + 4.0f);
}

TEST(FontShaping, KoreanSyllablesAreSingleGlyphs) {
  const FontChain& chain = FontChainFor(Font(), "ko");
  struct Case {
    const char* text;
    size_t syllables;
  };
  const Case cases[] = {
      {"시작", 2},
      {"레벨", 2},
      {"한국어", 3},
      // The same two syllables written as conjoining letters (decomposed): the shaper must
      // still give one glyph per syllable.
      {"\u1109\u1175\u110C\u1161\u11A8", 2},
  };
  for (const Case& c : cases) {
    const auto glyphs = ShapeParagraph(c.text, chain, "ko");
    ASSERT_EQ(glyphs->size(), c.syllables) << c.text;
    for (const ShapedGlyph& g : *glyphs) {
      EXPECT_NE(g.glyph, 0u) << c.text;
      EXPECT_GT(g.advance, 0.5f) << c.text;  // full-width syllable blocks
    }
  }
}

TEST(FontShaping, MixedScriptsKeepTheirOrderAndFaces) {
  const FontChain& chain = FontChainFor(Font(), "ja");
  const std::string text = "LEVEL レベル 12";
  const auto glyphs = ShapeParagraph(text, chain, "ja");
  ASSERT_EQ(glyphs->size(), DecodeUtf8(text).size());
  uint32_t lastCluster = 0;
  for (const ShapedGlyph& g : *glyphs) {
    EXPECT_GE(g.cluster, lastCluster);
    lastCluster = g.cluster;
  }
  EXPECT_EQ((*glyphs)[0].face->family(), "Noto Sans");
  EXPECT_EQ((*glyphs)[6].face->family(), "Noto Sans CJK JP");
}

}  // namespace
}  // namespace fw::ui
