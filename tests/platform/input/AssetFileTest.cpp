/*
 * Parses action assets from JSON text and checks both the data they give and the errors they
 * raise. One good document is the base: the damaged cases each spoil a single spot of it or
 * replace it outright, then look for the file name, the entry and the reason in the message.
 * Lookups are tested on an asset built from the same text.
 */
#include "platform/input/InputAssetData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "InputTestKit.h"

namespace fw {
namespace {

using testkit::ActionText;
using testkit::AssetJson;
using testkit::Composite;
using testkit::Plain;

const std::string kGood = AssetJson({
    {"fire", "Button", {Plain("<Keyboard>/space", "Press")}},
    {"steer",
     "Value",
     {Composite("1DAxis", {{"negative", "<Keyboard>/a"}, {"positive", "<Keyboard>/d"}})}},
});

// Changes only the first match, which is why a spoiled flag such as isComposite lands in
// bindings[0]. If the text is not found the test fails, so a case cannot quietly parse the
// undamaged document.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(InputAssetFile, ReadsMapsActionsAndBindingsInOrder) {
  InputAssetLoad load = ParseInputAsset(kGood, "good.json");
  ASSERT_TRUE(load.data) << load.error;
  const InputActionMapData& map = load.data->maps.at(0);
  ASSERT_EQ(map.actions.size(), 2u);
  EXPECT_EQ(map.actions[1].name, "steer");
  // The order is fire's key, the composite itself, its negative part, then its positive part: 1 +
  // 1 + 2 = 4. A part points back through compositeIndex to entry 1, and slot numbers the parts
  // from 0.
  ASSERT_EQ(map.bindings.size(), 4u) << "composite parts are entries of their own";
  EXPECT_TRUE(map.bindings[1].binding.isComposite);
  EXPECT_EQ(map.bindings[3].slot, 1) << "positive part";
  EXPECT_EQ(map.bindings[3].compositeIndex, 1);
  EXPECT_EQ(map.bindings[3].action, 1);
}

TEST(InputAssetFile, DamagedFilesNameTheFileAndTheEntry) {
  struct Case {
    std::string text;
    const char* entry;
    const char* reason;
  };
  // Some rows show rules beyond spelling. "FIRE" clashes with "fire", so names are compared
  // without regard to case, and a binding may not reuse an action's id, so ids are unique across
  // both lists.
  const Case cases[] = {
      {kGood.substr(0, kGood.size() / 2), "", "not valid JSON"},
      {"[1,2]", "the document", "not an object"},
      {"{\"maps\": 3}", "the document", "\"maps\" is not a list"},
      {"{}", "the document", "missing \"maps\""},
      {Replace(kGood, "<Keyboard>/space", "<Keyboard>/spacebar"), "maps[0] \"map\": bindings[0]",
       "unknown control 'spacebar'"},
      {Replace(kGood, "\"Button\"", "\"Toggle\""), "actions[0] \"fire\"", "unknown action type"},
      {Replace(kGood, "\"Press\"", "\"DoubleTap\""), "bindings[0]", "unknown interaction"},
      {Replace(kGood, "\"Press\"", "\"Hold(duration=x)\""), "bindings[0]", "is not a number"},
      {Replace(kGood, "\"name\":\"positive\"", "\"name\":\"up\""), "bindings[3]",
       "\"up\" is not a part of \"1DAxis\""},
      {Replace(kGood, "\"action\":\"fire\"", "\"action\":\"jump\""), "bindings[0]",
       "no action \"jump\""},
      {Replace(kGood, "\"id\":\"b5\"", "\"id\":\"a1\""), "bindings[2]", "used twice"},
      {Replace(kGood, "\"path\":\"1DAxis\"", "\"path\":\"3DAxis\""), "bindings[1]",
       "not a known composite"},
      {Replace(kGood, "\"isPartOfComposite\":false", "\"isPartOfComposite\":true"), "bindings[0]",
       "no composite before it"},
      {Replace(kGood, "\"name\":\"steer\"", "\"name\":\"FIRE\""), "actions[1]", "a second action"},
      {Replace(kGood, "\"isComposite\":false", "\"isComposite\":\"no\""), "bindings[0]",
       "not true or false"},
      {Replace(kGood, "\"interactions\":\"Press\"",
               "\"interactions\":\"Press\",\"processors\":\"invert\""),
       "bindings[0]", "processors are not supported"},
  };
  for (const Case& c : cases) {
    InputAssetLoad load = ParseInputAsset(c.text, "content/input/broken.json");
    EXPECT_FALSE(load.data) << c.reason;
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with the file name.
    EXPECT_EQ(load.error.rfind("content/input/broken.json: ", 0), 0u) << load.error;
    EXPECT_NE(load.error.find(c.entry), std::string::npos) << load.error;
    EXPECT_NE(load.error.find(c.reason), std::string::npos) << load.error;
  }
}

TEST(InputAssetFile, MissingFilesSaySo) {
  InputAssetLoad load = LoadInputAssetFile("/nonexistent/carInputs.json");
  EXPECT_FALSE(load.data);
  EXPECT_EQ(load.error, "/nonexistent/carInputs.json: cannot open the file");
}

TEST(InputAssetFile, LookupsFailWithAClearErrorWhenAsked) {
  std::string error;
  // Declared before the asset that is built on it, so it is destroyed after the asset.
  InputSystem input;
  auto asset = InputActionAsset::FromJson(kGood, "good.json", &error, input);
  ASSERT_TRUE(asset) << error;
  EXPECT_EQ(asset->FindAction("map/steer"), asset->FindAction("steer"));
  EXPECT_EQ(asset->FindAction("a1"), asset->FindAction("fire")) << "by id";
  EXPECT_EQ(asset->FindAction("jump"), nullptr);
  // EXPECT_THROW checks only the type, so the exception is caught by hand to compare its text. The
  // second argument, true, turns a failed lookup from a null result into this error.
  try {
    asset->FindAction("map/jump", true);
    ADD_FAILURE() << "expected an error";
  } catch (const InputLookupError& e) {
    EXPECT_STREQ(e.what(), "no action 'jump' in map 'map' of 'test'");
  }
  EXPECT_THROW(asset->FindActionMap("other", true), InputLookupError);
}

}  // namespace
}  // namespace fw
