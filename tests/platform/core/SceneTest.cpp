// Scene loads: at the end of the frame, replacing everything but the survivors.

#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/core/Scene.h"
#include "platform/core/TestWorld.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace fw::test {
namespace {

class Singleton : public Behaviour {
 public:
  static Ref<Singleton> I;
  void OnCreate() override {
    if (!I) I = this;
  }
};
Ref<Singleton> Singleton::I;

// Two small scenes: "Main" with a probe M and a singleton, level 1 with a probe L.
void AddScenes() {
  SceneManager::AddToBuild(51, "Main", [] {
    MakeProbe("M");
    GameObject::Create("Manager")->AddComponent<Singleton>();
    return true;
  });
  SceneManager::AddToBuild(1, "Level", [] {
    MakeProbe("L");
    return true;
  });
}

TEST(Scene, LoadHappensAtTheEndOfTheFrameThatAskedForIt) {
  TestWorld world;
  AddScenes();
  ASSERT_TRUE(SceneManager::LoadSceneNow("Main"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 51);
  world.Tick(0.01);
  Ref<Singleton> oldManager = Singleton::I;
  ASSERT_TRUE(oldManager);

  Journal().clear();
  GameObject::Find("M")->GetComponent<Probe>()->onUpdate = [](Probe&) {
    EXPECT_TRUE(SceneManager::LoadScene(1));
  };
  world.Tick(0.01);
  // The old scene finishes its frame; the new one is created at the end of it and runs from
  // the next frame.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"M:physics", "M:update", "M:late", "M:disable",
                                                 "M:destroy", "L:create", "L:enable"}));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
  EXPECT_FALSE(oldManager);
  EXPECT_FALSE(Singleton::I);
  EXPECT_EQ(GameObject::Find("M"), nullptr);
  Journal().clear();
  world.Tick(0.01);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"L:start", "L:physics", "L:update", "L:late"}));
}

TEST(Scene, SurvivorsOutliveLoadsAndReloadsMakeFreshObjects) {
  TestWorld world;
  AddScenes();
  SceneManager::LoadSceneNow(1);
  GameObject* keeper = GameObject::Create("Keeper");
  GameObject* keeperChild = GameObject::Create("KeeperChild");
  keeperChild->transform()->SetParent(keeper->transform());
  keeper->SurviveSceneLoads();
  keeperChild->SurviveSceneLoads();  // not a root: refused, but it survives with its parent
  Ref<GameObject> keeperRef = keeper;
  Ref<GameObject> childRef = keeperChild;
  Ref<GameObject> levelObject = GameObject::Find("L");
  ASSERT_TRUE(levelObject);

  EXPECT_TRUE(SceneManager::ReloadActiveScene());
  world.Tick();
  EXPECT_FALSE(levelObject);
  EXPECT_NE(GameObject::Find("L"), nullptr);  // a fresh one
  SceneManager::LoadScene("Main");
  world.Tick();
  EXPECT_TRUE(keeperRef && childRef);
  EXPECT_EQ(GameObject::Find("Keeper/KeeperChild"), keeperChild);
  EXPECT_EQ(keeper->scene(), SceneManager::survivorsScene());
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 2);
}

TEST(Scene, UnknownScenesAreRefusedAndChangeNothing) {
  TestWorld world;
  AddScenes();
  SceneManager::LoadSceneNow(1);
  EXPECT_FALSE(SceneManager::LoadScene(7));
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_FALSE(SceneManager::loadPending());
  world.Tick();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 52);
  EXPECT_EQ(SceneManager::NameOfBuildIndex(51), "Main");
}

TEST(Scene, AFailedBuildIsLoggedAndLeavesWhatWasMade) {
  TestWorld world;
  SceneManager::AddToBuild(2, "Broken", [] {
    GameObject::Create("Half");
    return false;
  });
  SceneManager::AddFileToBuild(3, "FromFile", "scenes/missing.json");
  EXPECT_TRUE(SceneManager::LoadSceneNow(2));
  EXPECT_NE(GameObject::Find("Half"), nullptr);
  EXPECT_TRUE(SceneManager::LoadSceneNow(3));  // no file loader installed here
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "FromFile");
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

TEST(Scene, TemplateObjectsNeverRunUntilMovedIntoALiveScene) {
  TestWorld world;
  Scene templates = SceneManager::CreateTemplateScene("Templates");
  GameObject* root = GameObject::Create("Car", templates);
  root->AddComponent<Probe>();
  GameObject* wheel = GameObject::Create("Wheel", templates);
  wheel->transform()->SetParent(root->transform());
  wheel->AddComponent<Probe>();
  Journal().clear();
  world.Run(3);
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(root->activeInHierarchy());
  EXPECT_EQ(GameObject::Find("Car"), nullptr);
  // Lookups inside a template still treat it as the object it will become.
  EXPECT_NE(root->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_TRUE(wheel->activeInTree());
  root->SetActive(false);
  EXPECT_FALSE(wheel->activeInTree()) << "a switched-off parent switches the tree off";
  root->SetActive(true);

  SceneManager::MoveGameObjectToScene(root, SceneManager::GetActiveScene());
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"Car:create", "Car:enable", "Wheel:create", "Wheel:enable"}));
  EXPECT_EQ(wheel->scene(), SceneManager::GetActiveScene());
  EXPECT_EQ(templates.rootCount(), 0);
  SceneManager::UnloadTemplateScene(templates);
  EXPECT_FALSE(templates.isLoaded());
}

// A routine may remove another root at once while its scene starts or goes; the scene
// manager then leaves the removed root alone instead of touching what is gone.
TEST(Scene, ARootRemovedAtOnceByAnotherRootsRoutineIsLeftAlone) {
  TestWorld world;
  SceneManager::AddToBuild(1, "Level", [] {
    Probe* first = MakeProbe("First");
    Ref<GameObject> second = MakeProbe("Second")->gameObject();
    Ref<GameObject> third = MakeProbe("Third")->gameObject();
    first->onCreate = [second](Probe&) { DestroyImmediate(second.get()); };
    first->onDestroy = [third](Probe&) { DestroyImmediate(third.get()); };
    return true;
  });
  Journal().clear();
  ASSERT_TRUE(SceneManager::LoadSceneNow(1));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"First:create", "First:enable", "Third:create",
                                                 "Third:enable"}));
  EXPECT_EQ(GameObject::Find("Second"), nullptr);

  Journal().clear();
  SceneManager::LoadEmptyScene("Empty");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"First:disable", "First:destroy", "Third:disable",
                                                 "Third:destroy"}));
}

// A builder that empties the scene it is building would pull the scene out from under the
// load; the request is refused and the load finishes.
TEST(Scene, AnEmptySceneCannotReplaceTheSceneBeingBuilt) {
  TestWorld world;
  SceneManager::AddToBuild(1, "Level", [] {
    MakeProbe("Early");
    SceneManager::LoadEmptyScene("Elsewhere");
    MakeProbe("Late");
    return true;
  });
  ASSERT_TRUE(SceneManager::LoadSceneNow(1));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 2);
  ASSERT_NE(GameObject::Find("Late"), nullptr);
  EXPECT_TRUE(GameObject::Find("Late")->activeInHierarchy());
}

TEST(Scene, LoadedListenersHearTheNewScene) {
  TestWorld world;
  AddScenes();
  std::vector<std::string> heard;
  int handle = SceneManager::AddSceneLoadedListener([&](Scene s) { heard.push_back(s.name()); });
  SceneManager::LoadSceneNow(1);
  SceneManager::LoadScene(51);
  world.Tick();
  SceneManager::RemoveSceneLoadedListener(handle);
  SceneManager::LoadSceneNow(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"Level", "Main"}));
}

}  // namespace
}  // namespace fw::test
