/*
 * Checks how clips and animator controllers are read from JSON, first from text in memory and then
 * from files on disk. A good clip is parsed and its curves are sampled, which tests the chosen
 * interpolation through the values it yields. A table of broken controllers then goes through the
 * parser, and each row must give null and a message that leads to the faulty entry. The last test
 * writes a controller and its clip to a temporary folder, loads them, damages the clip and loads
 * again.
 */
#include "platform/anim/AnimationFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fw {
namespace {

TEST(AnimationFiles, ReadsClipsWithTheirInterpolation) {
  std::string error;
  // The first curve names no interpolation and so shows the default. The events stand at 1.5 and
  // then 0.5, so the order check below can tell sorting by time from the order in the text.
  auto clip = ParseAnimationClip(R"({
    "name": "Blink", "loop": true, "length": 2,
    "curves": [
      {"type": "Image", "property": "color.a", "keys": [[0, 0], [1, 1]]},
      {"type": "Image", "property": "color.r", "interpolation": "linear", "keys": [[0, 0], [1, 1]]},
      {"type": "GameObject", "property": "active", "interpolation": "constant",
       "keys": [[0, 0], [1, 1]]},
      {"type": "Image", "property": "color.g", "keys": [[0, 0, 0, 2], [1, 1, 2, 0]]}],
    "events": [{"time": 1.5, "function": "Ping", "string": "hello"},
               {"time": 0.5, "function": "Pong", "float": 0.25}]
  })", "Blink.json", error);
  // ASSERT ends the test here on a null clip, since the lines below dereference it.
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->name(), "Blink");
  EXPECT_TRUE(clip->loop());
  EXPECT_FLOAT_EQ(clip->length(), 2.0f);
  const auto& c = clip->curves();
  ASSERT_EQ(c.size(), 4u);
  // At s = 0.25 this is 3 × 0.0625 − 2 × 0.015625 = 0.1875 − 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(c[0].curve.Evaluate(0.25f), 0.15625f);  // smooth: 3s² − 2s³
  EXPECT_FLOAT_EQ(c[1].curve.Evaluate(0.25f), 0.25f);     // linear
  EXPECT_FLOAT_EQ(c[2].curve.Evaluate(0.99f), 0.0f);      // constant: a step
  // The first key leaves with slope 2 and the second is entered with slope 2. In a cubic Hermite,
  // halfway gives 0.5 + 0.125 × 2 − 0.125 × 2 = 0.5.
  EXPECT_FLOAT_EQ(c[3].curve.Evaluate(0.5f), 0.5f);       // tangents given
  ASSERT_EQ(clip->events().size(), 2u);
  EXPECT_EQ(clip->events()[0].function, "Pong");  // kept in time order
  EXPECT_FLOAT_EQ(clip->events()[0].argument.AsFloat(), 0.25f);
  EXPECT_EQ(clip->events()[1].argument.AsString(), "hello");
}

TEST(AnimationFiles, DamagedFilesNameTheFileAndTheEntry) {
  struct Case {
    const char* json;
    const char* expected;  // part of the message
  };
  // Indexes in the expected paths count from zero. 1e39 is a valid JSON number but lies beyond
  // float's largest, about 3.4e38, and 1e12 does not fit a 32-bit int. The row for "interpolaton"
  // depends on its own layout: ten spaces, the quoted key, a colon and a space put the value at
  // column 27, so indenting that raw string differently changes the expected position.
  const Case cases[] = {
      {"{", "Menu.json: not valid JSON"},
      {"[]", "Menu.json: expected an object, found an empty list"},
      {R"({"states": []})", "Menu.json: states: a controller needs at least one state"},
      {R"({"states": [{"name": "A", "transitions": [{"to": 3}]}]})",
       "Menu.json: states[0].transitions[0].to: expected a string, found the number 3"},
      {R"({"states": [{"name": "A", "transitions": [{"to": "B"}]}]})",
       "leads to the missing state \"B\""},
      {R"({"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"if": "Go"}]}]}]})",
       "tests the missing parameter \"Go\""},
      {R"({"states": [{"name": "A", "clip": "Nowhere"}]})",
       "Menu.json: states[0].clip: no clip \"Nowhere\" in the file"},
      {R"({"parameters": [{"name": "Go", "type": "switch"}], "states": [{"name": "A"}]})",
       "parameters[0].type: expected one of \"float\", \"int\", \"bool\", \"trigger\", found the "
       "string \"switch\""},
      {R"({"clips": [{"name": "C", "curves": [{"type": "Image", "property": "color.a",
          "keys": [[0]]}]}], "states": [{"name": "A", "clip": "C"}]})",
       "clips[0].curves[0].keys[0]: expected a key [time, value] or [time, value, inTangent, "
       "outTangent], found a list of 1"},
      {R"({"clips": [{"name": "C", "curves": [{"type": "Image", "property": "color.a",
          "keys": [[0, 1e39]]}]}], "states": [{"name": "A"}]})",
       "clips[0].curves[0].keys[0][1]: expected a number in float range, found the number 1e+39"},
      {R"({"clips": [{"name": "C", "events": [{"time": 1, "function": "F", "int": 1e12}]}],
          "states": [{"name": "A"}]})",
       "clips[0].events[0].int: expected a whole number from -2147483648 to 2147483647"},
      {R"({"states": [{"name": "A"}, {"name": "A"}]})", "a second state \"A\""},
      {R"({"states": [{"name": "A", "clip": "missing/file.json"}]})",
       "Menu.json: states[0].clip: the clip file \"missing/file.json\": no such file"},
      // Keys are given in time order: one out of place is a slip, not a key to move.
      {R"({"clips": [{"name": "C", "curves": [{"type": "Image", "property": "color.a",
          "keys": [[0.5, 0], [0.25, 1]]}]}], "states": [{"name": "A"}]})",
       "clips[0].curves[0].keys[1]: the keys' times must increase"},
      // A misspelt key would otherwise do nothing.
      {R"({"clips": [{"name": "C", "curves": [{"type": "Image", "property": "color.a",
          "interpolaton": "linear", "keys": [[0, 1]]}]}], "states": [{"name": "A"}]})",
       "Menu.json: clips[0].curves[0]: unknown key \"interpolaton\" (line 2, column 27)"},
      {R"({"states": [{"name": "A", "transitions": [{"to": "A", "exitTme": 1}]}]})",
       "states[0].transitions[0]: unknown key \"exitTme\""},
      {R"({"parameters": [{"name": "Go", "type": "trigger", "default": true}],
          "states": [{"name": "A"}]})",
       "parameters[0].default: a trigger has no default"},
      {R"({"clips": [{"name": "C", "events": [{"time": 1, "function": "F", "int": 1, "float": 2}]}],
          "states": [{"name": "A"}]})",
       "clips[0].events[0]: an event takes at most one argument"},
      {R"({"clips": [{"name": "C"}, {"name": "C"}], "states": [{"name": "A"}]})",
       "clips[1]: a second clip \"C\""},
  };
  for (const Case& c : cases) {
    // A fresh string for each row keeps an earlier message from satisfying a later check.
    std::string error;
    EXPECT_EQ(ParseAnimatorController(c.json, "Menu.json", error), nullptr) << c.json;
    // A substring search, so a row may leave out the file name or the position. EXPECT lets the
    // remaining rows run after a mismatch.
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

// A state may name a clip file beside its controller: the file's clip plays, under the file's
// name when it has none; a damaged clip file names itself and the place in it.
TEST(AnimationFiles, ClipFilesBesideTheController) {
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "fw_anim_files";
  std::filesystem::create_directories(dir / "clips");
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the load reads it.
  std::ofstream(dir / "Menu.json") << R"({"states": [{"name": "A", "clip": "clips/Fade.json"}]})";
  std::ofstream(dir / "clips/Fade.json")
      << R"({"length": 2, "curves": [{"type": "Image", "property": "color.a", "keys": [[0, 1]]}]})";
  std::string error;
  auto controller = LoadAnimatorController((dir / "Menu.json").string(), error);
  ASSERT_NE(controller, nullptr) << error;
  // at(0) throws on an empty list, so the plain [0] below is reached only when a state exists.
  ASSERT_NE(controller->states.at(0).clip, nullptr);
  EXPECT_EQ(controller->states[0].clip->name(), "Fade");
  // The only key is at time 0, so the 2 comes from the length field.
  EXPECT_FLOAT_EQ(controller->states[0].clip->length(), 2.0f);

  // Opening the stream again truncates the good clip. The controller stays as it was, so the
  // failure below must come from reading the clip file anew.
  std::ofstream(dir / "clips/Fade.json") << "{\"length\": 2,\n \"curves\": 3}";
  EXPECT_EQ(LoadAnimatorController((dir / "Menu.json").string(), error), nullptr);
  // The whole message is compared, and it begins with the clip's path, not the controller's. On
  // the second line a space, the quoted key, a colon and a space put the 3 at column 12.
  EXPECT_EQ(error, (dir / "clips/Fade.json").string() +
                       ": curves: expected a list, found the number 3 (line 2, column 12)");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fw
