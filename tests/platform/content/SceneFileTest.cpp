// Scene files: every field kind survives a write and a read, the text has a fixed form, and
// hand-written files read as they say.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "ContentFixture.h"
#include "platform/content/Instantiate.h"
#include "platform/content/SceneFile.h"

namespace fw::test {
namespace {

// Checks that scene files keep what they are given: objects and fields are written to text, read
// into a template scene and compared with the originals. A rig with all field kinds set serves the
// main round trip, and smaller scenes pin down the exact text, odd names and rotations. References
// cannot be compared by pointer between an original and its copy, so helpers turn them into paths.
// The last tests go the other way, reading hand-written text and checking the values that result.
GameObject* Child(GameObject* parent, const std::string& name) {
  GameObject* go = GameObject::Create(name, parent->scene());
  go->transform()->SetParent(parent->transform(), false);
  return go;
}

// Climbs to the root by recursion and puts the names together on the way back, giving for example
// "Rig/Body/FL rb".
std::string PathOf(const GameObject* go) {
  const Transform* parent = go->transform()->parent();
  return parent ? PathOf(parent->gameObject()) + "/" + go->name() : go->name();
}

// An object by its path, a component by its object's path and its place on the object.
std::string Describe(const Object* o) {
  if (!o) return "null";
  if (auto* go = dynamic_cast<const GameObject*>(o)) return PathOf(go);
  // Anything that is not an object is taken to be a component; the cast is not checked, so another
  // kind of Object would crash here.
  auto* c = dynamic_cast<const Component*>(o);
  // The transform counts as a component at place 0. On Body the two markers follow it, so the
  // second one is "Rig/Body#2".
  const auto list = c->gameObject()->components();
  return PathOf(c->gameObject()) + "#" +
         std::to_string(std::find(list.begin(), list.end(), c) - list.begin());
}

// Lists references in field order, including those inside lists and structs. An empty one gives
// "null" and so keeps its place. Since the result holds paths and no pointers, a copy gives the
// same list as its original.
std::vector<std::string> ReferencesOf(const TypeInfo& type, Component* c) {
  std::vector<std::string> out;
  ForEachReference(type, type.InstanceOf(c), [&](const ValueType& ref, void* address) {
    out.push_back(Describe(Object::Find(ref.getRef(address))));
  });
  return out;
}

// Two roots: "Rig" with every kind of field set away from its default, and "Road".
struct Rig {
  // These members are initialised in the order they are declared, and each child needs its parent
  // to exist, so they must not be reordered.
  Scene scene = SceneManager::CreateTemplateScene("Rig");
  GameObject* rig = GameObject::Create("Rig", scene);
  GameObject* body = Child(rig, "Body");
  GameObject* fl = Child(body, "FL rb");
  GameObject* road = GameObject::Create("Road", scene);
  Everything* e = rig->AddComponent<Everything>();

  Rig() {
    rig->SetTag("Player");
    rig->SetLayer(8);
    fl->SetActive(false);
    rig->transform()->SetLocalPosition({0.1f, -2.5f, 1e-7f});
    rig->transform()->SetLocalEulerAngles({0, 90, 0});
    fl->transform()->SetLocalRotation(Quaternion::Euler(10.3f, 20.7f, 30.1f));
    fl->transform()->SetLocalScale({2, 2, 2});
    // The panel transform takes the place of Body's plain one. The pivot reference below is set
    // after this, so it points at the panel.
    body->AddComponent<PanelTransform>()->size = {40, 20};
    body->AddComponent<Marker>()->value = 1;
    // With two markers on one object, a reference to the second must record which one it means,
    // not just the object and the type.
    auto* second = body->AddComponent<Marker>();
    second->value = 2;
    second->SetEnabled(false);

    e->flag = true;
    e->count = -42;
    e->speed = 0.1f;
    // One third has no finite decimal form, and a double needs up to 17 digits to come back
    // exactly. Passing it through a float would lose part of it.
    e->distance = 1.0 / 3.0;
    e->label = "Ünï \"quoted\"\n\ttabbed";
    e->surface = Surface::Lava;
    // Bit 31 is the sign bit of an int, so the mask covers the top end of its range.
    e->mask = LayerMask((1 << 8) | (1 << 31));
    e->v2 = {1.5f, -2};
    e->v3 = {1, 2, 3};
    e->v4 = {-1, 0.25f, 1e20f, 4};
    e->turn = Quaternion::Euler(0, 0, 90);
    e->tint = {0.2f, 0.4f, 0.6f, 0.8f};
    e->area = {1, 2, 3, 4};
    // JSON has no number for infinity, so the middle key's tangent tests the special form used for
    // it.
    e->curve = Curve{
        {0, 0, 0, 0}, {0.5f, 1, std::numeric_limits<float>::infinity(), -2}, {1, 0.25f, 0, 0}};
    e->target = fl;
    e->marker = second;
    e->pivot = body->transform();
    e->ratios = {0.25f, 3e10f, -0.0f};
    // The list points at another root, at the object that holds the component, and at nothing. The
    // null must keep its place.
    e->targets = {road, rig, nullptr};
    e->spring = Spring{1, 2, road};
    e->springs = {Spring{}, Spring{5, 6, fl}};
    e->plate = {"ABC"};
    // This field is not saved. It gets a value here so that the zero found after reading proves
    // that it was left out.
    e->cloneOnly = 3;
    e->fileOnly = 4;
  }

  // This order becomes the order of the objects in the file and of the roots in the result.
  std::vector<GameObject*> roots() const { return {rig, road}; }
};

class SceneFileTest : public ContentTest {};

TEST_F(SceneFileTest, EveryFieldKindSurvivesWritingAndReading) {
  Rig r;
  const TypeInfo& type = *TypeRegistry::Of(*r.e);
  // The fixture really holds every kind, each away from its default.
  std::set<FieldKind> kinds;
  for (const FieldInfo& f : type.fields()) {
    kinds.insert(f.type->kind);
    // For a list field the kind of its elements counts too.
    if (f.type->kind == FieldKind::List) kinds.insert(f.type->element->kind);
    // The component stays enabled, which is the default, so that one field is exempt.
    if (f.saved() && f.name != "enabled") {
      EXPECT_FALSE(type.IsDefault(f, r.e)) << f.name;
    }
  }
  // Relies on Custom being the last kind and on the kinds being numbered from 0 without gaps. A
  // kind added before it makes this fail until Everything has a field of that kind.
  EXPECT_EQ(kinds.size(), static_cast<size_t>(FieldKind::Custom) + 1);

  const std::string text = SceneFile::WriteText(r.roots());
  Scene copy = SceneManager::CreateTemplateScene("Copy");
  SceneFileResult result = SceneFile::ReadText(text, "rig.json", copy);
  ASSERT_TRUE(result.ok) << result.error;
  ASSERT_EQ(result.roots.size(), 2u);
  GameObject* rig = result.roots[0];
  auto* e = rig->GetComponent<Everything>();
  ASSERT_NE(e, nullptr);
  for (const FieldInfo& f : type.fields()) {
    // References lead to different objects in the copy, so fields that hold them are compared by
    // path below.
    if (!f.saved() || f.hasReferences()) continue;
    EXPECT_TRUE(f.Equals(r.e, e)) << f.name;
  }
  // The first check compares copy and original; the second spells out the list, so two equally
  // wrong results cannot pass. In order it holds target, marker and pivot, the three targets, the
  // anchor of the single spring, then the anchors of the two springs in the list.
  EXPECT_EQ(ReferencesOf(type, e), ReferencesOf(type, r.e));
  EXPECT_EQ(ReferencesOf(type, e),
            (std::vector<std::string>{"Rig/Body/FL rb", "Rig/Body#2", "Rig/Body#0", "Road", "Rig",
                                      "null", "Road", "null", "Rig/Body/FL rb"}));
  EXPECT_TRUE(std::isinf(e->curve.keys()[1].inTangent));
  // Negative zero compares equal to zero, so only the sign bit shows whether it survived.
  EXPECT_TRUE(std::signbit(e->ratios[2]));
  EXPECT_EQ(e->cloneOnly, 0) << "a field that is not saved stays at its default";

  // The objects themselves.
  EXPECT_EQ(rig->tag(), "Player");
  EXPECT_EQ(rig->layer(), 8);
  EXPECT_EQ(rig->transform()->localPosition(), r.rig->transform()->localPosition());
  EXPECT_EQ(rig->transform()->localRotation(), r.rig->transform()->localRotation());
  GameObject* body = rig->transform()->GetChild(0)->gameObject();
  auto* panel = dynamic_cast<PanelTransform*>(body->transform());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->size, Vector2(40, 20));
  auto markers = body->GetComponents<Marker>();
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(markers[1]->value, 2);
  EXPECT_FALSE(markers[1]->enabled());
  GameObject* fl = body->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(fl->name(), "FL rb");
  EXPECT_FALSE(fl->activeSelf());
  EXPECT_EQ(fl->transform()->localRotation(), r.fl->transform()->localRotation());
  EXPECT_EQ(fl->transform()->localScale(), Vector3(2, 2, 2));

  // Writing what was read gives the same text.
  EXPECT_EQ(SceneFile::WriteText(result.roots), text);
}

TEST_F(SceneFileTest, TheTextHasAFixedFormWithOnlyWhatDiffersFromTheDefaults) {
  Scene scene = SceneManager::CreateTemplateScene("Ramp");
  GameObject* ramp = GameObject::Create("Ramp", scene);
  GameObject* lip = Child(ramp, "Lip");
  // A component whose fields all have their defaults is written with its type alone.
  Child(ramp, "Plain")->AddComponent<Marker>();
  ramp->transform()->SetLocalPosition({0, 0.1f, 0});
  ramp->transform()->SetLocalEulerAngles({0, 90, 0});
  lip->SetLayer(3);
  lip->SetActive(false);
  auto* e = ramp->AddComponent<Everything>();
  // The float nearest to 0.1 is about 0.100000001490116. The file must still say 0.1, the short
  // form that reads back as the same float.
  e->speed = 0.1f;
  e->target = lip;
  // The first key has zero tangents and is written as two numbers; the second needs all four.
  e->curve = Curve{{0, 0}, {1, 2, 0.5f, 0.5f}};
  e->distance = 0.1;

  GameObject* roots[] = {ramp};
  // The match is exact, down to the line breaks and the final newline. Lip has an id because the
  // target field refers to it; Plain has none because nothing does. Transform parts left at their
  // defaults are missing, and the quarter turn appears as degrees.
  EXPECT_EQ(SceneFile::WriteText(roots), R"({
  "format": 1,
  "objects": [
    {
      "name": "Ramp",
      "transform": {"position": [0, 0.1, 0], "rotation": [0, 90, 0]},
      "components": [
        {
          "type": "Everything",
          "fields": {
            "speed": 0.1,
            "distance": 0.1,
            "curve": [[0, 0], [1, 2, 0.5, 0.5]],
            "target": "Ramp/Lip"
          }
        }
      ],
      "children": [
        {"name": "Lip", "id": "Ramp/Lip", "layer": 3, "active": false},
        {"name": "Plain", "components": [{"type": "Marker"}]}
      ]
    }
  ]
}
)");
}

// Bytes of a name that are not UTF-8 are written as U+FFFD, in ids too: objects whose names
// differ only in such bytes still need ids of their own, or the file would not read back.
TEST_F(SceneFileTest, NamesThatAreNotUtf8StillGetIdsOfTheirOwn) {
  // The bytes FF and FE never occur in UTF-8, so both names become the same text. Ids made from
  // the names alone would clash, and a file with a repeated id is refused.
  Scene scene = SceneManager::CreateTemplateScene("Bytes");
  GameObject* a = GameObject::Create("Post\xff", scene);
  GameObject* b = GameObject::Create("Post\xfe", scene);
  auto* sign = GameObject::Create("Sign", scene)->AddComponent<Everything>();
  sign->targets = {a, b};
  GameObject* roots[] = {a, b, sign->gameObject()};
  // The copy goes into the scene that still holds the originals, so the checks use the returned
  // roots and do not search by name.
  SceneFileResult read = SceneFile::ReadText(SceneFile::WriteText(roots), "bytes.json", scene);
  ASSERT_TRUE(read.ok) << read.error;
  ASSERT_EQ(read.roots.size(), 3u);
  EXPECT_EQ(read.roots[0]->name(), "Post\uFFFD");
  const auto& targets = read.roots[2]->GetComponent<Everything>()->targets;
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(targets[0].get(), read.roots[0]);
  EXPECT_EQ(targets[1].get(), read.roots[1]);
}

TEST_F(SceneFileTest, RotationsComeBackExactlyFromFilesAndClones) {
  const std::vector<Quaternion> rotations = {
      Quaternion::Euler(10.3f, 20.7f, 30.1f),
      Quaternion(0, 90, 40, 20),  // not of unit length: stored normalised
      Quaternion::AngleAxis(33.3f, {1, 2, 3}),
      Quaternion::Euler(0, 180, 0),
  };
  for (const Quaternion& q : rotations) {
    SCOPED_TRACE(testing::Message() << q.x << " " << q.y << " " << q.z << " " << q.w);
    Scene scene = SceneManager::CreateTemplateScene("Turns");
    GameObject* go = GameObject::Create("Turned", scene);
    go->transform()->SetLocalRotation(q);
    // The setter normalises: (0, 90, 40, 20) has a length of about 100.5. The comparison must
    // therefore use the stored value, not the one passed in.
    const Quaternion stored = go->transform()->localRotation();
    GameObject* roots[] = {go};
    const std::string text = SceneFile::WriteText(roots);
    SceneFileResult read = SceneFile::ReadText(text, "turns.json", scene);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.roots[0]->transform()->localRotation(), stored);
    EXPECT_EQ(SceneFile::WriteText(read.roots), text);
    EXPECT_EQ(Instantiate(go, nullptr)->transform()->localRotation(), stored);
    // Comes last in the pass, because the original and the copy both live in this scene.
    SceneManager::UnloadTemplateScene(scene);
  }
}

TEST_F(SceneFileTest, AHandWrittenFileReadsAsItSays) {
  Scene scene = SceneManager::CreateTemplateScene("Garage");
  // The expected values below mirror scenes/Garage.json in the content folder; the two must be
  // changed together.
  SceneFileResult result = SceneFile::ReadContent("scenes/Garage.json", scene);
  ASSERT_TRUE(result.ok) << result.error;
  ASSERT_EQ(result.roots.size(), 2u);
  GameObject* garage = result.roots[0];
  GameObject* exit = result.roots[1];
  Transform* table = garage->transform()->Find("Turntable");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->localPosition(), Vector3(0, 0.5f, 0));
  // The angle is compared with a small tolerance, since converting degrees to a quaternion rounds.
  EXPECT_LT(Quaternion::Angle(table->localRotation(), Quaternion::Euler(0, 90, 0)), 1e-4f);
  GameObject* lamp = garage->transform()->Find("Lamp")->gameObject();
  EXPECT_EQ(lamp->layer(), 5);
  EXPECT_FALSE(lamp->activeSelf());
  EXPECT_EQ(dynamic_cast<PanelTransform*>(lamp->transform())->size, Vector2(40, 20));

  EXPECT_EQ(exit->tag(), "Finish");
  auto* e = exit->GetComponent<Everything>();
  // Exit is the second root and its references lead into the first, so ids must resolve across the
  // whole file.
  EXPECT_EQ(e->target.get(), table->gameObject());
  EXPECT_EQ(e->marker.get(), table->gameObject()->GetComponent<Marker>());
  EXPECT_EQ(e->pivot.get(), table);
  EXPECT_EQ(e->curve.keys().size(), 2u);
  EXPECT_EQ(e->curve.Evaluate(0.5f), 0.0f) << "an infinite tangent makes a step";
  EXPECT_EQ(e->tint, Color(1, 128 / 255.0f, 0, 1));
  // A quarter turn about z is (0, 0, sin 45°, cos 45°), and both are about 0.7071068.
  EXPECT_EQ(e->turn, Quaternion(0, 0, 0.7071068f, 0.7071068f));
  ASSERT_EQ(e->springs.size(), 1u);
  EXPECT_EQ(e->springs[0].stiffness, 5.0f);
  EXPECT_EQ(e->springs[0].damper, 1500.0f) << "a struct's missing fields keep their defaults";
  EXPECT_EQ(e->springs[0].anchor.get(), table->gameObject());
  EXPECT_EQ(exit->GetComponents<Recorder>().at(0)->label, "exit");
}

TEST_F(SceneFileTest, ValuesMayBeWrittenInTheirOtherForms) {
  struct Case {
    const char* fields;
    std::function<void(const Everything&)> check;
  };
  // Three numbers for a turn are degrees, and a colour of three numbers gets alpha 1. In
  // "#33669980" the pairs are 51, 102, 153 and 128 out of 255, giving 0.2, 0.4, 0.6 and about
  // 0.502. A reference that names just an object takes its first fitting component, here the
  // marker with value 1. The index counts from 0, so 1 means the second marker, with value 2.
  const std::vector<Case> cases = {
      {R"("turn": [0, 0, 90])",
       [](const Everything& e) {
         EXPECT_LT(Quaternion::Angle(e.turn, Quaternion::Euler(0, 0, 90)), 1e-4f);
       }},
      {R"("tint": [1, 0.5, 0])",
       [](const Everything& e) { EXPECT_EQ(e.tint, Color(1, 0.5f, 0, 1)); }},
      {R"("tint": "#33669980")",
       [](const Everything& e) { EXPECT_EQ(e.tint, Color(0.2f, 0.4f, 0.6f, 128 / 255.0f)); }},
      {R"("marker": {"object": "body"})",
       [](const Everything& e) { EXPECT_EQ(e.marker->value, 1); }},
      {R"("marker": {"object": "body", "component": "Marker", "index": 1})",
       [](const Everything& e) { EXPECT_EQ(e.marker->value, 2); }},
      {R"("marker": "second")", [](const Everything& e) { EXPECT_EQ(e.marker->value, 2); }},
      {R"("target": {"object": "body"})",
       [](const Everything& e) { EXPECT_EQ(e.target->name(), "Body"); }},
      {R"("speed": 3, "distance": "-Infinity")",
       [](const Everything& e) {
         EXPECT_EQ(e.speed, 3.0f);
         EXPECT_EQ(e.distance, -std::numeric_limits<double>::infinity());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    // The markers hold 1 and 2 so that a check can tell which one a reference reached. The case's
    // fields go into the Everything on the same object, which makes these references to its own
    // object.
    const std::string text = std::string(R"({"objects": [{"name": "Body", "id": "body",
        "components": [{"type": "Marker", "fields": {"value": 1}},
                       {"type": "Marker", "id": "second", "fields": {"value": 2}},
                       {"type": "Everything", "fields": {)") +
                             c.fields + "}}]}]}";
    Scene scene = SceneManager::CreateTemplateScene("Forms");
    SceneFileResult result = SceneFile::ReadText(text, "forms.json", scene);
    ASSERT_TRUE(result.ok) << result.error;
    c.check(*result.roots.at(0)->GetComponent<Everything>());
    SceneManager::UnloadTemplateScene(scene);
  }
}

}  // namespace
}  // namespace fw::test
