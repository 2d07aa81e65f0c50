// Scene files as entries of the build list, and files read into a running scene.

#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "platform/content/SceneFile.h"

namespace fw::test {
namespace {

using Strings = std::vector<std::string>;

// Loads scene files into live scenes and checks the order in which their objects come to life. The
// fixture installs the file loader that build-list entries need and takes it out again afterwards,
// because the scene manager keeps it beyond a single test. Recorders in the files write to the
// journal, which the tests compare with the expected order of events.
class SceneLoadTest : public ContentTest {
 protected:
  SceneLoadTest() { SceneFile::InstallSceneLoader(); }
  ~SceneLoadTest() override { SceneManager::SetFileLoader(nullptr); }
};

TEST_F(SceneLoadTest, EveryObjectOfTheFileExistsBeforeTheFirstCreationRoutine) {
  struct Case {
    const char* how;
    std::function<void()> load;
    std::string scene;
  };
  // An ASSERT inside these lambdas leaves just the lambda, so the checks in the loop still run
  // after a failed load.
  const std::vector<Case> cases = {
      {"as a build-list entry",
       [] {
         SceneManager::AddFileToBuild(4, "Garage", "scenes/Garage.json");
         ASSERT_TRUE(SceneManager::LoadSceneNow("Garage"));
       },
       "Garage"},
      {"into the running scene",
       [] {
         SceneManager::LoadEmptyScene("Running");
         ASSERT_TRUE(SceneFile::ReadContent("scenes/Garage.json", SceneManager::GetActiveScene()));
       },
       "Running"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Journal().clear();
    c.load();
    Scene scene = SceneManager::GetActiveScene();
    EXPECT_EQ(scene.name(), c.scene);
    ASSERT_EQ(scene.rootCount(), 2);
    EXPECT_EQ(scene.GetRootGameObjects()[1]->name(), "Exit");
    // Creation and enabling come in pairs, object by object in file order.
    EXPECT_EQ(Journal(), (Strings{"garage:create", "garage:enable", "exit:create", "exit:enable"}));
    auto* garage = GameObject::Find("Garage")->GetComponent<Recorder>();
    EXPECT_TRUE(garage->sawIt) << "\"Exit\", later in the file, was there when \"Garage\" was made";
    EXPECT_NE(GameObject::Find("Garage/Turntable"), nullptr);
    EXPECT_EQ(GameObject::Find("Garage/Lamp"), nullptr) << "inactive in the file";
    Journal().clear();
    world_.Tick();
    // Both objects start before either gets its first update.
    EXPECT_EQ(Journal(), (Strings{"garage:start", "exit:start", "garage:update", "exit:update"}));
  }
}

TEST_F(SceneLoadTest, ABrokenSceneFileLoadsAnEmptySceneAndSaysWhy) {
  SceneManager::AddFileToBuild(2, "Broken", "scenes/Broken.json");
  SceneManager::AddFileToBuild(3, "Outside", "../../secret.json");
  // Loading reports success although the file is broken: the scene becomes active but empty, and
  // the reason is in the log.
  EXPECT_TRUE(SceneManager::LoadSceneNow(2));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Broken");
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
  EXPECT_TRUE(
      Logged("scenes/Broken.json: object \"Gate/Arm\", component \"Everything\", field "
             "\"target\": the reference \"counterweight\" does not resolve"));
  world_.Tick();
  EXPECT_TRUE(Journal().empty());

  EXPECT_TRUE(SceneManager::LoadSceneNow(3));
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
  EXPECT_TRUE(Logged("scene file path \"../../secret.json\" steps out with \"..\"; refused"));
}

}  // namespace
}  // namespace fw::test
