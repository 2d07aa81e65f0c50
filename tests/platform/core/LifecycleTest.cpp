// Order of the lifecycle routines: creation when first active, enable after it, the
// before-first-frame routine before any step or frame routine, disable on disable or
// deactivation, destroy last; creation order within a phase.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Probe.h"
#include "platform/core/Scene.h"
#include "platform/core/TestWorld.h"
#include "platform/core/Transform.h"

namespace fw::test {
namespace {

// One physics step per frame keeps the sequences short.
constexpr double kStep = 0.01;

// The script acts on a fresh world, and expected is the whole journal it must leave, including the
// "--" marks that scripts add to separate stages.
struct Case {
  const char* name;
  std::function<void(TestWorld&)> script;
  std::vector<std::string> expected;
};

// Makes an action run only the first time.
std::function<void(Probe&)> Once(std::function<void(Probe&)> action) {
  // The flag is shared because Probe::Record runs a copy of the action. A flag stored by value
  // would be set in that copy and lost, and the action would run again in the next frame.
  auto done = std::make_shared<bool>(false);
  return [done, action](Probe& p) {
    if (*done) return;
    *done = true;
    action(p);
  };
}

// Each case compares a complete journal, so an extra, missing or misplaced routine fails it.
// Within a frame the probes go phase by phase: all physics entries, then all updates, then all
// late updates.
TEST(Lifecycle, RoutinesRunInTheirOrder) {
  const std::vector<std::string> frame = {"A:physics", "A:update", "A:late"};
  const Case cases[] = {
      {"added to an active object: creation and enable at once, the rest from the next frame",
       [](TestWorld& w) {
         MakeProbe("A");
         // Creation and enable must stand before this mark, which shows that AddComponent ran them
         // itself and did not leave them to the tick.
         Note("--");
         w.Tick(kStep);
       },
       {"A:create", "A:enable", "--", "A:start", "A:physics", "A:update", "A:late"}},
      {"added to an inactive object: nothing until it is activated",
       [](TestWorld& w) {
         GameObject* a = GameObject::Create("A");
         // Must come before AddComponent: on an active object the probe would be created at once.
         a->SetActive(false);
         a->AddComponent<Probe>();
         w.Tick(kStep);
         Note("--");
         a->SetActive(true);
         Note("--");
         w.Tick(kStep);
       },
       {"--", "A:create", "A:enable", "--", "A:start", "A:physics", "A:update", "A:late"}},
      {"a disabled behaviour is created, and enabled and started only when switched on",
       [](TestWorld& w) {
         GameObject* a = GameObject::Create("A");
         a->SetActive(false);
         // Switched off while its object is inactive, before it was ever created. Activation then
         // runs creation alone, and the tick adds nothing, not even a start.
         a->AddComponent<Probe>()->SetEnabled(false);
         a->SetActive(true);
         w.Tick(kStep);
         Note("--");
         a->GetComponent<Probe>()->SetEnabled(true);
         Note("--");
         w.Tick(kStep);
       },
       {"A:create", "--", "A:enable", "--", "A:start", "A:physics", "A:update", "A:late"}},
      {"activating a parent brings up the tree, parents first",
       [](TestWorld& w) {
         GameObject* p = GameObject::Create("P");
         p->SetActive(false);
         p->AddComponent<Probe>();
         // The child is active itself but sits under an inactive parent, so adding its probe
         // writes nothing yet.
         MakeProbe("C", p);
         Note("--");
         p->SetActive(true);
         w.Tick(kStep);
       },
       {"--", "P:create", "P:enable", "C:create", "C:enable", "P:start", "C:start", "P:physics",
        "C:physics", "P:update", "C:update", "P:late", "C:late"}},
      {"an object made in a frame routine starts in the next frame",
       [](TestWorld& w) {
         // B is made during the update phase and gets its creation and enable at once, but no late
         // update in this frame, because it has not started.
         MakeProbe("A")->onUpdate = Once([](Probe&) { MakeProbe("B"); });
         w.Tick(kStep);
         Note("--");
         w.Tick(kStep);
       },
       {"A:create", "A:enable", "A:start", "A:physics", "A:update", "B:create", "B:enable",
        "A:late", "--", "B:start", "A:physics", "B:physics", "A:update", "B:update", "A:late",
        "B:late"}},
      {"an object made in a physics step starts before its first step",
       [](TestWorld& w) {
         MakeProbe("A")->onPhysics = Once([](Probe&) { MakeProbe("B"); });
         // Two physics steps in one frame. B is made in the first, starts before the second, and
         // then joins the update and late phases of the same frame.
         w.Tick(2 * kStep);
       },
       {"A:create", "A:enable", "A:start", "A:physics", "B:create", "B:enable", "B:start",
        "A:physics", "B:physics", "A:update", "B:update", "A:late", "B:late"}},
      {"deactivating disables; reactivating enables with no second creation or start",
       [](TestWorld& w) {
         Probe* a = MakeProbe("A");
         w.Tick(kStep);
         Note("--");
         // The disable is written at once and the tick that follows adds nothing, so in the
         // journal the enable comes directly after the disable.
         a->gameObject()->SetActive(false);
         w.Tick(kStep);
         a->gameObject()->SetActive(true);
         Note("--");
         w.Tick(kStep);
       },
       {"A:create", "A:enable", "A:start", "A:physics", "A:update", "A:late", "--", "A:disable",
        "A:enable", "--", "A:physics", "A:update", "A:late"}},
      {"a behaviour disabled during a phase misses the rest of the frame",
       [](TestWorld& w) {
         Probe* a = MakeProbe("A");
         Probe* b = MakeProbe("B");
         w.Tick(kStep);
         Note("--");
         Ref<Probe> rb = b;
         // B has already had its physics step when A's update disables it. Its disable is
         // journalled straight after A:update, and its own update and late update are skipped.
         a->onUpdate = Once([rb](Probe&) { rb->SetEnabled(false); });
         w.Tick(kStep);
       },
       {"A:create", "A:enable", "B:create", "B:enable", "A:start", "B:start", "A:physics",
        "B:physics", "A:update", "B:update", "A:late", "B:late", "--", "A:physics", "B:physics",
        "A:update", "B:disable", "A:late"}},
      {"enabled again, a behaviour keeps its place in creation order",
       [](TestWorld& w) {
         Probe* a = MakeProbe("A");
         MakeProbe("B");
         w.Tick(kStep);
         Note("--");
         // Switching A off and on again must not move it behind B: the last frame still lists A
         // first in each phase.
         a->SetEnabled(false);
         w.Tick(kStep);
         a->SetEnabled(true);
         Note("--");
         w.Tick(kStep);
       },
       {"A:create",  "A:enable", "B:create", "B:enable", "A:start", "B:start",   "A:physics",
        "B:physics", "A:update", "B:update", "A:late",   "B:late",  "--",        "A:disable",
        "B:physics", "B:update", "B:late",   "A:enable", "--",      "A:physics", "B:physics",
        "A:update",  "B:update", "A:late",   "B:late"}},
      {"destroy waits for the end of the frame, after the after-frame routines",
       [](TestWorld& w) {
         Probe* a = MakeProbe("A");
         MakeProbe("B");
         w.Tick(kStep);
         // Needs no Once, since A is gone when the frame ends and its update cannot run again. A
         // still gets its late update, and its disable and destroy come after B:late.
         a->onUpdate = [](Probe& p) { Destroy(p.gameObject()); };
         Note("--");
         w.Tick(kStep);
         Note("--");
         w.Tick(kStep);
       },
       {"A:create",  "A:enable",  "B:create", "B:enable", "A:start", "B:start",   "A:physics",
        "B:physics", "A:update",  "B:update", "A:late",   "B:late",  "--",        "A:physics",
        "B:physics", "A:update",  "B:update", "A:late",   "B:late",  "A:disable", "A:destroy",
        "--",        "B:physics", "B:update", "B:late"}},
      {"a scene goes live as a batch: creations and enables in tree order, then the starts",
       [](TestWorld& w) {
         // The labels are set after AddComponent returns and yet appear in the create entries.
         // That works because creation waits until the builder is done. The probe on C is added
         // first but comes after P1 and P2, because the tree decides the order.
         SceneManager::AddToBuild(1, "Batch", [] {
           // Made child first and parent's components last: the order of the tree counts.
           GameObject* parent = GameObject::Create("P");
           GameObject* child = GameObject::Create("C");
           child->transform()->SetParent(parent->transform());
           child->AddComponent<Probe>();
           parent->AddComponent<Probe>()->label = "P1";
           parent->AddComponent<Probe>()->label = "P2";
           MakeProbe("Q");
           return true;
         });
         SceneManager::LoadSceneNow(1);
         Note("--");
         w.Tick(kStep);
       },
       {"P1:create",  "P1:enable", "P2:create", "P2:enable", "C:create",  "C:enable", "Q:create",
        "Q:enable",   "--",        "P1:start",  "P2:start",  "C:start",   "Q:start",  "P1:physics",
        "P2:physics", "C:physics", "Q:physics", "P1:update", "P2:update", "C:update", "Q:update",
        "P1:late",    "P2:late",   "C:late",    "Q:late"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      TestWorld world;
      // The journal is one static list, so entries left by an earlier case or test must go before
      // the script runs.
      Journal().clear();
      c.script(world);
      // Compared while the world still exists, because its teardown would add disable and destroy
      // entries.
      EXPECT_EQ(Journal(), c.expected);
    }
  }
}

TEST(Lifecycle, TeardownDisablesAndDestroysWhatIsLeft) {
  {
    // The inner block ends the world's life before the journal is read, since the teardown is what
    // is tested.
    TestWorld world;
    MakeProbe("A");
    GameObject* inactive = GameObject::Create("Never");
    inactive->SetActive(false);
    inactive->AddComponent<Probe>();
    // Drops A's create and enable, so that only teardown entries remain.
    Journal().clear();
  }
  // The inactive object's probe was never created, so it is not destroyed either.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A:disable", "A:destroy"}));
}

// Types for the compile-time detection of overridden routines.
class NoRoutines : public Behaviour {};
class OnlyUpdate : public Behaviour {
 public:
  void Update() override {}
};
// Overrides only LateUpdate itself. The Update it inherits from OnlyUpdate must be found as well,
// so its mask has both bits.
class DerivedFromUpdate : public OnlyUpdate {
 public:
  void LateUpdate() override {}
};
class StartAndTrigger : public Behaviour {
 public:
  void OnStart() override {}
  void OnTriggerEnter(Collider&) override {}
};
class PlainComponent : public Component {};

// The result is a bit mask with one bit per overridden routine. It is zero for a behaviour that
// overrides none and for a component that is no behaviour.
TEST(Lifecycle, FindsTheOverriddenRoutinesAtCompileTime) {
  EXPECT_EQ(BehaviourCallbacksOf<NoRoutines>(), 0u);
  EXPECT_EQ(BehaviourCallbacksOf<OnlyUpdate>(), uint32_t{kCallbackUpdate});
  EXPECT_EQ(BehaviourCallbacksOf<DerivedFromUpdate>(),
            uint32_t{kCallbackUpdate | kCallbackLateUpdate});
  EXPECT_EQ(BehaviourCallbacksOf<StartAndTrigger>(),
            uint32_t{kCallbackStart | kCallbackTriggerEnter});
  EXPECT_EQ(BehaviourCallbacksOf<PlainComponent>(), 0u);
  TestWorld world;
  auto* b = GameObject::Create("x")->AddComponent<DerivedFromUpdate>();
  // The instance made by AddComponent carries the same mask as the one computed from its type.
  EXPECT_EQ(b->callbacks(), uint32_t{kCallbackUpdate | kCallbackLateUpdate});
}

}  // namespace
}  // namespace fw::test
