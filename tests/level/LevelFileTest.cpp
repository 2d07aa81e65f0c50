// Reading and laying out level files: where pieces go, and what a file with a mistake says.
#include <gtest/gtest.h>

#include <string>

#include "level/LevelScenes.h"
#include "levelgen/LevelPlan.h"

namespace fw::game {
namespace {

// Wraps piece objects in a complete level. The spacing is part of the tests below: settings begin
// at column 27 and, with the default "{}", the first piece begins at column 42. Changing this
// text, even by one space, moves the columns that the expected messages spell out.
std::string Level(std::string_view pieces, std::string_view settings = "{}") {
  return "{\"format\": 1, \"settings\": " + std::string(settings) + ", \"pieces\": [" +
         std::string(pieces) + "]}";
}

// This is 48 characters long, so after Level's opening it fills columns 42 to 89. With the comma
// and space that follow, the next piece begins at column 92, which is the column many messages
// below give for piece 2.
constexpr std::string_view kStart = R"({"type": "start", "id": "start", "x": 0, "y": 0})";

// The start counts as a piece, so the first piece passed in is piece 2 in error messages and index
// 1 in the plan's list.
std::string WithStart(std::string_view pieces) {
  return Level(std::string(kStart) + ", " + std::string(pieces));
}

// The expected starts come from adding up the ends: a runs from (-10, 2) to (20, 2), b climbs 3
// over 10 to (30, 5), c drops 1 over 5 to (35, 4), and d runs on to (55, 4). The finish gives an x
// but no y, so it takes d's height at x 40. Piece f gives both, which leaves a hole from x 55 to
// 70.
TEST(LevelFile, PiecesContinueFromThePreviousOneUnlessPlaced) {
  LevelPlanResult r = PlanLevelText(WithStart(R"(
      {"type": "road", "id": "a", "x": -10, "y": 2, "length": 30},
      {"type": "ramp", "id": "b", "length": 10, "height": 3},
      {"type": "gap", "id": "c", "length": 5, "drop": -1},
      {"type": "road", "id": "d", "length": 20},
      {"type": "finish", "id": "e", "x": 40},
      {"type": "road", "id": "f", "x": 70, "y": 0, "length": 10})"),
                                    "test.json");
  // An assertion and not an expectation, because the plan is dereferenced from here on and a
  // refused level has none to read.
  ASSERT_TRUE(r) << r.error;
  const auto& p = r.plan->pieces;
  // The start and the six pieces above. The test stops on another count, so that indexes 1 to 6
  // below stay inside the list.
  ASSERT_EQ(p.size(), 7u);
  auto at = [&](int i) { return p[static_cast<size_t>(i)]->start; };
  EXPECT_EQ(at(1), Vector2(-10, 2));
  EXPECT_EQ(at(2), Vector2(20, 2));
  EXPECT_EQ(at(3), Vector2(30, 5));
  EXPECT_EQ(at(4), Vector2(35, 4)) << "after the gap, lower by its drop";
  EXPECT_EQ(at(5), Vector2(40, 4)) << "a point piece sits on the track at its x";
  EXPECT_EQ(at(6), Vector2(70, 0)) << "a jump in x and height starts a new stretch";
  // Road and ramp are one unbroken deck; the gap and the jump start new ones.
  EXPECT_EQ(r.plan->track.runs().size(), 3u);
  // The gap covers x 30 to 35. Its middle must give an empty optional, which is not the same as a
  // track at height 0.
  EXPECT_FALSE(r.plan->track.HeightAt(32.5f).has_value()) << "nothing over the gap";
  // Halfway along the ramp a straight slope would be at 2 + 1.5 = 3.5. The 2.75 is 2 + 3 * 0.5 *
  // 0.5, a climb that grows with the square of the distance. The optional is read without a check,
  // so this x has to lie on the deck.
  EXPECT_NEAR(*r.plan->track.HeightAt(25.0f), 2.75f, 1e-4f) << "a launch ramp steepens";
}

// One mistake and the whole message it must give. The name becomes the end of the test's name, so
// it has to be unique and made of letters, digits or underscores. The text is a std::string
// because the rows build theirs while the table is set up.
struct BadLevel {
  const char* name;
  std::string text;
  const char* message;
};

class LevelFileErrors : public ::testing::TestWithParam<BadLevel> {};

// The comparison is on the full text, so a change of wording, punctuation or position in the
// planner's messages has to be made in the table as well.
TEST_P(LevelFileErrors, NameTheFileAndThePiece) {
  const BadLevel& c = GetParam();
  // The text comes from memory. The path is passed along to be named in the error, and each
  // expected message opens with it.
  LevelPlanResult r = PlanLevelText(c.text, "levels/07.json");
  // A level that plans after all ends the test here, before its error is compared.
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, LevelFileErrors,
    ::testing::Values(
        BadLevel{"UnknownType", WithStart(R"({"type": "rampp", "id": "r1"})"),
                 "levels/07.json: piece 2 \"r1\" (rampp): unknown piece type \"rampp\" (the types "
                 "are barrel, bridge, bumps, camera, carrier, checkpoint, circleramp, coins, "
                 "conveyor, crane, crashwall, drift, drum, finish, gap, gear, grinder, jumppad, "
                 "kicker, lava, lift, loop, nitro, police, pontoon, press, props, ramp, road, "
                 "roller, shark, slowmo, star, start, tankbelt, tiltramp, traffic, trap, water) "
                 "(line 1, column 92)"},
        BadLevel{"MissingId", WithStart(R"({"type": "road", "length": 5})"),
                 "levels/07.json: piece 2 (road): missing \"id\" (line 1, column 92)"},
        BadLevel{"EmptyId", WithStart(R"({"type": "road", "id": ""})"),
                 "levels/07.json: piece 2 (road): id: expected a name for the piece, found the "
                 "string \"\" (line 1, column 115)"},
        BadLevel{"TwiceTheSameId", WithStart(R"({"type": "road", "id": "start"})"),
                 "levels/07.json: piece 2 \"start\" (road): the id \"start\" is already used by "
                 "piece 1 (line 1, column 115)"},
        BadLevel{"MissingType", WithStart(R"({"id": "r1"})"),
                 "levels/07.json: piece 2 \"r1\": missing \"type\" (line 1, column 92)"},
        BadLevel{"BadParameter", WithStart(R"({"type": "ramp", "id": "r1", "height": "big"})"),
                 "levels/07.json: piece 2 \"r1\" (ramp): parameter \"height\": expected a number "
                 "from -50 to 50, found the string \"big\" (line 1, column 131)"},
        BadLevel{"OutOfRange", WithStart(R"({"type": "loop", "id": "l", "radius": 2})"),
                 "levels/07.json: piece 2 \"l\" (loop): parameter \"radius\": expected a number "
                 "from 4 to 20, found the number 2 (line 1, column 130)"},
        BadLevel{"NotAChoice", WithStart(R"({"type": "finish", "id": "f", "variant": "epic"})"),
                 "levels/07.json: piece 2 \"f\" (finish): parameter \"variant\": expected one of "
                 "\"normal\", \"challenge\", \"pull\", \"cinematic\", found the string \"epic\" "
                 "(line 1, column 133)"},
        BadLevel{"UnknownParameter", WithStart(R"({"type": "road", "id": "r", "lenght": 5})"),
                 "levels/07.json: piece 2 \"r\" (road): unknown parameter \"lenght\" (line 1, "
                 "column 130)"},
        BadLevel{"ParameterOfAnotherVariant",
                 WithStart(R"({"type": "finish", "id": "f", "pullTo": 5})"),
                 "levels/07.json: piece 2 \"f\" (finish): unknown parameter \"pullTo\" (line 1, "
                 "column 132)"},
        BadLevel{"TooSteep",
                 WithStart(R"({"type": "ramp", "id": "wall", "length": 2, "height": 5})"),
                 "levels/07.json: piece 2 \"wall\" (ramp): parameter \"height\": too steep for its "
                 "length (more than 60 degrees) (line 1, column 92)"},
        BadLevel{"BadPlace", WithStart(R"({"type": "road", "id": "r", "x": "far"})"),
                 "levels/07.json: piece 2 \"r\" (road): x: expected a number from -100000 to "
                 "100000, found the string \"far\" (line 1, column 125)"},
        BadLevel{"Overlap", WithStart(R"({"type": "road", "id": "a", "length": 50},
                                         {"type": "road", "id": "b", "x": 20, "length": 10})"),
                 "levels/07.json: piece 3 \"b\" (road): starts at x 20, before the end of the "
                 "track so far (x 50) (line 2, column 42)"},
        BadLevel{"BelowTheGround", WithStart(R"({"type": "ramp", "id": "dive", "length": 40,
                                                "height": -20, "profile": "straight"})"),
                 "levels/07.json: piece 2 \"dive\" (ramp): the track is too low at x 40 (y -20): "
                 "the ground is at -14 (line 1, column 92)"},
        BadLevel{"NoStart", Level(R"({"type": "road", "id": "r"})"),
                 "levels/07.json: the level has no start piece"},
        BadLevel{"TwoStarts", WithStart(R"({"type": "start", "id": "again"})"),
                 "levels/07.json: piece 2 \"again\" (start): a level has one start, and piece 1 "
                 "is one (line 1, column 92)"},
        BadLevel{
            "NotAnObject", WithStart(R"(42)"),
            "levels/07.json: piece 2: expected an object, found the number 42 (line 1, column 92)"},
        BadLevel{"BadSky", Level(std::string(kStart), R"({"sky": "noon"})"),
                 "levels/07.json: settings: sky: expected one of \"day\", \"sunset\", "
                 "\"dusk\", \"night\", found the string \"noon\" (line 1, column 35)"},
        BadLevel{"CheckpointOffTheTrack",
                 Level(std::string(kStart) + R"(, {"type": "road", "id": "r", "length": 10})",
                       R"({"checkpoints": [300]})"),
                 "levels/07.json: settings: checkpoint 1 at x 300 is not over the track (line 1, "
                 "column 44)"},
        BadLevel{"CheckpointPieceOffTheTrack",
                 WithStart(R"({"type": "road", "id": "r", "length": 10},
                              {"type": "checkpoint", "id": "c", "x": 40})"),
                 "levels/07.json: piece 3 \"c\" (checkpoint): stands at x 40, which is not over the track "
                 "(line 2, column 31)"},
        BadLevel{"CheckpointNumberTwice",
                 WithStart(R"({"type": "road", "id": "r", "length": 90},
                              {"type": "checkpoint", "id": "c1", "x": 20},
                              {"type": "checkpoint", "id": "c2", "x": 40, "number": 1})"),
                 "levels/07.json: piece 4 \"c2\" (checkpoint): a second checkpoint 1 (line 3, column 31)"},
        BadLevel{"CheckpointNumberTakenBySettings",
                 Level(std::string(kStart) + R"(, {"type": "road", "id": "r", "length": 90},
                       {"type": "checkpoint", "id": "c", "x": 40, "number": 1})",
                       R"({"checkpoints": [20]})"),
                 "levels/07.json: piece 3 \"c\" (checkpoint): number 1 is taken by the \"checkpoints\" "
                 "setting, which has 1 (line 2, column 24)"},
        BadLevel{"CheckpointNumbersWithAGap",
                 WithStart(R"({"type": "road", "id": "r", "length": 90},
                              {"type": "checkpoint", "id": "c", "x": 40, "number": 2})"),
                 "levels/07.json: there is a checkpoint 2 but no checkpoint 1"},
        BadLevel{"UnknownKey", R"({"format": 1, "pieces": [], "extra": true})",
                 "levels/07.json: unknown key \"extra\" (line 1, column 38)"},
        BadLevel{"NotJson", R"({"format": 1, "pieces": [)",
                 "levels/07.json: not valid JSON: the text ends where a value should be (line 1, "
                 "column 26)"},
        BadLevel{"KeyTwice", R"({"format": 1, "format": 1, "pieces": []})",
                 "levels/07.json: the key \"format\" is given twice (line 1, column 15)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A reader that calls itself once per bracket could run out of stack on this text, so the depth
// has to be refused while reading, before the end is reached.
TEST(LevelFile, DeeplyNestedTextIsRefusedNotFollowed) {
  // The outer object is level 1 and the first bracket, at column 12, is level 2. The bracket at
  // column 74 is therefore level 64, still allowed, and the one at column 75 is the first too
  // deep, which is the column expected below.
  const std::string deep =
      "{\"pieces\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  LevelPlanResult r = PlanLevelText(deep, "deep.json");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error, "deep.json: nested deeper than 64 levels (line 1, column 75)");
}

// Reads the real level files, so a mistake in a level's content fails here with the planner's
// message, which names the file.
TEST(LevelFile, EveryShippedLevelPlans) {
  // Level 1 is checked apart from the loop because its file has to exist: here a missing file is a
  // failure, not a reason to skip.
  LevelPlanResult first = PlanContentLevel(LevelFilePath(1));
  EXPECT_TRUE(first) << first.error;
  for (int n = kFirstLevelScene + 1; n <= kLastLevelScene; ++n) {
    LevelPlanResult r = PlanContentLevel(LevelFilePath(n));
    // Levels not written yet have no file; every file there is must plan.
    if (!r && r.error.find("no such file") != std::string::npos) continue;
    // An expectation, so one broken level does not hide the errors of those after it.
    EXPECT_TRUE(r) << r.error;
  }
}

// Pins the wording that the loop above searches for. If the message changed, levels without a file
// would no longer be skipped there and would be reported as failures.
TEST(LevelFile, AMissingFileSaysSo) {
  LevelPlanResult r = PlanContentLevel("levels/99.json");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error, "levels/99.json: no such file");
}

}  // namespace
}  // namespace fw::game
