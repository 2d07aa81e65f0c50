/*
 * Feeds JSON text to the two animation parsers and checks what comes back. A good clip is parsed
 * and its curves are sampled, which shows the interpolation of each one took effect. Damaged
 * controllers must give null and a message that leads to the fault. Both parsers take a source
 * name for their messages and a string to write the error to, so no files are needed for the text
 * itself.
 */
#include "platform/anim/AnimationFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace fw {
namespace {

TEST(AnimationFiles, ReadsClipsWithTheirInterpolation) {
  std::string error;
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
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->name(), "Blink");
  EXPECT_TRUE(clip->loop());
  // The last key is at 1 and the last event at 1.5, so 2 can only come from the "length" field.
  EXPECT_FLOAT_EQ(clip->length(), 2.0f);
  const auto& c = clip->curves();
  // Stops the test here if a curve is missing, since the lines below index all four.
  ASSERT_EQ(c.size(), 4u);
  // At s = 0.25 this is 0.1875 − 0.03125 = 0.15625. A curve that names no interpolation and gives
  // no tangents is smooth.
  EXPECT_FLOAT_EQ(c[0].curve.Evaluate(0.25f), 0.15625f);  // smooth: 3s² − 2s³
  EXPECT_FLOAT_EQ(c[1].curve.Evaluate(0.25f), 0.25f);     // linear
  EXPECT_FLOAT_EQ(c[2].curve.Evaluate(0.99f), 0.0f);      // constant: a step
  // Equal slopes at both ends cancel at the midpoint, leaving the mean of 0 and 1.
  EXPECT_FLOAT_EQ(c[3].curve.Evaluate(0.5f), 0.5f);       // tangents given
  ASSERT_EQ(clip->events().size(), 2u);
  // The file lists Ping at 1.5 before Pong at 0.5, so finding Pong first shows the events were
  // sorted.
  EXPECT_EQ(clip->events()[0].function, "Pong");  // kept in time order
  EXPECT_FLOAT_EQ(clip->events()[0].argument.AsFloat(), 0.25f);
  EXPECT_EQ(clip->events()[1].argument.AsString(), "hello");
}

TEST(AnimationFiles, DamagedFilesNameTheFileAndTheEntry) {
  struct Case {
    const char* json;
    const char* expected;  // part of the message
  };
  // Each controller has one fault. A clip is checked even when no state plays it, as with the 1e35
  // key, which fits a float but is still refused. The 1e12 argument is beyond a 32-bit int.
  // "Nowhere" is looked up among the file's own clips, while "missing/file.json" is reported as a
  // file that cannot be read.
  const Case cases[] = {
      {"{", "Menu.json: not valid JSON"},
      {"[]", "Menu.json: the file must hold one object"},
      {R"({"states": []})", "Menu.json: states: a controller needs at least one state"},
      {R"({"states": [{"name": "A", "transitions": [{"to": 3}]}]})",
       "Menu.json: states[0].transitions[0]: \"to\" must be a string"},
      {R"({"states": [{"name": "A", "transitions": [{"to": "B"}]}]})",
       "leads to the missing state \"B\""},
      {R"({"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"if": "Go"}]}]}]})",
       "tests the missing parameter \"Go\""},
      {R"({"states": [{"name": "A", "clip": "Nowhere"}]})",
       "Menu.json: states[0]: no clip \"Nowhere\" in the file"},
      {R"({"parameters": [{"name": "Go", "type": "switch"}], "states": [{"name": "A"}]})",
       "parameters[0]: unknown parameter type \"switch\""},
      {R"({"clips": [{"name": "C", "curves": [{"type": "Image", "property": "color.a",
          "keys": [[0]]}]}], "states": [{"name": "A", "clip": "C"}]})",
       "clips[0].curves[0].keys[0]: a key is [time, value]"},
      {R"({"clips": [{"name": "C", "curves": [{"type": "Image", "property": "color.a",
          "keys": [[0, 1e35]]}]}], "states": [{"name": "A"}]})",
       "clips[0].curves[0].keys[0]: the value is out of range"},
      {R"({"clips": [{"name": "C", "events": [{"time": 1, "function": "F", "int": 1e12}]}],
          "states": [{"name": "A"}]})",
       "\"int\""},
      {R"({"states": [{"name": "A"}, {"name": "A"}]})", "a second state \"A\""},
      {R"({"states": [{"name": "A", "clip": "missing/file.json"}]})", "cannot be read"},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a message left by an earlier one cannot satisfy the search.
    std::string error;
    EXPECT_EQ(ParseAnimatorController(c.json, "Menu.json", error), nullptr) << c.json;
    // Looks for a part of the message, so the wording around it can change without breaking the
    // case.
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace fw
