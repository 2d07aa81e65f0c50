/*
 * Checks how colour tags turn into plain text with coloured spans, and how a Text keeps its layout
 * in step with its content, box and language. The parser is called directly with a table of
 * inputs. The component tests build a Text on the fixture's canvas, change a property and read
 * layout() straight away without running a frame, so a stale layout would fail them.
 */
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "UiFixture.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RichText.h"

namespace fw::ui {
namespace {

TEST(RichText, ColourTagsParseAndAnythingElseStaysText) {
  const Color green(120 / 255.0f, 233 / 255.0f, 56 / 255.0f, 1);
  struct Case {
    const char* input;
    const char* plain;
    size_t spans;
    uint32_t probe;  // a byte of the plain text
    std::optional<Color> color;
  };
  // Probes count bytes after the tags are removed: in "[0.50]: started" byte 1 is inside the green
  // part and byte 9 is past it. In "abcd" the inner tag splits the outer one, giving spans for a,
  // b and c; c is red again and d has no colour. An unclosed tag colours up to the last byte, 14.
  // A malformed or unknown colour leaves both its tags in the text.
  const Case cases[] = {
      {"<color=#78e938>[0.50]</color>: started", "[0.50]: started", 1, 1, green},
      {"<color=#78e938>[0.50]</color>: started", "[0.50]: started", 1, 9, std::nullopt},
      {"<color=red>a<color=#0000FF80>b</color>c</color>d", "abcd", 3, 1, Color(0, 0, 1, 128 / 255.0f)},
      {"<color=red>a<color=#0000FF80>b</color>c</color>d", "abcd", 3, 2, Color(1, 0, 0, 1)},
      {"<COLOR=Orange>open to the end", "open to the end", 1, 14, Color(1, 165 / 255.0f, 0, 1)},
      {"a < b </color> <b>bold</b>", "a < b </color> <b>bold</b>", 0, 0, std::nullopt},
      {"<color=#12345>x</color>", "<color=#12345>x</color>", 0, 0, std::nullopt},
      {"<color=nosuch>x</color>", "<color=nosuch>x</color>", 0, 0, std::nullopt},
      {"<color=\"lime\">x</color>", "x", 1, 0, Color(0, 1, 0, 1)},
      {"<color=#fff", "<color=#fff", 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    const RichText r = ParseRichText(c.input);
    EXPECT_EQ(r.plain, c.plain) << c.input;
    EXPECT_EQ(r.spans.size(), c.spans) << c.input;
    const std::optional<Color> at = r.ColorAt(c.probe);
    // Has to be an ASSERT, because the block below reads c.color whenever `at` holds a value.
    ASSERT_EQ(at.has_value(), c.color.has_value()) << c.input;
    if (at) {
      EXPECT_NEAR(at->r, c.color->r, 1e-6f) << c.input;
      EXPECT_NEAR(at->g, c.color->g, 1e-6f) << c.input;
      EXPECT_NEAR(at->b, c.color->b, 1e-6f) << c.input;
      EXPECT_NEAR(at->a, c.color->a, 1e-6f) << c.input;
    }
  }
}

using TextTest = testing::UiTest;

TEST_F(TextTest, AConsoleLogGrowsWithItsLines) {
  Text* log = Add<Text>("Log", {0, 0}, {800, 10});
  log->SetFontSize(24);
  auto* fitter = log->gameObject()->AddComponent<ContentSizeFitter>();
  std::string text;
  float lastHeight = 0.0f;
  float step = 0.0f;
  for (int i = 1; i <= 4; ++i) {
    text += "<color=#78e938>[" + std::to_string(i) + ".00]</color>: line " + std::to_string(i) + "\n";
    log->SetText(text);
    // No frame runs in this loop, so the fitter is told to resize the box by hand before the
    // height is read.
    fitter->SetLayout();
    const float height = log->rectTransform()->rect().height;
    EXPECT_GT(height, lastHeight);
    // The growth from two to three lines is kept and compared with the growth from three to four,
    // so padding or a trailing empty line cancels out.
    if (i == 3) step = height - lastHeight;
    if (i == 4) {
      EXPECT_NEAR(height - lastHeight, step, 0.01f);  // one line each
    }
    lastHeight = height;
    // Every line is there in full: the box always fits its text.
    EXPECT_FALSE(log->layout().truncated);
  }
  EXPECT_EQ(log->plainText().find("<color"), std::string::npos);
  EXPECT_GT(step, 24.0f);
  EXPECT_LT(step, 40.0f);
}

TEST_F(TextTest, LayoutFollowsTheBoxAndTheLanguage) {
  Text* label = Add<Text>("Label", {0, 0}, {1000, 100});
  label->SetFontSize(40);
  label->SetText("Gold collected: 120");
  ASSERT_EQ(label->layout().lines.size(), 1u);
  // The height goes up along with the narrower width, leaving room for the wrapped lines.
  label->rectTransform()->SetSizeDelta({200, 400});
  EXPECT_GT(label->layout().lines.size(), 1u);  // the narrower box wraps it
  // Han characters take the glyph forms of the text's language.
  label->SetText("关卡");
  label->SetLanguage("zh-Hans");
  const FontFace* simplified = label->layout().glyphs.at(0).face;
  // With its own language cleared, the text follows the interface language, so the change to "ja"
  // must reach a label that already exists.
  label->SetLanguage("");
  SetInterfaceLanguage("ja");
  const FontFace* japanese = label->layout().glyphs.at(0).face;
  // The interface language is shared state; it is put back before the check so that a failure
  // can't leave it at "ja".
  SetInterfaceLanguage("en");
  EXPECT_NE(simplified, japanese);
}

}  // namespace
}  // namespace fw::ui
