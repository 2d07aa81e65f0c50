// The content text reader: what it accepts, what it refuses and how its messages point at the
// fault; the typed reads every loader is built on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/ContentRead.h"
#include "platform/content/ContentText.h"

namespace fw::content {
namespace {

// Gives the message of the error that Parse throws. Text that is wrongly accepted yields "(no
// error)", so the comparison fails and shows what happened. Other kinds of exception are not
// caught and fail the test themselves.
std::string ErrorOf(std::string_view text) {
  try {
    Parse(text, "t.json");
  } catch (const ContentError& e) {
    return e.message();
  }
  return "(no error)";
}

TEST(ContentText, ValuesKeepTheirKindsOrderAndPositions) {
  const Document doc = Parse(
      "{\"b\": [1, -2.5, 1e2, true, null],\n"
      "  \"a\": \"x\\u00e9\\ud83d\\ude00\\n\",\n"
      "  \"big\": 123456789012345678901234}",
      "t.json");
  ASSERT_TRUE(doc.root.isObject());
  EXPECT_EQ(doc.root.keys(), (std::vector<std::string>{"b", "a", "big"})) << "file order";
  const Node& list = *doc.root.Find("b");
  ASSERT_EQ(list.size(), 5u);
  EXPECT_TRUE(list[0].isInteger());
  EXPECT_EQ(list[0].integer(), 1);
  EXPECT_FALSE(list[1].isInteger());
  EXPECT_EQ(list[1].number(), -2.5);
  EXPECT_FALSE(list[2].isInteger()) << "an exponent makes a number not whole as written";
  EXPECT_EQ(list[2].number(), 100.0);
  EXPECT_TRUE(list[3].boolean());
  EXPECT_TRUE(list[4].isNull());
  EXPECT_EQ(doc.root.Find("a")->string(), "x\xc3\xa9\xf0\x9f\x98\x80\n");
  // About 1.2e23, while a signed 64-bit integer ends near 9.2e18. Such a number is kept as a
  // number but not offered as an integer, so it cannot wrap round.
  const Node& big = *doc.root.Find("big");
  EXPECT_TRUE(big.isNumber());
  EXPECT_FALSE(big.isInteger()) << "too large for 64 bits";
  // Lines and columns count from 1. A member's position is that of its value: on the second line
  // two spaces, the key, the colon and a space fill columns 1 to 7, so the opening quote of the
  // value is at 8.
  EXPECT_EQ(doc.root.Find("a")->position().line, 2);
  EXPECT_EQ(doc.root.Find("a")->position().column, 8);
  EXPECT_EQ(list[1].position().line, 1);
  EXPECT_EQ(list[1].position().column, 11);
}

// One refused text with its exact message. The name becomes part of the test's name, so it must be
// unique and made of letters and digits. The text is a std::string so that a case can be built, as
// TooDeep is.
struct BadText {
  const char* name;
  std::string text;
  const char* message;
};

class ContentTextRefuses : public ::testing::TestWithParam<BadText> {};

TEST_P(ContentTextRefuses, WithTheFileAndThePlace) {
  EXPECT_EQ(ErrorOf(GetParam().text), GetParam().message);
}

// The column is where reading stopped. CutShort has ten characters, so its fault is at 11, just
// past the end. LeadingZero takes "0" as the whole document and trips over the "1" at column 2.
// LoneSurrogate is only known to lack its partner after the escape, at column 9. In DamagedUtf8
// the byte c3 needs a continuation byte and 28 is not one; e0 80 af spells "/" in three bytes
// where one is enough. In TooDeep the 65th bracket is the first one over the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentTextRefuses,
    ::testing::Values(
        BadText{"Empty", "  \n", "t.json: the text is empty (line 2, column 1)"},
        BadText{
            "CutShort", "{\"a\": [1, ",
            "t.json: not valid JSON: the text ends where a value should be (line 1, column 11)"},
        BadText{"TrailingComma", "[1, 2,]",
                "t.json: not valid JSON: expected a value, found ']' (line 1, column 7)"},
        BadText{"TextAfter", "{} {}",
                "t.json: unexpected text after the end of the document (line 1, column 4)"},
        BadText{"LeadingZero", "01",
                "t.json: unexpected text after the end of the document (line 1, column 2)"},
        BadText{"BareWord", "{\"a\": yes}",
                "t.json: not valid JSON: expected a value, found 'y' (line 1, column 7)"},
        BadText{"UnquotedKey", "{a: 1}",
                "t.json: not valid JSON: expected a key in double quotes, found 'a' (line 1, "
                "column 2)"},
        BadText{"KeyTwice", "{\"format\": 1,\n \"format\": 1}",
                "t.json: the key \"format\" is given twice (line 2, column 2)"},
        BadText{"HugeNumber", "[1e400]", "t.json: a number out of range (line 1, column 2)"},
        BadText{"ControlCharacter", "[\"a\tb\"]",
                "t.json: not valid JSON: a control character inside a string (line 1, column 4)"},
        BadText{"BadEscape", "[\"\\q\"]",
                "t.json: not valid JSON: expected one of the escapes \\\" \\\\ \\/ \\b \\f \\n \\r "
                "\\t \\u, found 'q' (line 1, column 4)"},
        BadText{"LoneSurrogate", "[\"\\udc00\"]",
                "t.json: not valid JSON: half of a \\u pair (line 1, column 9)"},
        BadText{"DamagedUtf8", "[\"\xc3\x28\"]", "t.json: not valid UTF-8 text (line 1, column 3)"},
        BadText{"OverlongUtf8", "[\"\xe0\x80\xaf\"]",
                "t.json: not valid UTF-8 text (line 1, column 3)"},
        BadText{"TooDeep", std::string(65, '[') + std::string(65, ']'),
                "t.json: nested deeper than 64 levels (line 1, column 65)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContentText, LimitsHoldBeforeAnythingIsBuilt) {
  // Deep enough to exhaust the stack of a reader that recursed to the bottom before checking the
  // depth.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_NE(ErrorOf(deep).find("nested deeper than 64 levels"), std::string::npos);
  try {
    // The text is 2001 bytes against a cap of 1000. The message has no line or column, since the
    // fault is the size of the whole text and not a place in it.
    Parse(std::string(2000, ' ') + "1", "big.json", ParseLimits{1000, 64});
    ADD_FAILURE() << "a text over the cap was read";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.message(), "big.json: larger than 1000 bytes");
  }
  // Many keys in one object still read in reasonable time and still refuse a repeat.
  std::string many = "{";
  // Each member ends in a comma, so the text is only valid once a last member and the closing
  // brace are added. Comparing every new key with all earlier ones would take about 1.25 billion
  // comparisons for 50000 keys.
  for (int i = 0; i < 50000; ++i)
    many += "\"k" + std::to_string(i) + "\": 0, ";
  EXPECT_EQ(Parse(many + "\"last\": 1}", "t.json").root.size(), 50001u);
  EXPECT_NE(ErrorOf(many + "\"k7\": 1}").find("the key \"k7\" is given twice"), std::string::npos);
}

// A document and the error its read throws, for the typed reads below.
template <class Read>
std::string ReadError(std::string_view text, Read read) {
  // Parsed outside the try block: a fault in the test's own JSON then fails the test instead of
  // passing for an error of the typed read. The document stays alive while the entry made from it
  // is read.
  const Document doc = Parse(text, "f.json");
  try {
    read(Entry(doc));
  } catch (const ContentError& e) {
    return e.message();
  }
  return "(no error)";
}

TEST(ContentRead, TypedReadsSayWhatWasExpectedAndWhere) {
  // Wraps a read of one value into a read of the whole document: it opens the root as an object,
  // fetches the key and hands its value on. If the key is missing, Required throws and the inner
  // read never runs, which is why the "b" case has an empty one.
  auto member = [](const char* key, auto read) {
    return [=](const Entry& root) {
      ObjectReader object(root);
      read(object.Required(key));
    };
  };
  struct Case {
    const char* text;
    std::function<void(const Entry&)> read;
    const char* message;
  };
  // Messages give the path to the value, what was expected, what was found and where. Some edges:
  // 3.0 is refused as a whole number because it is written with a point, though the message prints
  // it as 3. "#12345" has five digits where six or eight are needed. Two curve keys both at 0.5
  // are refused, so times must strictly increase. A bad element is named by its index, as in
  // at[1], and the column points at the element, not at the list.
  const Case cases[] = {
      {R"({"mass": "heavy"})", member("mass", [](const Entry& e) { e.Float(1, 10); }),
       "f.json: mass: expected a number from 1 to 10, found the string \"heavy\" (line 1, "
       "column 10)"},
      {R"({"n": 2.5})", member("n", [](const Entry& e) { e.Integer(0, 5); }),
       "f.json: n: expected a whole number from 0 to 5, found the number 2.5 (line 1, column 7)"},
      {R"({"n": 3.0})", member("n", [](const Entry& e) { e.Integer(); }),
       "f.json: n: expected a whole number, found the number 3 (line 1, column 7)"},
      {R"({"sky": "noon"})",
       member("sky",
              [](const Entry& e) {
                e.Choice({"day", "night"});
              }),
       "f.json: sky: expected one of \"day\", \"night\", found the string \"noon\" (line 1, "
       "column 9)"},
      {R"({"at": [1, 2]})", member("at", [](const Entry& e) { e.AsVector3(); }),
       "f.json: at: expected [x, y, z], found a list of 2 (line 1, column 8)"},
      {R"({"at": [1, "2", 3]})", member("at", [](const Entry& e) { e.AsVector3(); }),
       "f.json: at[1]: expected a number in float range, found the string \"2\" (line 1, column "
       "12)"},
      {R"({"paint": "#12345"})", member("paint", [](const Entry& e) { e.Colour(); }),
       "f.json: paint: expected a colour [r, g, b, a], [r, g, b] or \"#RRGGBB[AA]\", found the "
       "string \"#12345\" (line 1, column 11)"},
      {R"({"c": [[0, 1], [0.5, 1], [0.5, 0]]})", member("c", [](const Entry& e) { e.AsCurve(); }),
       "f.json: c[2]: the keys' times must increase (line 1, column 26)"},
      {R"({"c": [[0, 1, 2]]})", member("c", [](const Entry& e) { e.AsCurve(); }),
       "f.json: c[0]: expected a key [time, value] or [time, value, inTangent, outTangent], "
       "found a list of 3 (line 1, column 8)"},
      {R"({"ref": ""})", member("ref", [](const Entry& e) { e.Id(); }),
       "f.json: ref: expected an id (a non-empty string), found the string \"\" (line 1, column "
       "9)"},
      {R"({"a": {}})", member("b", [](const Entry&) {}),
       "f.json: missing \"b\" (line 1, column 1)"},
      {"[1]", [](const Entry& e) { ObjectReader o(e); },
       "f.json: expected an object, found a list of 1 (line 1, column 1)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadError(c.text, c.read), c.message) << c.text;
}

TEST(ContentRead, UnknownKeysAreRefusedUnderTheObjectsName) {
  const std::string text = R"({"body": {"length": 4, "lenght": 5}, "pieces": [{"type": "road"}]})";
  EXPECT_EQ(ReadError(text,
                      [](const Entry& root) {
                        ObjectReader doc(root);
                        ObjectReader body(doc.Required("body"));
                        EXPECT_EQ(body.Float("length", 1, 0, 10), 4.0f);
                        // Finish refuses the members that were never asked for. "length" has been
                        // read, so only "lenght" is left. The reported column 34 is that of its
                        // value 5, not of the key.
                        body.Finish();
                      }),
            "f.json: body: unknown key \"lenght\" (line 1, column 34)");
  // A named entry: members read "<name>: <key>", and the noun of the unknown member is the
  // loader's own.
  EXPECT_EQ(ReadError(text,
                      [](const Entry& root) {
                        ObjectReader doc(root);
                        doc.Skip("body");
                        const Entry pieces = doc.Required("pieces");
                        // The name replaces the path that key and index would give. A missing
                        // member has no place of its own, so the position is that of the object's
                        // opening brace, column 49.
                        ObjectReader piece(pieces.Element(0).Named("piece 1 (road)"));
                        piece.Required("length");
                      }),
            "f.json: piece 1 (road): missing \"length\" (line 1, column 49)");
  EXPECT_EQ(ReadError(text,
                      [](const Entry& root) {
                        ObjectReader doc(root);
                        doc.Skip("body");
                        ObjectReader piece(doc.Required("pieces").Element(0).Named("piece 1"));
                        // Nothing was read from the piece, so its one member "type" counts as
                        // unknown.
                        piece.Finish("parameter");
                      }),
            "f.json: piece 1: unknown parameter \"type\" (line 1, column 58)");
}

TEST(ContentRead, CurvesAndInfinities) {
  // JSON has no literal for infinity, so tangents take it as a string. The first key has the short
  // form [time, value], the others the long one with both tangents.
  const Document doc =
      Parse(R"([[0, 1], [1, 3, "Infinity", "-Infinity"], [2, 0, 0.5, 0.25]])", "c.json");
  const Curve c = Entry(doc).AsCurve();
  ASSERT_EQ(c.keys().size(), 3u);
  // isinf does not tell the sign, so each tangent is also compared with zero: the incoming one is
  // positive, the outgoing one negative.
  EXPECT_TRUE(std::isinf(c.keys()[1].inTangent) && c.keys()[1].inTangent > 0);
  EXPECT_TRUE(std::isinf(c.keys()[1].outTangent) && c.keys()[1].outTangent < 0);
  EXPECT_EQ(c.keys()[2].outTangent, 0.25f);
  // The path starts with an index because the document's root is itself the list.
  EXPECT_NE(ReadError("[[0, \"Infinity\"]]", [](const Entry& e) { e.AsCurve(); })
                .find("[0][1]: expected a number in float range"),
            std::string::npos)
      << "a key's value must be finite";
}

// Gives each test a scratch folder. The process id in its name keeps test programs running at the
// same time out of each other's files, and TearDown removes the folder with all that is in it.
class ContentFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        std::filesystem::temp_directory_path() / ("fw_content_files_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }

  // Reads under the display name "x.json", so the expected messages do not depend on where the
  // scratch folder is.
  static std::string ErrorReading(const std::string& path, size_t cap) {
    try {
      ReadFileText(path, "x.json", cap);
    } catch (const ContentError& e) {
      return e.message();
    }
    return "(no error)";
  }

  std::filesystem::path dir_;
};

TEST_F(ContentFiles, OnlyWholeRegularFilesUnderTheCapAreRead) {
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // it is read back.
  std::ofstream(Path("ok.json")) << "[1, 2]";
  EXPECT_EQ(ParseFile(Path("ok.json"), "ok.json").root.size(), 2u);
  EXPECT_EQ(ErrorReading(Path("none.json"), 100), "x.json: no such file");
  // One byte over the cap of 100.
  std::ofstream(Path("big.json")) << std::string(101, ' ');
  EXPECT_NE(ErrorReading(Path("big.json"), 100).find("larger than 100 bytes"), std::string::npos);
  // A named pipe where a file should be must not wait for a writer, nor a device be read
  // without end.
  ASSERT_EQ(::mkfifo(Path("pipe.json").c_str(), 0600), 0);
  // Opening a pipe for reading normally blocks until someone opens it for writing, so a reader
  // that did not guard against this would hang here rather than fail.
  EXPECT_NE(ErrorReading(Path("pipe.json"), 100).find("not a regular file"), std::string::npos);
  // This device yields zeros without end, so reading until the end of the file would never finish.
  EXPECT_NE(ErrorReading("/dev/zero", 100).find("not a regular file"), std::string::npos);
  // A folder is refused too, with an error that still begins with the display name.
  EXPECT_NE(ErrorReading(dir_.string(), 100).find("x.json: cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace fw::content
