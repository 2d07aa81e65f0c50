// Broken scene files: one message naming the file and the entry, and nothing left behind.

#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "platform/content/SceneFile.h"
#include "platform/core/World.h"

namespace fw::test {
namespace {

// Feeds deliberately broken scene files to the reader and checks that each is refused with an
// exact complaint and no side effects. Small helpers build the JSON: most texts put a good root
// first and the fault after it, so a reader that kept what it had already built would be caught.
// The table test checks the result, the error log, the scene and the global object count after
// each read, then ticks the world once to see that no component callback ran. The other tests pin
// the full message with its line and column, and the refusals that concern the path or the target
// scene.
class SceneFileErrorTest : public ContentTest {};

// A file with a good first root (with a recorder that must never run) and `rest` after it.
std::string After(const std::string& rest) {
  // The text supplies the comma before `rest` and closes the list after it, so `rest` must be one
  // or more complete JSON objects, not empty. The ids "good" and "goodMarker" are there for the
  // cases to use: as references that do resolve, or as ids already taken.
  return R"({"objects": [{"name": "Good", "id": "good", "components": [{"type": "Recorder"},
      {"type": "Marker", "id": "goodMarker"}]}, )" +
         rest + "]}";
}

// Wraps the inside of a "fields" object, braces left out, in an "Everything" component on the
// object "Car". Passing "speed": 3 gives "fields": {"speed": 3}, and faults in it are reported
// under object "Car", component "Everything".
std::string Fields(const std::string& fields) {
  return After(R"({"name": "Car", "components": [{"type": "Everything", "fields": {)" + fields +
               "}}]}");
}

// Builds a chain of `depth` objects below an outer one, so Nested(80) is 81 objects deep, well
// past the limit of 64 named in the expected message.
std::string Nested(int depth) {
  std::string text = R"({"name": "Deep")";
  // Each pass leaves one object and one list open. The text stays unbalanced until the next loop
  // closes the same number, and the last brace closes the outer object. A mismatch would make the
  // file fail as invalid JSON before the depth could matter.
  for (int i = 0; i < depth; ++i)
    text += R"(, "children": [{"name": "Deep")";
  for (int i = 0; i < depth; ++i)
    text += "}]";
  return After(text + "}");
}

struct Case {
  // Shown as the trace of a failing check, so it is what tells the cases apart in the test output.
  const char* what;
  std::string text;
  std::string message;  // part of the message that follows "bad.json: "
};

TEST_F(SceneFileErrorTest, ABrokenFileNamesTheEntryAndCreatesNothing) {
  // Expected texts are matched as substrings, so they can leave out the start of the entry or the
  // position at the end. Two index styles appear: a list element is part of the quoted field path,
  // as in "springs[1].stiffness", while a position inside a single value follows the quotes, as in
  // "v3"[1] or "curve"[0][0]. Indexes count from 0: in [[0, 1], [2]] the short key is "curve"[1].
  const std::vector<Case> cases = {
      {"not JSON", R"({"objects": [)", "not valid JSON: "},
      {"not an object", "[1, 2]", "expected an object, found a list of 2"},
      {"unknown top key", R"({"objects": [], "scene": 1})", "unknown key \"scene\""},
      {"wrong format", R"({"format": 2, "objects": []})", "format: expected 1, found the number 2"},
      {"unknown object key", After(R"({"name": "Car", "chidren": []})"),
       "object \"Car\": unknown key \"chidren\""},
      {"unknown component type",
       After(
           R"({"name": "Car", "children": [{"name": "FL rb", "components": [{"type": "Wheel"}]}]})"),
       "object \"Car/FL rb\", component \"Wheel\": unknown component type \"Wheel\""},
      {"unknown field", Fields(R"("sped": 3)"),
       "object \"Car\", component \"Everything\": unknown field \"sped\""},
      {"a field that is not saved", Fields(R"("cloneOnly": 3)"), "unknown field \"cloneOnly\""},
      {"wrong JSON type", Fields(R"("speed": "fast")"),
       "field \"speed\": expected a number, \"Infinity\" or \"-Infinity\", found the string "
       "\"fast\""},
      {"a fraction for a whole number", Fields(R"("count": 2.5)"),
       "field \"count\": expected a whole number, found the number 2.5"},
      {"int out of range", Fields(R"("count": 3000000000)"),
       "field \"count\": 3000000000 is out of range"},
      {"enum out of range", Fields(R"("surface": 300)"), "field \"surface\": 300 is out of range"},
      {"float out of range", Fields(R"("speed": 1e300)"),
       "field \"speed\": expected a number in float range"},
      {"vector of the wrong size", Fields(R"("v3": [1, 2])"),
       "field \"v3\": expected [x, y, z], found a list of 2"},
      {"unknown custom value", Fields(R"("plate": "abc")"),
       "field \"plate\": the string \"abc\" is not a value this field knows"},
      {"bad colour", Fields(R"("tint": "#12")"), "field \"tint\": expected a colour"},
      {"layer out of range", After(R"({"name": "Car", "layer": 32})"),
       "object \"Car\": layer: expected a whole number from 0 to 31, found the number 32"},
      {"curve key of the wrong size", Fields(R"("curve": [[0, 1], [2]])"),
       "field \"curve\"[1]: expected a key [time, value] or [time, value, inTangent, outTangent]"},
      {"curve keys out of order", Fields(R"("curve": [[0, 1], [0, 2]])"),
       "field \"curve\"[1]: the keys' times must increase"},
      {"curve time not finite", Fields(R"("curve": [["Infinity", 1]])"),
       "field \"curve\"[0][0]: expected a number in float range, found the string \"Infinity\""},
      {"error inside a nested struct", Fields(R"("springs": [{}, {"stiffness": true}])"),
       "field \"springs[1].stiffness\": expected a number, \"Infinity\" or \"-Infinity\", found "
       "true"},
      {"unknown field inside a struct", Fields(R"("spring": {"stifness": 1})"),
       "field \"spring\": unknown field \"stifness\""},
      {"unresolved reference", Fields(R"("target": "counterweight")"),
       "field \"target\": the reference \"counterweight\" does not resolve"},
      {"unresolved reference in a list", Fields(R"("targets": ["good", "nobody"])"),
       "field \"targets[1]\": the reference \"nobody\" does not resolve"},
      {"object field naming a component", Fields(R"("target": "goodMarker")"),
       "field \"target\": the reference names a component; this field holds an object"},
      {"component field naming an object without one", After(R"({"name": "Car", "id": "car",
                 "components": [{"type": "Everything", "fields": {"marker": "car"}}]})"),
       "field \"marker\": the object \"car\" has no component this field can hold"},
      {"component reference by a missing index",
       Fields(R"("marker": {"object": "good", "component": "Marker", "index": 1})"),
       "the object \"good\" has no component \"Marker\" number 1"},
      {"duplicate id", After(R"({"name": "Car", "id": "good"})"),
       "object \"Car\": the id \"good\" is used twice"},
      {"a transform among the components",
       After(R"({"name": "Car", "components": [{"type": "PanelTransform"}]})"),
       "a transform type goes in \"transform\", not in \"components\""},
      {"not a transform type", After(R"({"name": "Car", "transform": {"type": "Marker"}})"),
       "object \"Car\", component \"transform\": \"Marker\" is not a transform type"},
      {"transform field by its code name",
       After(R"({"name": "Car", "transform": {"localPosition": [0, 0, 0]}})"),
       "component \"transform\": unknown field \"localPosition\""},
      {"nested too deep", Nested(80), "objects are nested deeper than 64"},
      {"a key given twice", After(R"({"name": "Car", "id": "car", "id": "auto"})"),
       "the key \"id\" is given twice"},
      {"format as text", R"({"format": "1", "objects": []})",
       "format: expected 1, found the string \"1\""},
      {"unknown component key",
       After(R"({"name": "Car", "components": [{"type": "Marker", "feilds": {}}]})"),
       "object \"Car\", component \"Marker\": unknown key \"feilds\""},
      {"fields that are not an object",
       After(R"({"name": "Car", "components": [{"type": "Marker", "fields": [1]}]})"),
       "component \"Marker\": fields: expected an object of fields, found a list of 1"},
      {"a component id used twice",
       After(R"({"name": "Car", "components": [{"type": "Marker", "id": "goodMarker"}]})"),
       "object \"Car\", component \"Marker\": the id \"goodMarker\" is used twice"},
      {"unknown key in a reference",
       Fields(R"("marker": {"object": "good", "componnet": "Marker"})"),
       "field \"marker\": unknown key \"componnet\""},
      {"an index without a component", Fields(R"("marker": {"object": "good", "index": 1})"),
       "field \"marker\": index: an \"index\" needs a \"component\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken afresh for each case, so objects left by one case do not fail the count of the next.
    // The root count below is absolute instead: it relies on the active scene starting empty, and
    // a root left behind would fail the later cases too.
    const int objectsBefore = World::objectCount();
    const size_t errorsBefore = errors().size();
    Scene scene = SceneManager::GetActiveScene();
    SceneFileResult result = SceneFile::ReadText(c.text, "bad.json", scene);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.roots.empty());
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test.
    EXPECT_EQ(result.error.rfind("bad.json: ", 0), 0u) << result.error;
    EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
    // Must stop the test rather than carry on, because the next line calls back(), which is
    // undefined on an empty list. The cases after a failure here are therefore not run.
    ASSERT_EQ(errors().size(), errorsBefore + 1) << "one message";
    EXPECT_EQ(errors().back(), result.error);
    EXPECT_EQ(scene.rootCount(), 0);
    // Counts objects across the world, so it also catches one that was created but never became a
    // root of this scene.
    EXPECT_EQ(World::objectCount(), objectsBefore);
  }
  // Gives callbacks that wait for a frame their chance to run. Without the tick, an empty journal
  // would only show that nothing ran during the reads themselves.
  world_.Tick();
  EXPECT_TRUE(Journal().empty()) << "nothing of a broken file ever ran";
}

// The whole message, as every content file gives it: file, entry, problem, line and column.
TEST_F(SceneFileErrorTest, TheMessagePointsAtTheLineAndColumnOfTheFault) {
  // The line breaks and leading spaces are part of the raw string, so reindenting this text
  // changes the positions expected below.
  const std::string idTwice = R"({"format": 1,
 "objects": [{"name": "Car", "id": "car",
   "children": [{"name": "Body", "id": "car"}]}]})";
  Scene scene = SceneManager::GetActiveScene();
  // Lines and columns count from 1. Column 40 of the third line is the opening quote of the second
  // "car", so the position marks the repeated value, not its key or the first use.
  EXPECT_EQ(SceneFile::ReadText(idTwice, "bad.json", scene).error,
            "bad.json: object \"Car/Body\": the id \"car\" is used twice (line 3, column 40)");
  const std::string badValue = R"({"format": 1,
 "objects": [{"name": "Car", "id": "car",
   "components": [{"type": "Everything",
     "fields": {"v3": [1, "2", 3]}}]}]})";
  EXPECT_EQ(SceneFile::ReadText(badValue, "bad.json", scene).error,
            "bad.json: object \"Car\", component \"Everything\", field \"v3\"[1]: expected a "
            "number in float range, found the string \"2\" (line 4, column 27)");
}

// The refusals come from different stages: a content path with no file, a path that cannot be
// read, a path that climbs out with "..", and a scene that cannot receive objects.
TEST_F(SceneFileErrorTest, AFileThatIsMissingOrOutsideTheContentFolderIsRefused) {
  Scene scene = SceneManager::GetActiveScene();
  EXPECT_EQ(SceneFile::ReadContent("scenes/Nowhere.json", scene).error,
            "scenes/Nowhere.json: no such file");
  // A device where a file should be is refused at once, not read without end.
  EXPECT_EQ(SceneFile::ReadFile("/dev/zero", scene).error.rfind("/dev/zero: cannot be read", 0),
            0u);
  EXPECT_FALSE(SceneFile::ReadContent("../CMakeLists.txt", scene).ok);
  EXPECT_TRUE(Logged("scene file path \"../CMakeLists.txt\" steps out with \"..\"; refused"));
  // A default-constructed Scene refers to no loaded scene, so the complaint is about the target
  // and not about the text.
  EXPECT_FALSE(SceneFile::ReadText("{}", "gone.json", Scene()).ok);
  EXPECT_TRUE(Logged("gone.json: the scene to read into is not loaded"));
}

}  // namespace
}  // namespace fw::test
