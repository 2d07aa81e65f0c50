/*
 * Checks how a prefs store becomes one line of snapshot text and comes back from it.
 * ExportSnapshot writes chosen keys in a fixed order, ParseSnapshot turns text into entries, and
 * ImportSnapshot parses first and touches the store and the caller's entries only when the import
 * as a whole can go ahead. Its result separates Imported from Ignored, for text that is no
 * snapshot, and Failed, for a bad piece or a profile grown too large. The stores live in memory,
 * so nothing here writes a profile file.
 */
#include "bootstrap/SaveSnapshot.h"

#include <gtest/gtest.h>

#include "../platform/prefs/LogCapture.h"
#include "platform/prefs/PrefsStore.h"

namespace fw::game {
namespace {

using testing::LogCapture;

// The values go in through SetInt, so a filled store starts with unflushed changes. A test that
// asks about dirty() has to flush first.
PrefsStore StoreWith(const PrefsMap& values) {
  PrefsStore store;
  for (const auto& [k, v] : values)
    store.SetInt(k, v);
  return store;
}

TEST(SaveSnapshot, ExportsPresentKeysInTheFixedOrder) {
  struct Case {
    PrefsMap values;
    int cars, levels;
    std::string expected;
  };
  // Counts of 20 and 50 admit car0 to car19, lvl0 to lvl49 and stars1 to stars50: cars and levels
  // count from zero, stars from one. That is why car20, lvl50 and stars0 drop out below while
  // stars50 stays. A listed key holding 0 is still written; only an absent one is left out.
  const Case cases[] = {
      {{}, 20, 50, "{}"},
      {{{"ql", 1}, {"sm", 0}, {"ss", 0}, {"lan", 3}}, 20, 50, R"({"ql":1,"sm":0,"ss":0,"lan":3})"},
      {{{"g", 1430},
        {"lan", 0},
        {"sm", 0},
        {"ss", 0},
        {"ql", 2},
        {"tr", 1},
        {"sc", 1},
        {"ls", 2},
        {"stars1", 1},
        {"lvl1", 1},
        {"lvl0", 1},
        {"car1", 1}},
       20,
       50,
       R"({"car1":1,"lvl0":1,"lvl1":1,"stars1":1,"ls":2,"sc":1,"tr":1,"ql":2,"sm":0,"ss":0,"g":1430,"lan":0})"},
      // Numbered keys follow the numbers, not the text order ("lvl10" after "lvl9").
      {{{"lvl10", 1}, {"lvl9", 1}, {"car19", 1}, {"car2", 1}, {"stars50", 1}},
       20,
       50,
       R"({"car2":1,"car19":1,"lvl9":1,"lvl10":1,"stars50":1})"},
      // Only the counted cars and levels; local flags and the plain keys never travel.
      {{{"car20", 1},
        {"lvl50", 1},
        {"stars0", 1},
        {"fps", 1},
        {"rm", 1},
        {"wft", 1},
        {"stars", 4},
        {"lvl", 2},
        {"g", -25}},
       20,
       50,
       R"({"g":-25})"},
      // Before the counts are known, only the plain keys are written.
      {{{"car0", 1}, {"lvl0", 1}, {"stars1", 1}, {"sc", 4}}, 0, 0, R"({"sc":4})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExportSnapshot(StoreWith(c.values), c.cars, c.levels), c.expected);
  }
}

TEST(SaveSnapshot, ImportingAnExportGivesBackEveryExportedKey) {
  PrefsMap profile = {{"g", 2147483647}, {"ls", 49},  {"sc", 19}, {"tr", 0}, {"ql", 4},
                      {"sm", 80},        {"ss", 80},  {"wss", 1}, {"sv", 1}, {"fs", 1},
                      {"sr", 3},         {"lan", 20}, {"fps", 1}};
  for (int i = 0; i < 50; ++i)
    profile["lvl" + std::to_string(i)] = 1;
  for (int n = 1; n <= 50; n += 7)
    profile["stars" + std::to_string(n)] = 1;
  for (int j = 0; j < 20; j += 3)
    profile["car" + std::to_string(j)] = 1;
  // Replaces the 80 set above, so that with "g" at the highest int both ends of the range make the
  // round trip. The subtraction is needed because 2147483648 does not fit an int before the minus
  // sign is applied.
  profile["sm"] = -2147483647 - 1;
  const std::string text = ExportSnapshot(StoreWith(profile), 20, 50);

  PrefsStore target;
  SnapshotEntries parsed;
  const SnapshotImport import = ImportSnapshot(text, target, parsed);
  ASSERT_EQ(import.result, SnapshotImport::Result::Imported) << import.error;
  PrefsMap expected = profile;
  // "fps" is a local flag that the export leaves out. What remains is 12 plain keys, 50 levels, 8
  // stars and 7 cars, so 77 values must be written into the empty target, the zero of "tr" among
  // them.
  expected.erase("fps");
  EXPECT_EQ(target.values(), expected);
  EXPECT_EQ(import.written, static_cast<int>(expected.size()));
  EXPECT_EQ(ExportSnapshot(target, 20, 50), text);
}

TEST(SaveSnapshot, ParsesTheTextsHostsGiveBack) {
  struct Case {
    std::string text;
    SnapshotEntries expected;
  };
  // White space around a number is dropped, but in a key it counts: { "g":5} gives a
  // four-character key (space, quote, g, quote) that does not match g. In the raw string of the
  // last case \n is a backslash and an n, and the parser leaves both in the key.
  const Case cases[] = {
      {R"({"g":500})", {{"g", 500}}},
      {R"({"g":"500"})", {{"g", 500}}},                   // a quoted value
      {R"({"g":5,"g":9})", {{"g", 5}}},                   // the first occurrence wins
      {"{\"g\":5,\"sc\":2}\n", {{"g", 5}, {"sc", 2}}},    // a line break after the brace
      {"{\"g\":5,\"sc\":2}\r\n", {{"g", 5}, {"sc", 2}}},  // and a Windows one
      {R"({"g": 5 ,"sc":-2})", {{"g", 5}, {"sc", -2}}},   // white space around a number
      {R"({"g":+7})", {{"g", 7}}},
      {R"({ "g":5})", {{" \"g\"", 5}}},            // a space before the quote keeps the quotes
      {R"({g:5,"":1})", {{"g", 5}, {"\"\"", 1}}},  // unquoted, and too short to unquote
      {R"({"g":5:6})", {{"g", 5}}},                // a second colon ends the value
      {R"({"a=b\n":1})", {{"a=b\\n", 1}}},         // keys are taken as they are
  };
  for (const Case& c : cases) {
    const SnapshotParse parse = ParseSnapshot(c.text);
    EXPECT_EQ(parse.result, SnapshotParse::Result::Parsed) << c.text;
    EXPECT_EQ(parse.entries, c.expected) << c.text;
  }
}

TEST(SaveSnapshot, SkipsValuesThatAreNotIntegersWithAProblemLine) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"g":"abc","sc":3})", "Problem. Key: g, Val: abc"},
      {R"({"g":1.5,"sc":3})", "Problem. Key: g, Val: 1.5"},
      {R"({"g":2147483648,"sc":3})", "Problem. Key: g, Val: 2147483648"},
      {R"({"g":,"sc":3})", "Problem. Key: g, Val: "},
      {R"({"g":"","sc":3})", "Problem. Key: g, Val: \"\""},
      {R"({"g":true,"sc":3})", "Problem. Key: g, Val: true"},
  };
  // A value that does not read costs only its own entry: "sc" still arrives and the text still
  // counts as parsed. The logged value is shown after unquoting, so "abc" loses its quotes, while
  // "" is too short to unquote and is logged as two quote characters.
  for (const auto& [text, line] : cases) {
    LogCapture log;
    const SnapshotParse parse = ParseSnapshot(text);
    EXPECT_EQ(parse.result, SnapshotParse::Result::Parsed) << text;
    EXPECT_EQ(parse.entries, (SnapshotEntries{{"sc", 3}})) << text;
    // This has to stop the test on a mismatch, because back() on an empty list is undefined.
    ASSERT_EQ(log.Count(LogLevel::Error), 1) << text;
    EXPECT_EQ(log.lines.back().second, line);
  }
  // The lowest int is accepted, though 2147483648, one past the highest, was refused above. The
  // twenty nines below overflow even 64 bits, so an overflow must be noticed rather than wrapped.
  EXPECT_EQ(ParseSnapshotInt("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(ParseSnapshotInt("\t 12 \r\n"), 12);
  EXPECT_FALSE(ParseSnapshotInt("-"));
  EXPECT_FALSE(ParseSnapshotInt("1 2"));
  EXPECT_FALSE(ParseSnapshotInt("99999999999999999999"));
}

TEST(SaveSnapshot, TooShortTextsAndNonSnapshotsImportNothing) {
  // {"g"} has both braces and a piece without a colon, yet it is ignored rather than failed: the
  // text as a whole is judged before its pieces are. Ignored texts also log nothing, unlike failed
  // ones.
  for (const std::string text :
       {"", "{}", "{\"g\"}", "{\"g\":", "[\"g\":5]", "\"g\":5}", "garbage text"}) {
    PrefsStore store = StoreWith({{"g", 1}});
    SnapshotEntries last = {{"old", 1}};
    LogCapture log;
    const SnapshotImport import = ImportSnapshot(text, store, last);
    EXPECT_EQ(import.result, SnapshotImport::Result::Ignored) << text;
    EXPECT_EQ(store.values(), (PrefsMap{{"g", 1}})) << text;
    EXPECT_EQ(last, (SnapshotEntries{{"old", 1}})) << "an earlier snapshot is not applied again";
    EXPECT_TRUE(log.lines.empty()) << text;
  }
}

TEST(SaveSnapshot, APieceWithoutAColonStopsTheImportBeforeAnythingIsWritten) {
  // A doubled or trailing comma leaves an empty piece, which has no colon either. Each text has a
  // good entry ahead of the bad piece, so an unchanged store shows that parsing ends before the
  // first write.
  for (const std::string text :
       {R"({"g":5,"sc"})", R"({"g":5,,"sc":1})", R"({"g":5,})", R"({"lvl0":1,broken,"g":9})"}) {
    PrefsStore store = StoreWith({{"g", 1}, {"lvl3", 1}});
    SnapshotEntries last = {{"old", 1}};
    LogCapture log;
    const SnapshotImport import = ImportSnapshot(text, store, last);
    EXPECT_EQ(import.result, SnapshotImport::Result::Failed) << text;
    EXPECT_EQ(store.values(), (PrefsMap{{"g", 1}, {"lvl3", 1}})) << text;
    EXPECT_EQ(last, (SnapshotEntries{{"old", 1}})) << text;
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(import.error.rfind("Error in SETSaves: ", 0), 0u) << import.error;
    EXPECT_TRUE(log.Has(import.error, LogLevel::Error));
  }
}

// The import the menu and the command line share: whole or nothing, and counting what it
// really stored.
TEST(SaveSnapshot, AnImportIsWholeOrNothingAndCountsWhatItStored) {
  const PrefsMap start = {{"g", 5}, {"sc", 2}};
  struct Case {
    std::string name;
    std::string text;
    SnapshotImport::Result result;
    std::vector<std::string> stored;
    int unchanged;
    std::string error;  // a part of the logged error
  };
  // A key as long as the largest file leaves no room for anything else. Its text also sets "g" to
  // 9, a change that would fit alone and must be dropped with the rest.
  const std::string huge(PrefsStore::kMaxFileBytes, 'k');
  // The UTF-16 text gives its length of 16 because its zero bytes would otherwise end the string
  // early. Its \000 is spelled with three digits so that the 1 after it stays a character of its
  // own.
  const Case cases[] = {
      {"same, changed and new",
       R"({"g":5,"sc":3,"x":1})",
       SnapshotImport::Result::Imported,
       {"sc", "x"},
       1,
       ""},
      {"all the same", R"({"g":5,"sc":2})", SnapshotImport::Result::Imported, {}, 2, ""},
      {"byte-order mark", "\xEF\xBB\xBF{\"g\":9}", SnapshotImport::Result::Imported, {"g"}, 0, ""},
      {"past the size limit",
       "{\"g\":9,\"" + huge + "\":1}",
       SnapshotImport::Result::Failed,
       {},
       0,
       "Error in SETSaves: nothing imported: the profile would take "},
      {"UTF-16",
       std::string("\xFF\xFE{\0\"\0g\0\"\0:\0001\0}\0", 16),
       SnapshotImport::Result::Ignored,
       {},
       0,
       ""},
  };
  for (const Case& c : cases) {
    PrefsStore store = StoreWith(start);
    SnapshotEntries last = {{"old", 1}};
    LogCapture log;
    const SnapshotImport import = ImportSnapshot(c.text, store, last);
    EXPECT_EQ(import.result, c.result) << c.name;
    EXPECT_EQ(import.stored, c.stored) << c.name;
    // Unchanged entries are counted apart from written ones: the first case has three entries, of
    // which "sc" and "x" are written and "g" is unchanged.
    EXPECT_EQ(import.written, static_cast<int>(c.stored.size())) << c.name;
    EXPECT_EQ(import.unchanged, c.unchanged) << c.name;
    if (c.result != SnapshotImport::Result::Imported) {
      EXPECT_EQ(store.values(), start) << c.name << ": nothing written";
      EXPECT_EQ(last, (SnapshotEntries{{"old", 1}})) << c.name;
    }
    if (!c.error.empty()) {
      EXPECT_EQ(import.error.rfind(c.error, 0), 0u) << import.error.substr(0, 200);
      EXPECT_TRUE(log.Has(import.error, LogLevel::Error)) << c.name;
    }
  }
}

TEST(SaveSnapshot, AnImportLeavesOtherKeysAloneAndDoesNotFlush) {
  PrefsStore store = StoreWith({{"g", 1}, {"rm", 1}, {"lvl7", 1}});
  // Without this flush the dirty() check at the end would pass even if the import had changed
  // nothing.
  ASSERT_TRUE(store.Flush());  // in memory: only clears the changes
  SnapshotEntries last;
  const SnapshotImport import = ImportSnapshot(R"({"g":250,"lvl0":1,"x":3})", store, last);
  EXPECT_EQ(import.result, SnapshotImport::Result::Imported);
  EXPECT_EQ(store.values(), (PrefsMap{{"g", 250}, {"rm", 1}, {"lvl0", 1}, {"lvl7", 1}, {"x", 3}}));
  // The caller gets the entries of the text, not the merged store, so "rm" and "lvl7" are absent.
  EXPECT_EQ(last, (SnapshotEntries{{"g", 250}, {"lvl0", 1}, {"x", 3}}));
  EXPECT_TRUE(store.dirty()) << "the import leaves the flush to its caller";
}

}  // namespace
}  // namespace fw::game
