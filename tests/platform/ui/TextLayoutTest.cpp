/*
 * Runs LayoutText on short strings in boxes of known size and checks the lines that come back:
 * position, width, byte range and whether some were cut. Box builds the settings, a test then
 * changes single fields between calls, and LineText maps a line's range back to its words. Several
 * expectations are measured from an earlier layout instead of being written as pixel numbers, so
 * they hold whatever the font's exact metrics are. Case conversion by language is checked at the
 * end, apart from layout.
 */
#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Utf8.h"
#include "platform/ui/LineBreaks.h"
#include "platform/ui/TextCase.h"

namespace fw::ui {
namespace {

TextLayoutSettings Box(float width, float height, float size = 20.0f) {
  TextLayoutSettings s;
  s.width = width;
  s.height = height;
  s.fontSize = size;
  return s;
}

// A line's range is in bytes with `end` exclusive, and it may take in the space or line feed that
// ended the line, so those are stripped before comparing.
std::string LineText(const std::string& text, const LaidOutLine& line) {
  std::string t = text.substr(line.begin, line.end - line.begin);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\n'))
    t.pop_back();
  return t;
}

TEST(TextLayout, AlignsTheBlockInNineWays) {
  struct Case {
    TextAnchor anchor;
    float fx;  // where the line's free room goes
    float fy;
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 0},          {TextAnchor::UpperCenter, 0.5f, 0},
      {TextAnchor::UpperRight, 1, 0},         {TextAnchor::MiddleLeft, 0, 0.5f},
      {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::MiddleRight, 1, 0.5f},
      {TextAnchor::LowerLeft, 0, 1},          {TextAnchor::LowerCenter, 0.5f, 1},
      {TextAnchor::LowerRight, 1, 1},
  };
  TextLayoutSettings s = Box(400, 200);
  // The reference for the vertical check uses the default alignment, so the differences below only
  // come out right if that default puts the block at the top.
  const TextLayout top = LayoutText("Start", s);
  ASSERT_EQ(top.lines.size(), 1u);
  const float width = top.lines[0].width;
  const float height = top.height;
  ASSERT_GT(width, 20.0f);
  for (const Case& c : cases) {
    s.alignment = c.anchor;
    const TextLayout t = LayoutText("Start", s);
    ASSERT_EQ(t.lines.size(), 1u);
    EXPECT_NEAR(t.lines[0].x, (400 - width) * c.fx, 0.01f) << static_cast<int>(c.anchor);
    EXPECT_NEAR(t.lines[0].baseline - top.lines[0].baseline, (200 - height) * c.fy, 0.01f)
        << static_cast<int>(c.anchor);
  }
}

TEST(TextLayout, WrapsAtWordsAndKeepsLineFeeds) {
  const std::string text = "Please rate the game if you like it!\nNever";
  TextLayoutSettings s = Box(200, 1000);
  const TextLayout t = LayoutText(text, s);
  // The line feed alone gives two lines; a third proves that the first sentence wrapped too.
  ASSERT_GE(t.lines.size(), 3u);
  for (const LaidOutLine& line : t.lines) {
    EXPECT_LE(line.width, 200.0f);
    // Lines break between words, never inside one.
    const std::string l = LineText(text, line);
    EXPECT_TRUE(text.find(l) != std::string::npos);
    // A fragment of a word would also be found in the text, so the byte before the line is what
    // rules out a break inside a word.
    EXPECT_TRUE(line.begin == 0 || text[line.begin - 1] == ' ' || text[line.begin - 1] == '\n')
        << "\"" << l << "\"";
  }
  EXPECT_EQ(LineText(text, t.lines.back()), "Never");
  // Lines go down by one line height each.
  const float step = t.lines[1].baseline - t.lines[0].baseline;
  EXPECT_GT(step, 20.0f);
  s.lineSpacing = 2.0f;
  const TextLayout spaced = LayoutText(text, s);
  EXPECT_NEAR(spaced.lines[1].baseline - spaced.lines[0].baseline, 2 * step, 0.01f);
  // Without wrapping only the line feed breaks.
  s.horizontalOverflow = HorizontalWrapMode::Overflow;
  // The width is still 200 here, but Overflow ignores it, leaving one line on each side of the
  // line feed.
  EXPECT_EQ(LayoutText(text, s).lines.size(), 2u);
}

TEST(TextLayout, SplitsAWordOnlyWhenItCannotFitALine) {
  const std::string text = "Unbelievable";
  const TextLayout t = LayoutText(text, Box(60, 1000));
  ASSERT_GT(t.lines.size(), 1u);
  std::string joined;
  for (const LaidOutLine& line : t.lines) {
    EXPECT_LE(line.width, 60.0f + 0.1f);
    // The word holds no spaces or line feeds, so LineText strips nothing and the joined pieces
    // must equal it byte for byte.
    joined += LineText(text, line);
  }
  EXPECT_EQ(joined, text);  // nothing lost or repeated
}

TEST(TextLayout, BreaksThaiAndCjkWhereTheLanguageAllows) {
  struct Case {
    const char* language;
    std::string text;
  };
  const Case cases[] = {
      {"th", "กรุณาให้คะแนนเกมถ้าคุณชอบมัน"},
      {"ja", "ゲームが気に入ったら評価してください"},
      {"zh-Hans", "如果你喜欢这个游戏请给它评分"},
  };
  for (const Case& c : cases) {
    TextLayoutSettings s = Box(120, 1000);
    s.language = c.language;
    const TextLayout t = LayoutText(c.text, s);
    ASSERT_GT(t.lines.size(), 1u) << c.language;
    // Must be in ascending order, since binary_search below relies on it.
    const std::vector<uint32_t> chars = FindCharacterBoundaries(c.text);
    std::string joined;
    for (const LaidOutLine& line : t.lines) {
      EXPECT_LE(line.width, 120.5f) << c.language;
      // A line never starts inside a character cluster (a Thai mark cut off its consonant).
      EXPECT_TRUE(std::binary_search(chars.begin(), chars.end(), line.begin)) << c.language;
      // Takes the raw range, not LineText, so that the final comparison catches a gap or an
      // overlap of even one byte between lines.
      joined += c.text.substr(line.begin, line.end - line.begin);
    }
    EXPECT_EQ(joined, c.text) << c.language;
  }
}

TEST(TextLayout, TruncatesWholeLinesThatDoNotFit) {
  TextLayoutSettings s = Box(80, 0, 20);
  const std::string text = "one two three four five six";
  // One measured line is the unit for the cases: 0.9 of it has room for no line, 1.1 for one and
  // 2.5 for two. A partly visible line is dropped whole.
  const float lineHeight = LayoutText("one", Box(80, 1000, 20)).height;
  struct Case {
    float height;
    size_t lines;
  };
  for (const Case& c :
       {Case{lineHeight * 0.9f, 0}, Case{lineHeight * 1.1f, 1}, Case{lineHeight * 2.5f, 2}}) {
    s.height = c.height;
    const TextLayout t = LayoutText(text, s);
    EXPECT_EQ(t.lines.size(), c.lines) << c.height;
    EXPECT_TRUE(t.truncated);
  }
  s.verticalOverflow = VerticalWrapMode::Overflow;
  s.height = lineHeight;
  const TextLayout all = LayoutText(text, s);
  EXPECT_FALSE(all.truncated);
  EXPECT_GT(all.lines.size(), 2u);
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
  TextLayoutSettings s = Box(300, 60);
  s.bestFit = true;
  s.minSize = 8;
  s.maxSize = 200;
  const std::string text = "Gamepad disconnected";
  const TextLayout t = LayoutText(text, s);
  // A size strictly between the limits shows that it came from fitting and not from hitting
  // minSize or maxSize.
  EXPECT_GT(t.fontSize, 8.0f);
  EXPECT_LT(t.fontSize, 200.0f);
  EXPECT_LE(t.width, 300.0f);
  EXPECT_LE(t.height, 60.0f * 1.01f);
  EXPECT_FALSE(t.truncated);
  // One size more no longer fits.
  s.bestFit = false;
  s.fontSize = t.fontSize + 1;
  // Both overflows are needed for an honest measurement: wrapping would hold the width under 300
  // and truncation would hold the height, hiding that the text is too big.
  s.horizontalOverflow = HorizontalWrapMode::Overflow;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  const TextLayout bigger = LayoutText(text, s);
  EXPECT_TRUE(bigger.width > 300.0f || bigger.height > 60.0f * 1.01f);
}

TEST(TextLayout, SurvivesDamagedAndEmptyText) {
  // Covers no text, line feeds alone, bytes that are never valid in UTF-8, a three-byte character
  // cut after two bytes, and a lone NUL. The NUL is built by count because a string made from a
  // literal would end before it.
  for (std::string text : {std::string(), std::string("\n\n"),
                           std::string("ab\xff\xfe"
                                       "cd"),
                           std::string("\xe0\xb8"), std::string(1, '\0')}) {
    const TextLayout t = LayoutText(text, Box(100, 100));
    // Even empty text yields a line.
    EXPECT_GE(t.lines.size(), 1u);
  }
}

TEST(TextCase, UpperCaseFollowsTheLanguage) {
  struct Case {
    const char* language;
    const char* text;
    const char* upper;
  };
  // "Seviye" appears under two languages to show that the language, not the letters, decides
  // between İ and I. "Straße" grows by a letter, so the result can't be assumed to match the
  // input's length.
  const Case cases[] = {
      {"en", "Level 7", "LEVEL 7"}, {"tr", "Seviye", "SEVİYE"},  // Turkish dotted capital I
      {"en", "Seviye", "SEVIYE"},   {"de", "Straße", "STRASSE"}, {"uk", "Рівень", "РІВЕНЬ"},
      {"fr", "Niveau", "NIVEAU"},   {"cs", "Úroveň", "ÚROVEŇ"},  {"ja", "レベル", "レベル"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToUpper(c.text, c.language), c.upper) << c.language;
  // Outside Turkic languages the full Unicode mapping of İ is an i followed by a combining dot, so
  // a plain "i" shows that the language was used.
  EXPECT_EQ(ToLower("İ", "tr"), "i");
}

}  // namespace
}  // namespace fw::ui
