/*
 * Checks how the JSON text of an input asset becomes maps, actions and bindings, and how each kind
 * of damage is reported. Most of the tests start from kGood: it is parsed as it stands, spoilt one
 * fragment at a time through Replace, and built into an InputActionAsset for the lookups. The
 * parser hands back either data or an error text, so the damage cases check that no data came out
 * and then search the message. The loader tests add the failures that come before parsing: a
 * missing file and one that is too large.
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

// The kit adds the ids and the exact JSON spelling, and the tests lean on both: "a1" is the id of
// fire, "b5" that of bindings[2]. The bindings come out as 0 for space, 1 for the composite
// itself, 2 for its negative part and 3 for its positive part.
const std::string kGood = AssetJson({
    {"fire", "Button", {Plain("<Keyboard>/space", "Press")}},
    {"steer",
     "Value",
     {Composite("1DAxis", {{"negative", "<Keyboard>/a"}, {"positive", "<Keyboard>/d"}})}},
});

// Changes the first match only, which is why a fragment found in several bindings damages
// bindings[0]. A fragment that is not there fails the test and leaves the text alone, since
// replacing at npos would throw.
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
  ASSERT_EQ(map.bindings.size(), 4u) << "composite parts are entries of their own";
  EXPECT_TRUE(map.bindings[1].binding.isComposite);
  EXPECT_EQ(map.bindings[3].slot, 1) << "positive part";
  EXPECT_EQ(map.bindings[3].compositeIndex, 1);
  // Parts carry the action of their composite: index 1 is steer.
  EXPECT_EQ(map.bindings[3].action, 1);
}

TEST(InputAssetFile, DamagedFilesNameTheFileAndTheEntry) {
  struct Case {
    std::string text;
    const char* entry;
    const char* reason;
  };
  // Renaming steer to FIRE has to clash with fire, so action names are compared without regard to
  // case.
  const Case cases[] = {
      {kGood.substr(0, kGood.size() / 2), "", "not valid JSON"},
      {"[1,2]", "", "broken.json: expected an object, found a list of 2"},
      {"{\"maps\": 3}", "", "broken.json: maps: expected a list, found the number 3"},
      {"{}", "", "broken.json: missing \"maps\""},
      {Replace(kGood, "<Keyboard>/space", "<Keyboard>/spacebar"), "maps[0] \"map\": bindings[0]",
       "unknown control 'spacebar'"},
      {Replace(kGood, "\"Button\"", "\"Toggle\""), "actions[0] \"fire\"",
       "type: expected one of \"Value\", \"Button\", \"PassThrough\", found the string \"Toggle\""},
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
       "isComposite: expected true or false, found the string \"no\""},
      {Replace(kGood, "\"interactions\":\"Press\"",
               "\"interactions\":\"Press\",\"processors\":\"invert\""),
       "bindings[0]", "processors are not supported"},
      // A misspelt key would otherwise do nothing.
      {Replace(kGood, "\"groups\"", "\"group\""), "maps[0] \"map\": bindings[0]",
       "unknown key \"group\""},
      {Replace(kGood, "\"initialStateCheck\"", "\"initialStateChek\""), "actions[0] \"fire\"",
       "unknown key \"initialStateChek\""},
      {Replace(kGood, "\"controlSchemes\"", "\"controlSchemas\""), "",
       "broken.json: unknown key \"controlSchemas\""},
  };
  for (const Case& c : cases) {
    InputAssetLoad load = ParseInputAsset(c.text, "content/input/broken.json");
    EXPECT_FALSE(load.data) << c.reason;
    // rfind with position 0 can match only at the start, so this asks that the message begin with
    // the full path as it was given.
    EXPECT_EQ(load.error.rfind("content/input/broken.json: ", 0), 0u) << load.error;
    // An empty entry is found in any message, so the cases about the top level rest on the reason
    // alone.
    EXPECT_NE(load.error.find(c.entry), std::string::npos) << load.error;
    EXPECT_NE(load.error.find(c.reason), std::string::npos) << load.error;
  }
}

TEST(InputAssetFile, MessagesPointAtTheLineAndColumn) {
  const InputAssetLoad load = ParseInputAsset(
      "{\"name\": \"t\",\n"
      " \"maps\": [{\"name\": \"Car\", \"actions\": [],\n"
      "           \"bindings\": [], \"colour\": 1}]}",
      "t.json");
  // Both numbers count from 1. On the third line the key "colour" starts at column 28 and its
  // value 1 stands at column 38, so the position is that of the value.
  EXPECT_EQ(load.error, "t.json: maps[0] \"Car\": unknown key \"colour\" (line 3, column 38)");
}

TEST(InputAssetFile, FilesThatCannotBeReadSaySo) {
  InputAssetLoad load = LoadInputAssetFile("/nonexistent/carInputs.json");
  EXPECT_FALSE(load.data);
  EXPECT_EQ(load.error, "/nonexistent/carInputs.json: no such file");
  // An asset is tens of KB: a file of megabytes is damage, refused before it is read.
  const std::string big = testing::TempDir() + "big_asset.json";
  // One byte past the limit of 1048576. The unnamed stream closes at the end of the statement, so
  // the file has its full size before it is loaded.
  std::ofstream(big) << std::string((1u << 20) + 1, ' ');
  load = LoadInputAssetFile(big);
  EXPECT_FALSE(load.data);
  EXPECT_NE(load.error.find("larger than 1048576 bytes"), std::string::npos) << load.error;
  std::remove(big.c_str());
}

TEST(InputAssetFile, LookupsFailWithAClearErrorWhenAsked) {
  std::string error;
  // Declared before the asset, so it is destroyed after it.
  InputSystem input;
  auto asset = InputActionAsset::FromJson(kGood, "good.json", &error, input);
  ASSERT_TRUE(asset) << error;
  // An action is found by "map/action", by its bare name or by its id, and each way gives the same
  // object.
  EXPECT_EQ(asset->FindAction("map/steer"), asset->FindAction("steer"));
  EXPECT_EQ(asset->FindAction("a1"), asset->FindAction("fire")) << "by id";
  EXPECT_EQ(asset->FindAction("jump"), nullptr);
  // Caught by hand because the wording matters too; ADD_FAILURE covers the case where nothing is
  // thrown.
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
