// Handles, deferred and delayed destroy, lookups, tags and layers.

#include <gtest/gtest.h>

#include <unordered_set>

#include "Probe.h"
#include "platform/core/LayerMask.h"
#include "platform/core/TestWorld.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace fw::test {
namespace {

// The first marker to be created claims the static handle. The handle outlives the worlds of the
// tests, but reads null once its marker is removed, so a marker in a later test can claim it
// again.
class Marker : public Behaviour {
 public:
  static Ref<Marker> I;  // a static handle, as singletons keep them
  int value = 0;
  void OnCreate() override {
    if (!I) I = this;
  }
};
Ref<Marker> Marker::I;

// Only the parent is destroyed. Its child, the child's components and the handles converted to a
// base type must all go with it, but not before the frame ends.
TEST(Ref, ReadsNullOnceTheTargetIsRemoved) {
  TestWorld world;
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child");
  child->transform()->SetParent(parent->transform());
  Ref<GameObject> parentRef = parent;
  Ref<GameObject> childRef = child;
  Ref<Marker> marker = child->AddComponent<Marker>();
  Ref<Transform> childTransform = child->transform();
  Ref<Component> asComponent = marker;
  ASSERT_TRUE(Marker::I);

  Destroy(parent);
  // Deferred: everything is still there for the rest of the frame.
  EXPECT_TRUE(parentRef && childRef && marker && childTransform);
  EXPECT_EQ(marker->value, 0);
  world.Tick();
  // The flags are taken right after the tick, one for each handle, including the static one and
  // the one that refers to the marker as a plain Component.
  for (bool alive : {static_cast<bool>(parentRef), static_cast<bool>(childRef),
                     static_cast<bool>(marker), static_cast<bool>(childTransform),
                     static_cast<bool>(asComponent), static_cast<bool>(Marker::I)}) {
    EXPECT_FALSE(alive);
  }
  EXPECT_EQ(marker.get(), nullptr);
  EXPECT_TRUE(marker == nullptr);

  // A new object in the freed slot does not revive old handles.
  Ref<GameObject> fresh = GameObject::Create("Fresh");
  EXPECT_TRUE(fresh);
  EXPECT_FALSE(parentRef);
  EXPECT_NE(fresh, parentRef);
  EXPECT_EQ(World::objectCount(), 2);  // the object and its transform
}

TEST(Ref, ComparesConvertsAndHashes) {
  TestWorld world;
  GameObject* a = GameObject::Create("A");
  Marker* m = a->AddComponent<Marker>();
  Ref<Marker> r1 = m;
  Ref<Marker> r2 = m;
  Ref<Behaviour> base = r1;
  EXPECT_EQ(r1, r2);
  EXPECT_EQ(base.get(), m);
  // A cast back to the real type gives an equal handle, while the cast to an unrelated type on the
  // next line gives null.
  EXPECT_EQ(RefCast<Marker>(base), r1);
  EXPECT_FALSE(RefCast<Transform>(Ref<Component>(m)));
  EXPECT_FALSE(Ref<GameObject>());
  std::unordered_set<Ref<Marker>> set{r1, r2};
  EXPECT_EQ(set.size(), 1u);
  Ref<Marker> other = GameObject::Create("B")->AddComponent<Marker>();
  EXPECT_NE(r1, other);
  // Only that the two differ in order is promised, not which of them comes first.
  EXPECT_TRUE(r1 < other || other < r1);
}

// At 0.1 s a frame, 0.25 s is passed in the third frame, so the target survives two. At half speed
// a frame adds 0.05 s, and the fifth reaches the delay after four survivals. The float 0.3f is
// about 0.300000012, slightly more than three times 0.1 in doubles, and that difference must not
// cost another frame.
TEST(Destroy, RemovesAtTheEndOfTheFrameOrWhenTheDelayIsReached) {
  struct Case {
    const char* name;
    float delay;
    float timeScale;
    int framesAlive;  // frames that end with the object still there
  };
  // Frames of 0.1 s real time.
  const Case cases[] = {
      {"no delay: this frame", 0.0f, 1.0f, 0},
      {"0.25 s: the frame that reaches it", 0.25f, 1.0f, 2},
      {"0.3 s is reached exactly by the third frame", 0.3f, 1.0f, 2},
      {"in slow motion the delay is game time", 0.25f, 0.5f, 4},
      {"paused: never", 0.1f, 0.0f, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    Time::SetTimeScale(c.timeScale);
    Ref<GameObject> target = GameObject::Create("Target");
    Destroy(target, c.delay);
    int alive = 0;
    // Stops when the target is gone. The limit of 20 ends the paused case, which therefore expects
    // exactly 20.
    for (int i = 0; i < 20 && target; ++i) {
      world.Tick(0.1);
      if (target) ++alive;
    }
    EXPECT_EQ(alive, c.framesAlive);
  }
}

TEST(Destroy, RemovesAComponentAloneAndOnlyOnce) {
  TestWorld world;
  Journal().clear();
  Probe* p = MakeProbe("A");
  // Fetched now, because p is no longer valid after the tick.
  GameObject* object = p->gameObject();
  Destroy(p);
  // A second request for the same probe. It falls due long after the first has removed the probe,
  // and must not write another disable or destroy.
  Destroy(p, 5.0f);
  world.Tick();
  EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
  // The transform is the one component left.
  EXPECT_EQ(object->components().size(), 1u);
  world.Run(400);  // past the second, delayed request
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A:create", "A:enable", "A:start", "A:physics",
                                                 "A:update", "A:late", "A:disable", "A:destroy"}));
}

TEST(Destroy, ImmediateRemovesAtOnceAndRefusesTransforms) {
  TestWorld world;
  Journal().clear();
  Probe* p = MakeProbe("A");
  Ref<GameObject> object = p->gameObject();
  DestroyImmediate(object->transform());  // an object cannot lose its transform
  EXPECT_TRUE(object && object->transform());
  // No tick has run, so the journal goes from enable straight to disable, with no start between
  // them.
  DestroyImmediate(object.get());
  EXPECT_FALSE(object);
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"A:create", "A:enable", "A:disable", "A:destroy"}));
}

TEST(Destroy, DisablesTheWholeTreeBeforeDestroyingIt) {
  TestWorld world;
  Probe* parent = MakeProbe("P");
  Probe* child = MakeProbe("C", parent->gameObject());
  Ref<Probe> childRef = child;
  bool childSeenInDestroy = false;
  // Runs inside the parent's destroy routine and notes whether the child can still be reached
  // there.
  parent->onDestroy = [&](Probe&) { childSeenInDestroy = static_cast<bool>(childRef); };
  // Drops the create and enable entries. The objects have not had a frame yet, so the deferred
  // destroy still lets them start and run a full one.
  Journal().clear();
  Destroy(parent->gameObject());
  world.Tick();
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"P:start", "C:start", "P:physics", "C:physics", "P:update",
                                      "C:update", "P:late", "C:late", "P:disable", "C:disable",
                                      "P:destroy", "C:destroy"}));
  EXPECT_TRUE(childSeenInDestroy);
  EXPECT_FALSE(childRef);
}

// Builds the chain Canvas/Pause/Resume and one inactive root. Searches skip inactive objects
// unless they are passed true.
TEST(GameObject, FindsObjectsByNamePathTagAndType) {
  TestWorld world;
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* pause = GameObject::Create("Pause");
  pause->transform()->SetParent(canvas->transform());
  GameObject* resume = GameObject::Create("Resume");
  resume->transform()->SetParent(pause->transform());
  resume->SetTag("Player");
  resume->AddComponent<Marker>();
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  hidden->AddComponent<Marker>();

  EXPECT_EQ(GameObject::Find("Resume"), resume);
  EXPECT_EQ(GameObject::Find("Canvas/Pause/Resume"), resume);
  // A path without a leading slash may start at any level of the tree; with one, its first name
  // must be a root.
  EXPECT_EQ(GameObject::Find("Pause/Resume"), resume);
  EXPECT_EQ(GameObject::Find("/Pause/Resume"), nullptr);  // not a root
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);         // inactive
  EXPECT_EQ(GameObject::FindWithTag("Player"), resume);
  EXPECT_EQ(canvas->tag(), "Untagged");
  EXPECT_EQ(GameObject::FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(GameObject::FindObjectsOfType<Marker>(true).size(), 2u);
  EXPECT_EQ(canvas->GetComponentInChildren<Marker>(), resume->GetComponent<Marker>());
  // The search upwards includes the object itself, so Resume finds its own transform and not that
  // of Pause.
  EXPECT_EQ(resume->GetComponentInParent<Transform>(), resume->transform());
  EXPECT_EQ(canvas->transform()->Find("Pause/Resume"), resume->transform());

  // Switching off the middle of the chain hides Resume from searches, although its own flag stays
  // on.
  pause->SetActive(false);
  EXPECT_EQ(canvas->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(canvas->GetComponentInChildren<Marker>(true), resume->GetComponent<Marker>());
  EXPECT_EQ(GameObject::Find("Resume"), nullptr);
  EXPECT_FALSE(resume->activeInHierarchy());
  EXPECT_TRUE(resume->activeSelf());
}

// A refused layer leaves the old one in place, so 4 survives both the 32 and the -1.
TEST(GameObject, LayersAreZeroToThirtyOneWithNames) {
  TestWorld world;
  GameObject* a = GameObject::Create("A");
  a->SetLayer(4);
  a->SetLayer(32);  // refused
  a->SetLayer(-1);  // refused
  EXPECT_EQ(a->layer(), 4);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Nothing here"), -1);
  LayerMask::SetLayerName(31, "Car");
  // Unknown names add no bit. Bits 0, 5 and 31 give 0x80000021, which is negative as an int; the
  // shifts are unsigned because bit 31 does not fit a signed one.
  EXPECT_EQ(LayerMask::GetMask("Default", "UI", "Car", "Unknown"),
            static_cast<int>((1u << 0) | (1u << 5) | (1u << 31)));
  EXPECT_TRUE(LayerMask::Contains(LayerMask::GetMask("Car"), 31));
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  // The name was set through a static call and not on the world, so it is put back for later
  // tests.
  LayerMask::SetLayerName(31, "");
}

}  // namespace
}  // namespace fw::test
