#include "platform/prefs/PrefsText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace fw {
namespace {

// Keys a snapshot import can bring in: anything at all, including the bytes the file itself
// uses to separate lines and fields.
PrefsMap AwkwardEntries() {
  // "%41" would come back as "A" if the percent sign were left unescaped, and "end 1 00000000"
  // imitates an end line. The explicit length 8 keeps the zero byte inside its key.
  return {
      {"g", 1430},
      {"", 7},
      {"a=b", 1},
      {"line\nbreak", 2},
      {"cr\rlf\r\n", 3},
      {"100%", 4},
      {"%41", 5},
      {" spaced key ", 6},
      {std::string("nul\0byte", 8), 8},
      {"\xD0\x9C\xD0\xBE\xD0\xB2\xD0\xB0", 9},
      {"end 1 00000000", 10},
      {"min", std::numeric_limits<int32_t>::min()},
      {"max", std::numeric_limits<int32_t>::max()},
  };
}

TEST(PrefsText, RoundTripsAnyKeyAndTheWholeIntegerRange) {
  const PrefsMap entries = AwkwardEntries();
  const std::string text = EncodePrefsText(entries);
  std::string error;
  auto decoded = DecodePrefsText(text, &error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(*decoded, entries);
  // One line per entry plus the header and the end line: no key broke a line.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(entries.size() + 2));
  // An empty map still gives a header and an end line, so it differs from an empty file, which is
  // refused.
  auto empty = DecodePrefsText(EncodePrefsText({}));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

TEST(PrefsText, EscapesOnlyWhatWouldBreakTheFile) {
  EXPECT_EQ(EscapePrefsKey("lvl49"), "lvl49");
  // Escapes are written with upper-case hex digits, but reading also takes lower case, as in
  // "%3d".
  EXPECT_EQ(EscapePrefsKey("a=b c\n%"), "a%3Db%20c%0A%25");
  EXPECT_EQ(UnescapePrefsKey("a%3db"), "a=b");
  for (const char* bad : {"%", "%4", "%G1", "a b", "tab\t"}) {
    EXPECT_FALSE(UnescapePrefsKey(bad)) << bad;
  }
}

// The store keeps its file under the reader's size limit by these counts, so they must be
// exact: where a count runs short, a file the reader refuses could be written.
TEST(PrefsText, TheCountedSizeIsTheLengthOfTheText) {
  PrefsMap many;
  std::vector<PrefsMap> cases = {{}, AwkwardEntries(), {{"g", -1}}, {{"g", -10}}, {{"%%%", 0}}};
  // Where the count on the end line gains a digit.
  for (int n = 0; n < 101; ++n) {
    many["k" + std::to_string(n)] = n * 1000 - 50000;
    if (n == 8 || n == 9 || n == 98 || n == 99 || n == 100) cases.push_back(many);
  }
  for (const PrefsMap& values : cases) {
    const std::string text = EncodePrefsText(values);
    EXPECT_EQ(EncodedPrefsSize(values), text.size()) << values.size() << " entries";
    size_t entries = 0;
    for (const auto& [key, value] : values)
      entries += EncodedEntrySize(key, value);
    EXPECT_EQ(EncodedFrameSize(values.size()) + entries, text.size());
  }
}

TEST(PrefsText, EveryCutShortFileIsRefused) {
  const std::string text = EncodePrefsText(AwkwardEntries());
  // The longest cut drops just the final newline, so even that byte is required.
  for (size_t n = 0; n < text.size(); ++n) {
    EXPECT_FALSE(DecodePrefsText(text.substr(0, n))) << "accepted the first " << n << " bytes";
  }
}

TEST(PrefsText, EverySingleBitFlipIsRefused) {
  const std::string text = EncodePrefsText({{"g", 1430}, {"lvl0", 1}, {"sc", 3}});
  for (size_t i = 0; i < text.size(); ++i) {
    // Flips reach the end line as well. Bit 5 turns a hex letter such as 'A' into 'a', the same
    // number in another spelling, and that has to be refused too.
    for (int bit = 0; bit < 8; ++bit) {
      std::string damaged = text;
      damaged[i] = static_cast<char>(damaged[i] ^ (1 << bit));
      EXPECT_FALSE(DecodePrefsText(damaged)) << "byte " << i << " bit " << bit;
    }
  }
}

// Files with a correct checksum whose contents are still wrong.
std::string Sealed(const std::string& body, size_t count) {
  // Eight hex digits and the closing zero; the padding in the format keeps the width fixed for
  // small checksums.
  char hex[9];
  snprintf(hex, sizeof hex, "%08X", Crc32(body));
  return body + "end " + std::to_string(count) + " " + hex + "\n";
}

TEST(PrefsText, RefusesMalformedFilesWithAReason) {
  const std::string header = "flipwheel-prefs 1\n";
  struct Case {
    std::string text;
    std::string reasonPart;
  };
  // Counts match the bodies except where the count itself is the fault, so one thing is wrong per
  // case. 2147483648 is one more than the largest 32-bit signed value.
  const Case cases[] = {
      {"", "empty"},
      {Sealed("flipwheel-prefs 2\n", 0), "header"},
      {Sealed(header + "g=1\ng=2\n", 2), "repeats a key"},
      {Sealed(header + "g\n", 1), "not key=value"},
      {Sealed(header + "g=2147483648\n", 1), "32-bit"},
      {Sealed(header + "g=+5\n", 1), "32-bit"},
      {Sealed(header + "g= 5\n", 1), "32-bit"},
      {Sealed(header + "g=\n", 1), "32-bit"},
      {Sealed(header + "a b=1\n", 1), "malformed key"},
      {Sealed(header + "g=1\n", 2), "counts 2"},
      {Sealed(header + "g=1\n", 1) + "x", "after the end line"},
      {header + "g=1\nend 1 zz\n", "end line is malformed"},
      {header + "g=1\n", "ends before its end line"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(DecodePrefsText(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.reasonPart), std::string::npos) << c.reasonPart << " / " << error;
    // The reason has to stay on one line, even though the refused texts contain line breaks.
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace fw
