/*
 * Feeds argument lists to a CommandLine and checks both what its callbacks did and what Parse
 * returned. Parse gives back an empty optional on success and a one-line reason on failure, so
 * EXPECT_FALSE on it means the arguments were accepted. Callbacks run while the list is still
 * being read, so options ahead of a refused one have already taken effect. The value parsers are
 * also tested on their own.
 */
#include "platform/app/CommandLine.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

struct Parsed {
  bool flag = false;
  int64_t count = -1;
};

// The callbacks keep a reference to p, so p must outlive the returned CommandLine.
CommandLine MakeLine(Parsed& p) {
  CommandLine cl;
  cl.AddFlag("flag", "a flag", [&p] { p.flag = true; });
  cl.AddValue("count", "N", "a count", [&p](std::string_view v) -> std::optional<std::string> {
    auto n = ParseInteger(v);
    // Returned text refuses the value; nullopt accepts it. A refused value leaves count at -1.
    if (!n || *n < 0) return "expected a whole number";
    p.count = *n;
    return std::nullopt;
  });
  return cl;
}

TEST(CommandLine, ParsesFlagsAndValuesInBothForms) {
  Parsed p;
  CommandLine cl = MakeLine(p);
  EXPECT_FALSE(cl.Parse({"--flag", "--count", "12"}));
  EXPECT_TRUE(p.flag);
  EXPECT_EQ(p.count, 12);
  // Repeats are counted within one Parse call, so a second call may give --count again.
  EXPECT_FALSE(cl.Parse({"--count=7"}));
  EXPECT_EQ(p.count, 7);
}

TEST(CommandLine, RejectsBadInputWithOneLineReason) {
  struct Case {
    std::vector<std::string> args;
    std::string reasonPart;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--count", "x"}, "bad value 'x' for '--count'"},
      {{"--count", "-3"}, "bad value '-3'"},
      {{"--count"}, "needs a value"},
      {{"--flag=1"}, "takes no value"},
      {{"stray"}, "unexpected argument 'stray'"},
      {{"--"}, "unexpected argument '--'"},
      {{"--flag", "--flag"}, "option '--flag' is given twice"},
      {{"--count", "1", "--count=2"}, "option '--count' is given twice"},
  };
  for (const Case& c : cases) {
    Parsed p;
    auto error = MakeLine(p).Parse(c.args);
    ASSERT_TRUE(error) << c.args[0];
    EXPECT_NE(error->find(c.reasonPart), std::string::npos) << *error;
    EXPECT_EQ(error->find('\n'), std::string::npos);
  }
}

TEST(CommandLine, AtMostOneOptionOfAnExclusiveSet) {
  std::vector<std::string> ran;
  CommandLine cl;
  for (const char* name : {"a", "b", "c", "d"})
    cl.AddFlag(name, "", [&ran, name] { ran.push_back(name); });
  cl.AddExclusive({"a", "b", "c"});
  EXPECT_FALSE(cl.Parse({"--a", "--d"}));
  EXPECT_FALSE(cl.Parse({"--c"}));
  // The two accepted calls above also ran their callbacks, so their entries are dropped first.
  ran.clear();
  auto error = cl.Parse({"--d", "--c", "--a"});
  ASSERT_TRUE(error);
  EXPECT_EQ(*error, "options '--c' and '--a' cannot be used together");
  EXPECT_EQ(ran, (std::vector<std::string>{"d", "c"})) << "the refused option does not run";
}

TEST(CommandLine, ValueParsersAcceptWholeStringsOnly) {
  EXPECT_EQ(ParseInteger("42"), 42);
  EXPECT_FALSE(ParseInteger("42x"));
  EXPECT_FALSE(ParseInteger(""));
  EXPECT_FALSE(ParseInteger("1.5"));
  EXPECT_DOUBLE_EQ(*ParseNumber("0.25"), 0.25);
  EXPECT_FALSE(ParseNumber("nan"));
  EXPECT_FALSE(ParseNumber("1e999"));
  EXPECT_FALSE(ParseNumber("2s"));
  auto size = ParseSize("1280x720");
  ASSERT_TRUE(size);
  EXPECT_EQ(size->first, 1280);
  EXPECT_EQ(size->second, 720);
  EXPECT_FALSE(ParseSize("1280"));
  EXPECT_FALSE(ParseSize("0x720"));
  EXPECT_FALSE(ParseSize("axb"));
  // 16384 is accepted and 16385 refused, which pins the limit.
  EXPECT_TRUE(ParseSize("16384x16384"));
  EXPECT_FALSE(ParseSize("16385x100"));
}

}  // namespace
}  // namespace fw
