// The type registry: fields of every kind, their defaults and flags, type-erased access,
// references in lists and nested structs, creation by name and named operations.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Reflection.h"
#include "platform/core/TestWorld.h"
#include "platform/core/Transform.h"

namespace fw {
namespace {

// Stored in one byte, so that access through the kind's int functions is tested on something
// narrower than an int.
enum class Drive : uint8_t { Front, Rear, All };

// A plain struct, not a component, with its own Reflect. Its reference makes a list of gears count
// as holding references.
struct Gear {
  float ratio = 1.0f;
  Ref<GameObject> shaft;
  static void Reflect(TypeBuilder<Gear>& t) {
    t.Field("ratio", &Gear::ratio);
    t.Field("shaft", &Gear::shaft);
  }
};

// Has at least one field for each kind the tests check. The members from calls to lastString are
// not reflected; they record what the named operations received.
class Gearbox : public Behaviour {
 public:
  bool automatic = true;
  int gearCount = 5;
  float speed = 12.5f;
  double odometer = 0.0;
  std::string label = "box";
  Drive drive = Drive::Rear;
  LayerMask ground = 1 << 4;
  Vector2 v2{1, 2};
  Vector3 v3{1, 2, 3};
  Vector4 v4{1, 2, 3, 4};
  Quaternion turn = Quaternion::identity();
  Color tint = Color::white();
  Rect area{0, 0, 10, 20};
  Curve torque{{0, 1}, {1, 2}};
  Ref<GameObject> FL;
  Ref<Transform> axle;
  // Two elements by default, so a change inside one of them can be told from the default list.
  std::vector<Gear> gears{Gear{}, Gear{}};
  std::vector<Ref<Component>> parts;
  std::vector<float> ratios;
  int runtimeOnly = 0;

  int calls = 0;
  int lastInt = 0;
  float lastFloat = 0;
  bool lastBool = false;
  std::string lastString;
  void Shift() { ++calls; }
  void ShiftTo(int gear) { lastInt = gear; }
  void SetSpeed(float s) { lastFloat = s; }
  void SetAutomatic(bool a) { lastBool = a; }
  void Announce(const std::string& text) { lastString = text; }

  // The order of these calls is the order in which the type lists its fields and in which
  // references are visited, so the expected tables below depend on it.
  static void Reflect(TypeBuilder<Gearbox>& t) {
    t.Field("automatic", &Gearbox::automatic)
        .Field("gearCount", &Gearbox::gearCount)
        .Field("speed", &Gearbox::speed)
        .Field("odometer", &Gearbox::odometer)
        .Field("label", &Gearbox::label)
        .Field("drive", &Gearbox::drive)
        .Field("ground", &Gearbox::ground)
        .Field("v2", &Gearbox::v2)
        .Field("v3", &Gearbox::v3)
        .Field("v4", &Gearbox::v4)
        .Field("turn", &Gearbox::turn)
        .Field("tint", &Gearbox::tint)
        .Field("area", &Gearbox::area)
        .Field("torque", &Gearbox::torque)
        .Field("FL", &Gearbox::FL)
        .Field("axle", &Gearbox::axle)
        .Field("gears", &Gearbox::gears)
        .Field("parts", &Gearbox::parts)
        .Field("ratios", &Gearbox::ratios)
        .Field("runtimeOnly", &Gearbox::runtimeOnly, FieldFlag::Cloned);
    t.Operation("Shift", &Gearbox::Shift)
        .Operation("ShiftTo", &Gearbox::ShiftTo)
        .Operation("SetSpeed", &Gearbox::SetSpeed)
        .Operation("SetAutomatic", &Gearbox::SetAutomatic)
        .Operation("Announce", &Gearbox::Announce);
  }
};

// A derived type that lists its base's fields as its own.
class SportGearbox : public Gearbox {
 public:
  float launch = 2.0f;
  // Inherit brings in the base's fields and operations, so this type can be used by name without
  // listing them again.
  static void Reflect(TypeBuilder<SportGearbox>& t) {
    t.Inherit<Gearbox>();
    t.Field("launch", &SportGearbox::launch);
  }
};

TEST(Reflection, ListsFieldsWithKindsFlagsAndDefaults) {
  const TypeInfo& type = RegisterType<Gearbox>();
  // Registering again returns the same description, so pointers to it can be compared for
  // identity.
  EXPECT_EQ(&RegisterType<Gearbox>(), &type);  // once
  EXPECT_EQ(type.name(), "Gearbox");
  EXPECT_EQ(TypeRegistry::Find("Gearbox"), &type);
  EXPECT_TRUE(TypeRegistry::HasField("Gearbox", "speed"));
  EXPECT_FALSE(TypeRegistry::HasField("Gearbox", "sped"));

  struct Expect {
    const char* field;
    FieldKind kind;
    bool references;
  };
  // Must match Reflect in order and number. "enabled" comes first although Gearbox does not list
  // it. Wrapped values show their storage: the layer mask counts as an Int.
  const Expect expected[] = {
      {"enabled", FieldKind::Bool, false},  // every behaviour has it
      {"automatic", FieldKind::Bool, false},  {"gearCount", FieldKind::Int, false},
      {"speed", FieldKind::Float, false},     {"odometer", FieldKind::Double, false},
      {"label", FieldKind::String, false},    {"drive", FieldKind::Enum, false},
      {"ground", FieldKind::Int, false},      {"v2", FieldKind::Vector2, false},
      {"v3", FieldKind::Vector3, false},      {"v4", FieldKind::Vector4, false},
      {"turn", FieldKind::Quaternion, false}, {"tint", FieldKind::Color, false},
      {"area", FieldKind::Rect, false},       {"torque", FieldKind::Curve, false},
      {"FL", FieldKind::ObjectRef, true},     {"axle", FieldKind::ComponentRef, true},
      {"gears", FieldKind::List, true},       {"parts", FieldKind::List, true},
      {"ratios", FieldKind::List, false},     {"runtimeOnly", FieldKind::Int, false},
  };
  ASSERT_EQ(type.fields().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const FieldInfo& f = type.fields()[i];
    SCOPED_TRACE(f.name);
    EXPECT_EQ(f.name, expected[i].field);
    EXPECT_EQ(f.type->kind, expected[i].kind);
    // gears holds references only through the shaft inside its struct, while a list of floats
    // holds none.
    EXPECT_EQ(f.hasReferences(), expected[i].references);
  }
  EXPECT_TRUE(type.hasReferences());
  EXPECT_EQ(type.FindField("gears")->type->element->kind, FieldKind::Struct);
  // Passing Cloned alone as the flag means the field is copied to clones but not saved.
  EXPECT_FALSE(type.FindField("runtimeOnly")->saved());
  EXPECT_TRUE(type.FindField("runtimeOnly")->cloned());

  TestWorld world;
  auto* box = GameObject::Create("Box")->AddComponent<Gearbox>();
  // The fields work on an untyped address, and InstanceOf turns the component into the one they
  // expect.
  void* instance = type.InstanceOf(box);
  for (const FieldInfo& f : type.fields())
    EXPECT_TRUE(type.IsDefault(f, instance)) << f.name;
  box->speed = 3.0f;
  box->torque.AddKey(2, 5);
  // Changes one member of one element. The comparison with the default must look inside lists and
  // structs to see it.
  box->gears[1].ratio = 0.5f;
  EXPECT_FALSE(type.IsDefault(*type.FindField("speed"), instance));
  EXPECT_FALSE(type.IsDefault(*type.FindField("torque"), instance));
  EXPECT_FALSE(type.IsDefault(*type.FindField("gears"), instance));
  EXPECT_TRUE(type.IsDefault(*type.FindField("label"), instance));
}

// Uses only field descriptions and an untyped address to change a live Gearbox, then reads the
// real members to confirm what was written.
TEST(Reflection, ReadsAndWritesFieldsWithoutKnowingTheType) {
  const TypeInfo& type = RegisterType<Gearbox>();
  TestWorld world;
  auto* box = GameObject::Create("Box")->AddComponent<Gearbox>();
  void* instance = type.InstanceOf(box);

  // The value's type must be exactly the field's type, hence 40.0f and not 40. An int is refused
  // further down.
  type.FindField("speed")->Set(instance, 40.0f);
  type.FindField("label")->Set(instance, std::string("six-speed"));
  type.FindField("enabled")->Set(instance, false);  // through the behaviour's setter
  EXPECT_EQ(box->speed, 40.0f);
  EXPECT_EQ(box->label, "six-speed");
  EXPECT_FALSE(box->enabled());
  EXPECT_EQ(type.FindField("v3")->Get<Vector3>(instance), (Vector3{1, 2, 3}));
  // A wrong type is refused, not written.
  type.FindField("speed")->Set(instance, 1);
  EXPECT_EQ(box->speed, 40.0f);
  // Reading as the wrong type converts nothing: the field holds 40 but the result is zero.
  EXPECT_EQ(type.FindField("speed")->Get<double>(instance), 0.0);

  // Integers of any storage go through the kind's int access.
  const FieldInfo* drive = type.FindField("drive");
  // Value 2 is Drive::All. The write must fit the enum's single byte and leave its neighbours
  // alone.
  drive->type->setInt(drive->Address(instance), 2);
  EXPECT_EQ(box->drive, Drive::All);
  const FieldInfo* ground = type.FindField("ground");
  ground->type->setInt(ground->Address(instance), 1 << 9);
  EXPECT_EQ(box->ground.value, 1 << 9);

  // Lists grow and are written element by element.
  const FieldInfo* ratios = type.FindField("ratios");
  void* list = ratios->Address(instance);
  // Resized before an element is addressed, as index 2 does not exist in the empty list. The two
  // new elements that are not written read zero.
  ratios->type->listResize(list, 3);
  *static_cast<float*>(ratios->type->listAt(list, 2)) = 0.7f;
  EXPECT_EQ(box->ratios, (std::vector<float>{0, 0, 0.7f}));

  // Nested structs reflect their own fields.
  const FieldInfo* gears = type.FindField("gears");
  // Points into the vector's own storage, so it is valid only until the list is resized.
  void* gear0 = gears->type->listAt(gears->Address(instance), 0);
  const TypeInfo* gearType = gears->type->element->structType();
  gearType->FindField("ratio")->Set(gear0, 3.5f);
  EXPECT_EQ(box->gears[0].ratio, 3.5f);

  // References are type-checked.
  GameObject* wheel = GameObject::Create("Wheel");
  const FieldInfo* axle = type.FindField("axle");
  // A refused reference returns false. Axle takes a Transform, so the wheel object itself fails
  // while its transform passes; FL is the reverse.
  EXPECT_FALSE(axle->type->setRef(axle->Address(instance), wheel));  // not a Transform
  EXPECT_TRUE(axle->type->setRef(axle->Address(instance), wheel->transform()));
  EXPECT_EQ(box->axle.get(), wheel->transform());
  EXPECT_TRUE(axle->type->accepts(wheel->transform()));
  EXPECT_FALSE(type.FindField("FL")->type->accepts(wheel->transform()));

  // Copying a field between instances (what a clone does).
  auto* copy = GameObject::Create("Copy")->AddComponent<Gearbox>();
  // The destination comes first and the source second. "enabled" is among the fields, so the copy
  // ends up disabled like the original.
  for (const FieldInfo& f : type.fields()) {
    if (f.cloned()) f.Copy(type.InstanceOf(copy), instance);
  }
  EXPECT_EQ(copy->label, "six-speed");
  EXPECT_EQ(copy->gears[0].ratio, 3.5f);
  EXPECT_FALSE(copy->enabled());
}

TEST(Reflection, EnumeratesEveryReferenceThroughListsAndStructs) {
  const TypeInfo& type = RegisterType<Gearbox>();
  TestWorld world;
  auto* box = GameObject::Create("Box")->AddComponent<Gearbox>();
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  box->FL = a;
  box->axle = b->transform();
  box->gears[1].shaft = b;
  // One real reference and one empty one, to show that empty entries are visited too.
  box->parts = {Ref<Component>(a->transform()), Ref<Component>()};

  std::vector<ObjectId> seen;
  // The visitor gets the kind of the reference and its address, so it can read or replace it
  // without knowing the field.
  ForEachReference(type, type.InstanceOf(box), [&](const ValueType& ref, void* address) {
    seen.push_back(ref.getRef(address));
  });
  // In field order: FL, axle, the shafts of both gears, then both parts. The first gear has no
  // shaft and the second part is empty, so each gives a null id in its place.
  const std::vector<ObjectId> expected = {a->id(), b->transform()->id(), ObjectId{},
                                          b->id(), a->transform()->id(), ObjectId{}};
  EXPECT_EQ(seen, expected);

  // Re-pointing through the visit, as a clone re-points references into its own tree.
  ForEachReference(type, type.InstanceOf(box), [&](const ValueType& ref, void* address) {
    // Matches the object b only. The axle refers to b's transform, which has an id of its own, so
    // it stays as it was and only the second gear's shaft changes.
    if (ref.getRef(address) == b->id()) ref.setRef(address, a);
  });
  EXPECT_EQ(box->gears[1].shaft.get(), a);
}

// Builds a component from its type name alone, finds it again by name and index, and calls its
// operations with arguments of matching and other kinds.
TEST(Reflection, CreatesByNameAndCallsNamedOperations) {
  RegisterType<Gearbox>();
  const TypeInfo& sport = RegisterType<SportGearbox>();
  RegisterCoreTypes();
  TestWorld world;
  GameObject* object = GameObject::Create("Car");
  Component* made = TypeRegistry::AddComponent(*object, "SportGearbox");
  ASSERT_NE(made, nullptr);
  auto* box = dynamic_cast<SportGearbox*>(made);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->created());  // made as AddComponent makes it
  // Neither gearbox class overrides a lifecycle routine, so the mask is empty even when the object
  // is made by name.
  EXPECT_EQ(box->callbacks(), 0u);
  EXPECT_EQ(TypeRegistry::AddComponent(*object, "NoSuchType"), nullptr);
  // Found again by name, by exact type: a second one is number 1, a base type is not it.
  Component* second = TypeRegistry::AddComponent(*object, "SportGearbox");
  EXPECT_EQ(TypeRegistry::GetComponent(*object, "SportGearbox"), made);
  // The index counts components of the same exact type from zero, and one past the last gives
  // null.
  EXPECT_EQ(TypeRegistry::GetComponent(*object, "SportGearbox", 1), second);
  EXPECT_EQ(TypeRegistry::GetComponent(*object, "SportGearbox", 2), nullptr);
  // A SportGearbox is a Gearbox in C++, but the lookup by name compares exact types and so finds
  // none.
  EXPECT_EQ(TypeRegistry::GetComponent(*object, "Gearbox"), nullptr);

  // Inherited fields and operations work on the derived instance.
  EXPECT_TRUE(sport.HasField("speed"));
  // Both a field of its own and an inherited one are reached through the derived type's
  // description.
  sport.FindField("launch")->Set(sport.InstanceOf(box), 4.0f);
  sport.FindField("speed")->Set(sport.InstanceOf(box), 9.0f);
  EXPECT_EQ(box->launch, 4.0f);
  EXPECT_EQ(box->speed, 9.0f);

  struct Call {
    const char* operation;
    OperationArg arg;
  };
  // Arguments are fitted to the operation. Shift takes none and ignores the 7, so it counts two
  // calls; SetSpeed turns the int 4 into 4.0. The later call with the same name decides the value
  // checked below.
  const Call calls[] = {
      {"Shift", {}},      {"Shift", 7},    {"ShiftTo", 3},         {"ShiftTo", 2.6f},
      {"SetSpeed", 1.5f}, {"SetSpeed", 4}, {"SetAutomatic", true}, {"Announce", "third"},
  };
  for (const Call& c : calls)
    EXPECT_TRUE(TypeRegistry::Call(*box, c.operation, c.arg)) << c.operation;
  // An unknown name returns false and calls nothing.
  EXPECT_FALSE(TypeRegistry::Call(*box, "Reverse"));
  EXPECT_EQ(box->calls, 2);
  EXPECT_EQ(box->lastInt, 3);  // 2.6 rounds to 3
  EXPECT_EQ(box->lastFloat, 4.0f);
  EXPECT_TRUE(box->lastBool);
  EXPECT_EQ(box->lastString, "third");
  EXPECT_EQ(sport.FindOperation("ShiftTo")->parameter, OperationArg::Kind::Int);

  // The engine's transform carries its local pose as fields.
  const TypeInfo* transform = TypeRegistry::Find("Transform");
  ASSERT_NE(transform, nullptr);
  // The object has no parent, so its local position is also its world position. Writing the field
  // must show up in position() with no further call.
  transform->FindField("localPosition")
      ->Set(transform->InstanceOf(object->transform()), Vector3{1, 2, 3});
  EXPECT_EQ(object->transform()->position(), (Vector3{1, 2, 3}));
  EXPECT_TRUE(transform->IsDefault(*transform->FindField("localScale"),
                                   transform->InstanceOf(object->transform())));
}

// What an operation taking an int gets from other arguments: numbers round halves to the even
// neighbour, as every rounding in the engine does, and values beyond the int range saturate
// instead of wrapping into some other number.
TEST(Reflection, OperationArgumentsBecomeIntsWithoutSurprises) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    OperationArg arg;
    int expected;
  };
  // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. A NaN gives 0. Text is read
  // up to the first character that is no digit, so "12 gears" gives 12 and text without a leading
  // number gives 0; numbers too large for an int stop at its limits.
  const Case cases[] = {
      {2.6f, 3},
      {2.5f, 2},
      {3.5f, 4},
      {-2.5f, -2},
      {1e20f, kMax},
      {-1e20f, kMin},
      {std::nanf(""), 0},
      {"42", 42},
      {"-7", -7},
      {"12 gears", 12},
      {"none", 0},
      {"99999999999", kMax},
      {"-99999999999", kMin},
  };
  for (const Case& c : cases) {
    // Names the failing case by its text or its number, whichever the argument holds.
    SCOPED_TRACE(c.arg.kind == OperationArg::Kind::String ? c.arg.stringValue
                                                          : std::to_string(c.arg.floatValue));
    EXPECT_EQ(c.arg.AsInt(), c.expected);
  }
}

}  // namespace
}  // namespace fw
