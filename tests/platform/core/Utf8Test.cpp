#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

TEST(Utf8, CountsCharactersNotBytes) {
  struct Case {
    const char* text;
    size_t characters;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"\xD0\x9F\xD1\x80\xD0\xB8", 3},  // Cyrillic, two bytes each
      {"\xE0\xB8\x81\xE0\xB8\xB2", 2},  // Thai, three bytes each
      {"a\xF0\x9F\x9A\x97", 2},         // a car emoji takes four bytes
      {"\x80\x80", 0},                  // stray continuation bytes start nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountUtf8Characters(c.text), c.characters) << c.text;
  }
}

TEST(Utf8, MendingKeepsGoodTextAndReplacesEachBadByte) {
  EXPECT_EQ(SanitizeUtf8("d\xC3\xA9j\xC3\xA0"), "d\xC3\xA9j\xC3\xA0");
  EXPECT_EQ(SanitizeUtf8("a\xFF"
                         "b"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(SanitizeUtf8("\xE0\x80\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD")
      << "an overlong form is three bad bytes";
}

}  // namespace
}  // namespace fw
