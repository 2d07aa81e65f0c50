// Instantiate: the clone's tree, its references, its lifecycle and where it goes.

#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "platform/content/Instantiate.h"

namespace fw::test {
namespace {

using Strings = std::vector<std::string>;

// The scene is passed on so that a template's parts are made in the template scene and not in the
// running one.
GameObject* Child(GameObject* parent, const std::string& name, Scene scene) {
  GameObject* go = GameObject::Create(name, scene);
  go->transform()->SetParent(parent->transform(), false);
  return go;
}

// The label is set only after AddComponent returns, so anything a live object logs while the
// component is being added carries an empty label. Template objects run no routines and are not
// affected.
Recorder* Record(GameObject* go, const std::string& label) {
  auto* r = go->AddComponent<Recorder>();
  r->label = label;
  return r;
}

// A car-like template: "Car" with "Body" (a marker) and two wheels, "FL rb" and "FR rb".
struct CarTemplate {
  // Members are initialised in the order they are declared, and each line uses earlier ones: the
  // scene comes first and parents come before children. It also makes "FL rb" child 0 of the body
  // and "FR rb" child 1.
  Scene scene = SceneManager::CreateTemplateScene("Templates");
  GameObject* car = GameObject::Create("Car", scene);
  GameObject* body = Child(car, "Body", scene);
  GameObject* fl = Child(body, "FL rb", scene);
  GameObject* fr = Child(body, "FR rb", scene);
  Everything* brain = car->AddComponent<Everything>();
  Marker* bodyMarker = body->AddComponent<Marker>();
};

class InstantiateTest : public ContentTest {};

TEST_F(InstantiateTest, InnerReferencesLeadIntoTheCloneAndOuterOnesStay) {
  CarTemplate t;
  GameObject* road = GameObject::Create("Road");  // in the running scene, outside the template
  t.brain->target = t.fl;
  t.brain->marker = t.bodyMarker;
  t.brain->pivot = t.fr->transform();
  // One list with all three kinds of reference: a part inside the tree, an object outside it and
  // the root itself. In the clone they must become its own wheel, the same road and the clone.
  t.brain->targets = {t.fr, road, t.car};
  t.brain->spring.anchor = road;
  t.brain->springs = {Spring{1, 2, t.fl}, Spring{3, 4, road}};

  GameObject* clone = Instantiate(t.car);
  ASSERT_NE(clone, nullptr);
  ASSERT_NE(clone, t.car);
  auto* brain = clone->GetComponent<Everything>();
  GameObject* fl = clone->transform()->Find("Body/FL rb")->gameObject();
  GameObject* fr = clone->transform()->Find("Body/FR rb")->gameObject();
  EXPECT_EQ(brain->target.get(), fl);
  EXPECT_EQ(brain->marker.get(),
            clone->transform()->Find("Body")->gameObject()->GetComponent<Marker>());
  EXPECT_EQ(brain->pivot.get(), fr->transform());
  EXPECT_EQ(brain->targets, (std::vector<Ref<GameObject>>{fr, road, clone}));
  EXPECT_EQ(brain->spring.anchor.get(), road);
  EXPECT_EQ(brain->springs[0].anchor.get(), fl);
  EXPECT_EQ(brain->springs[1].anchor.get(), road);
  EXPECT_EQ(brain->springs[1].damper, 4.0f);
  // The template is left as it was.
  EXPECT_EQ(t.brain->target.get(), t.fl);
  // The list element is checked too, since redirecting the clone's references must not write into
  // the template's own list.
  EXPECT_EQ(t.brain->targets[2].get(), t.car);
}

TEST_F(InstantiateTest, TheCloneKeepsNamesTagsLayersFlagsAndValues) {
  CarTemplate t;
  t.car->SetTag("Player");
  t.fl->SetLayer(9);
  t.fr->SetActive(false);
  t.brain->speed = 4.5f;
  t.brain->label = "buggy";
  t.brain->curve = Curve{{0, 1}, {2, 3}};
  t.brain->cloneOnly = 7;
  t.brain->fileOnly = 8;  // not a cloned field: the clone starts at the default
  t.brain->SetEnabled(false);
  t.bodyMarker->value = 3;
  t.fl->transform()->SetLocalPosition({1, -0.5f, 1.25f});
  t.fl->transform()->SetLocalEulerAngles({0, 90, 0});

  GameObject* clone = Instantiate(t.car);
  EXPECT_EQ(clone->name(), "Car");
  EXPECT_EQ(clone->tag(), "Player");
  Transform* body = clone->transform()->GetChild(0);
  ASSERT_EQ(body->childCount(), 2);
  GameObject* fl = body->GetChild(0)->gameObject();
  GameObject* fr = body->GetChild(1)->gameObject();
  EXPECT_EQ(fl->name(), "FL rb");
  EXPECT_EQ(fr->name(), "FR rb");
  EXPECT_EQ(fl->layer(), 9);
  EXPECT_FALSE(fr->activeSelf());
  EXPECT_FALSE(fr->activeInHierarchy());
  EXPECT_EQ(fl->transform()->localPosition(), Vector3(1, -0.5f, 1.25f));
  EXPECT_EQ(fl->transform()->localRotation(), t.fl->transform()->localRotation());

  auto* brain = clone->GetComponent<Everything>();
  EXPECT_EQ(brain->speed, 4.5f);
  EXPECT_EQ(brain->label, "buggy");
  EXPECT_EQ(brain->curve, t.brain->curve);
  EXPECT_EQ(brain->cloneOnly, 7);
  EXPECT_EQ(brain->fileOnly, 0);
  EXPECT_FALSE(brain->enabled());
  EXPECT_FALSE(brain->isActiveAndEnabled());
  EXPECT_EQ(body->gameObject()->GetComponent<Marker>()->value, 3);
  // The clone is found under its own name: no suffix.
  EXPECT_EQ(GameObject::Find("Car"), clone);
  // The template has the very same path, so finding the clone's wheel also shows that Find passes
  // over template scenes.
  EXPECT_EQ(GameObject::Find("Car/Body/FL rb"), fl);
}

TEST_F(InstantiateTest, CreationAndEnableRunInsideTheCallInTreeOrderThenTheStarts) {
  CarTemplate t;
  Record(t.car, "car");
  Record(t.car, "car2");
  Record(t.body, "body");
  Record(t.fl, "fl");
  Record(t.fr, "fr");
  // Two whole frames with recorders present only in the template, which must leave no entry at
  // all.
  world_.Run(2);
  EXPECT_TRUE(Journal().empty()) << "a template never runs";

  // Each component is created and enabled before the next one is touched, and a parent's
  // components come before its children's. No start runs inside the call.
  Instantiate(t.car);
  EXPECT_EQ(Journal(),
            (Strings{"car:create", "car:enable", "car2:create", "car2:enable", "body:create",
                     "body:enable", "fl:create", "fl:enable", "fr:create", "fr:enable"}));
  Journal().clear();
  // All waiting starts run before the first update of the frame, so no recorder updates while
  // another has yet to start.
  world_.Tick();
  EXPECT_EQ(Journal(),
            (Strings{"car:start", "car2:start", "body:start", "fl:start", "fr:start", "car:update",
                     "car2:update", "body:update", "fl:update", "fr:update"}));
}

// Spawns a clone of its template from its frame routine, once.
class Spawner : public Behaviour {
 public:
  Ref<GameObject> original;
  void Update() override {
    Journal().push_back("spawner:update");
    if (original) Instantiate(original);
    // Dropping the reference is what makes it happen once: otherwise every frame would add another
    // clone.
    original = nullptr;
  }
};

// The clone is made in the middle of the first frame's updates, so that frame holds only its
// creation and enabling, with no start and no update. In the second frame its start comes ahead of
// every update, and its own update follows that of the spawner, which was there first.
TEST_F(InstantiateTest, ACloneMadeDuringAFrameStartsBeforeItsFirstFrameRoutine) {
  CarTemplate t;
  Record(t.car, "car");
  GameObject::Create("Spawner")->AddComponent<Spawner>()->original = t.car;
  world_.Tick();
  EXPECT_EQ(Journal(), (Strings{"spawner:update", "car:create", "car:enable"}));
  Journal().clear();
  world_.Tick();
  EXPECT_EQ(Journal(), (Strings{"car:start", "spawner:update", "car:update"}));
}

TEST_F(InstantiateTest, AnInactiveOriginalGivesAnInactiveCloneThatHasNotStarted) {
  CarTemplate t;
  Record(t.car, "car");
  t.car->SetActive(false);
  GameObject* clone = Instantiate(t.car);
  EXPECT_FALSE(clone->activeSelf());
  // Even the creation routine waits while the clone is inactive. Switching it on runs creation and
  // enabling within that call and leaves the start for a later frame.
  EXPECT_TRUE(Journal().empty());
  clone->SetActive(true);
  EXPECT_EQ(Journal(), (Strings{"car:create", "car:enable"}));
}

TEST_F(InstantiateTest, PlacesTheCloneByParentAndPose) {
  CarTemplate t;
  t.fl->transform()->SetLocalPosition({1, 0, 2});
  t.body->transform()->SetLocalPosition({0, 1, 0});
  GameObject* holder = GameObject::Create("Holder");
  holder->transform()->SetPosition({10, 0, 0});
  holder->transform()->SetLocalEulerAngles({0, 90, 0});
  // The body's (0, 1, 0) plus the wheel's (1, 0, 2), as the car stands unturned at the origin.
  const Vector3 flWorld = t.fl->transform()->position();  // (1, 1, 2)

  struct Case {
    const char* what;
    // Held as a function so that each clone is made inside the loop, under its own trace, after
    // all expected positions have been worked out.
    std::function<GameObject*()> make;
    Transform* parent;
    Vector3 world;
  };
  const Quaternion turn = Quaternion::Euler(0, 0, 30);
  const std::vector<Case> cases = {
      {"no parent: the original's world pose", [&] { return Instantiate(t.fl); }, nullptr, flWorld},
      {"under a parent, local pose kept", [&] { return Instantiate(t.fl, holder->transform()); },
       holder->transform(), holder->transform()->TransformPoint({1, 0, 2})},
      {"under a parent, world pose kept",
       [&] { return Instantiate(t.fl, holder->transform(), true); }, holder->transform(), flWorld},
      {"at a pose", [&] { return Instantiate(t.fl, Vector3(5, 6, 7), turn); }, nullptr, {5, 6, 7}},
      {"at a pose under a parent",
       [&] { return Instantiate(t.fl, Vector3(5, 6, 7), turn, holder->transform()); },
       holder->transform(),
       {5, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* clone = c.make();
    EXPECT_EQ(clone->transform()->parent(), c.parent);
    EXPECT_LT(Vector3::Distance(clone->transform()->position(), c.world), 1e-4f);
    // The original lives in the template scene, yet with no parent or a live one the clone belongs
    // to the active scene.
    EXPECT_EQ(clone->scene(), SceneManager::GetActiveScene());
    EXPECT_TRUE(clone->activeInHierarchy());
  }
  // Three of the five cases put a clone under the holder, so child 2 is the last one, made at a
  // pose under a parent. The holder is turned 90 degrees about Y, so matching the turn shows that
  // the rotation given is a world one.
  EXPECT_LT(
      Quaternion::Angle(GameObject::Find("Holder")->transform()->GetChild(2)->rotation(), turn),
      1e-3f);
}

TEST_F(InstantiateTest, AComponentOriginalGivesTheClonesMatchingComponent) {
  CarTemplate t;
  // The body now has two markers, the template's own with value 0 and this one with value 2.
  // Returning the first marker found would therefore fail the checks below.
  auto* second = t.body->AddComponent<Marker>();
  second->value = 2;
  Marker* clone = Instantiate(second);
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, second);
  EXPECT_EQ(clone->value, 2);
  EXPECT_EQ(clone->gameObject()->name(), "Body");
  // The whole object is cloned, and the result is the component at the same place in the list as
  // the original.
  EXPECT_EQ(clone->gameObject()->GetComponents<Marker>().at(1), clone);
  EXPECT_EQ(Instantiate(Ref<Marker>(second))->value, 2);
}

TEST_F(InstantiateTest, ADerivedTransformIsClonedWithItsFields) {
  CarTemplate t;
  // The panel serves as the body's transform. The clone must get the derived type in the same
  // role, with both wheels still attached as children.
  auto* panel = t.body->AddComponent<PanelTransform>();
  panel->size = {40, 20};
  GameObject* clone = Instantiate(t.car);
  auto* clonePanel = dynamic_cast<PanelTransform*>(clone->transform()->GetChild(0));
  ASSERT_NE(clonePanel, nullptr);
  EXPECT_EQ(clonePanel->size, Vector2(40, 20));
  EXPECT_EQ(clonePanel->childCount(), 2);
}

TEST_F(InstantiateTest, ALiveObjectClonesAsATemplateDoes) {
  GameObject* a = GameObject::Create("Crate");
  GameObject* lid = GameObject::Create("Lid");
  lid->transform()->SetParent(a->transform());
  auto* e = a->AddComponent<Everything>();
  e->target = lid;
  Record(a, "crate");
  // Clears whatever the live original logged when its recorder was added, so that only the clone's
  // entries are compared.
  Journal().clear();
  GameObject* b = Instantiate(a);
  EXPECT_EQ(b->GetComponent<Everything>()->target.get(), b->transform()->GetChild(0)->gameObject());
  EXPECT_EQ(e->target.get(), lid);
  EXPECT_EQ(Journal(), (Strings{"crate:create", "crate:enable"}));
}

// The parent decides the scene here: the clone joins the template scene, stays inactive in the
// hierarchy and runs none of its routines.
TEST_F(InstantiateTest, UnderATemplateParentTheCloneBecomesTemplateToo) {
  CarTemplate t;
  Record(t.fl, "wheel");
  GameObject* spare = Instantiate(t.fl, t.car->transform());
  EXPECT_EQ(spare->scene(), t.scene);
  EXPECT_FALSE(spare->activeInHierarchy());
  EXPECT_TRUE(Journal().empty());
}

TEST_F(InstantiateTest, AMissingOriginalGivesNullAndALogLine) {
  // The cast gives the null pointer a type, so that the game object overload is the one called.
  EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
  EXPECT_EQ(Instantiate(Ref<Marker>()), nullptr);
  // The fixture collects error lines only, so the message must be logged at that level.
  EXPECT_TRUE(Logged("Instantiate: the original is missing"));
}

}  // namespace
}  // namespace fw::test
