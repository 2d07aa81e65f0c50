// The car definition files: what a damaged file says, what a minimal one means, and that the
// twenty shipped cars are all there, priced as the garage sells them and each its own.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <variant>

#include "../platform/prefs/LogCapture.h"
#include "../vehicle/CarWorld.h"
#include "cargen/CarDefinition.h"
#include "platform/content/Resources.h"
#include "platform/core/TypeRegistry.h"
#include "vehicle/MaxVelocity.h"

namespace fw::game::testing {
namespace {

// One damaged definition and the start of the message it must produce. The name becomes part of
// the test's name, so it must be unique and made of letters, digits or underscores.
struct BadFile {
  const char* name;
  const char* text;
  const char* error;  ///< what the message must say, after "Test.json: "
};

/// The component sections are checked against the type registry.
class CarDefinitionRefuses : public ::testing::TestWithParam<BadFile> {
 protected:
  void SetUp() override { RegisterGameTypes(); }
};

TEST_P(CarDefinitionRefuses, WithTheFileAndTheEntry) {
  const BadFile& c = GetParam();
  CarDefinitionResult r = ParseCarDefinition(c.text, "Test.json", "Test");
  EXPECT_FALSE(r);
  // rfind with position 0 can match only at the very start, so this is a prefix test. A case may
  // therefore give just the beginning of a long message, as NotPositive does by stopping before
  // the allowed range.
  EXPECT_EQ(r.error.rfind(std::string("Test.json: ") + c.error, 0), 0u) << r.error;
}

// The messages locate an entry by its path: dots between nested keys, square brackets for a place
// in a list, counted from 0. In KeysOutOfOrder the times are 0, 0.5 and 0.5, so the fault is
// reported at speedCurve[2], the third key, because it repeats the time before it. The misspelt
// keys are what their cases test and must stay misspelt.
INSTANTIATE_TEST_SUITE_P(
    Cases, CarDefinitionRefuses,
    ::testing::Values(
        BadFile{"NotJson", "{\"mass\": ", "not valid JSON: the text ends where a value should be"},
        BadFile{"NotAnObject", "[1, 2]", "expected an object, found a list"},
        BadFile{"UnknownKey", R"({"body": {"lenght": 4}})", "body: unknown key \"lenght\""},
        BadFile{"WrongKind", R"({"mass": "heavy"})", "mass: expected a number above 0, up to 100000, found the string \"heavy\""},
        BadFile{"NotPositive", R"({"wheels": {"radius": 0}})", "wheels.radius: expected a number"},
        BadFile{"OutOfRange", R"({"suspension": {"damper": -5}})", "suspension.damper: expected"},
        BadFile{"FractionalPrice", R"({"price": 2.5})", "price: expected a whole number"},
        BadFile{"NegativePrice", R"({"price": -1})", "price: expected a whole number from 0"},
        BadFile{"OtherFormat", R"({"format": 2})", "format: expected a whole number from 1 to 1"},
        BadFile{"BadColour", R"({"colours": {"paint": "#12345"}})", "colours.paint: expected"},
        BadFile{"ShortPoint", R"({"centreOfMass": [0, 1]})", "centreOfMass: expected [x, y, z]"},
        BadFile{"KeysOutOfOrder",
                R"({"CarController": {"speedCurve": [[0, 1], [0.5, 1], [0.5, 0]]}})",
                "CarController.speedCurve[2]: the keys' times must increase"},
        BadFile{"BadKey", R"({"CarController": {"frictionCurve": [[0, 1, 2]]}})",
                "CarController.frictionCurve[0]: expected a key [time, value]"},
        BadFile{"UnknownField", R"({"CarController": {"sped": 200}})",
                "CarController: unknown field \"sped\""},
        BadFile{"ReferenceField", R"({"CarController": {"FL": 1}})",
                "CarController: unknown field \"FL\""},
        BadFile{"FieldOfTheWrongKind", R"({"CarController": {"roofDrag": 1}})",
                "CarController.roofDrag: expected true or false, found the number 1"},
        BadFile{"FieldNotForDefinitions", R"({"CarController": {"m_RaycastLayers": 1}})",
                "CarController.m_RaycastLayers: a field of kind"},
        BadFile{"ComponentNotAnObject", R"({"MaxVelocity": 40})",
                "MaxVelocity: expected an object, found the number 40"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

TEST(CarDefinition, LeftOutKeysKeepTheirDefaults) {
  RegisterGameTypes();
  CarDefinitionResult r = ParseCarDefinition(
      R"({"mass": 420, "wheels": {"radius": 0.4},
          "CarController": {"speedCurve": [[0, 1], [0.3, 0.2, -1, 0]], "roofDrag": true},
          "MaxVelocity": {"maxVelocity": 35}})",
      "Test.json", "Test");
  // Stops here on failure, since the next line dereferences the definition.
  ASSERT_TRUE(r) << r.error;
  const CarDefinition& d = *r.definition;
  EXPECT_EQ(d.name, "Test");
  // The text gives no display name, so the name passed to the parser serves for both.
  EXPECT_EQ(d.displayName, "Test");
  EXPECT_FLOAT_EQ(d.mass, 420);
  EXPECT_FLOAT_EQ(d.wheels.radius, 0.4f);
  // The wheels section is present but says nothing of the track, so defaults apply key by key and
  // not only to sections left out whole.
  EXPECT_FLOAT_EQ(d.wheels.track, CarWheels{}.track);
  // Only the sections named after component types count here; mass and wheels go into members of
  // the definition itself.
  ASSERT_EQ(d.components.size(), 2u);
  EXPECT_EQ(d.components[0].type, "CarController");
  // Just the fields written in the file are recorded; the others are not filled in with defaults
  // at this stage.
  ASSERT_EQ(d.components[0].fields.size(), 2u);
  // Fields are told apart by name, so the test does not depend on the order they are stored in.
  for (const CarFieldValue& v : d.components[0].fields) {
    if (v.field == "speedCurve") {
      const Curve& curve = std::get<Curve>(v.value);
      ASSERT_EQ(curve.keys().size(), 2u);
      // The second key is written as [0.3, 0.2, -1, 0], and its third number is the in tangent. A
      // key may have two numbers or four; the BadKey case above shows three being refused.
      EXPECT_FLOAT_EQ(curve.keys()[1].inTangent, -1);
    } else {
      EXPECT_EQ(v.field, "roofDrag");
      // std::get throws if the variant holds another kind, so this checks that the value was
      // stored as a bool as well as that it is true.
      EXPECT_EQ(std::get<bool>(v.value), true);
    }
  }
  EXPECT_EQ(d.components[1].type, "MaxVelocity");
}

TEST(CarDefinition, TheTemplateCarriesTheTuningAndTheComponentsDefaultsElsewhere) {
  CarWorld w;
  const CarDefinition d = *LoadCarDefinition("Diziveru").definition;
  // A bare component that no definition has touched, used to read the values its own initialisers
  // give.
  const CarController defaults;
  const CarController* car = w.car();
  EXPECT_FLOAT_EQ(car->speed, defaults.speed);  // the file leaves it out
  // These two show that the file really departs from the defaults; otherwise the comparison below
  // could pass on a template that ignored the file.
  EXPECT_NE(car->rotationPower, defaults.rotationPower);
  EXPECT_NE(car->speedCurve, defaults.speedCurve);
  const TypeInfo* type = TypeRegistry::Find("CarController");
  // The field accessors work on this untyped pointer, which the type's own entry derives from the
  // component.
  const void* instance = type->InstanceOf(car);
  for (const CarComponentValues& component : d.components) {
    // Other components are skipped; the speed limit is checked on its own after the loop.
    if (component.type != "CarController") continue;
    for (const CarFieldValue& v : component.fields) {
      SCOPED_TRACE(v.field);
      // The parser refuses unknown field names, so a name from a loaded definition can be looked
      // up here.
      const FieldInfo* field = type->FindField(v.field);
      // Numbers and curves are compared; a value of any other kind matches neither branch and goes
      // unchecked.
      if (const float* f = std::get_if<float>(&v.value)) {
        EXPECT_FLOAT_EQ(field->Get<float>(instance), *f);
      }
      if (const Curve* c = std::get_if<Curve>(&v.value)) {
        EXPECT_EQ(field->Get<Curve>(instance), *c);
      }
    }
  }
  EXPECT_FLOAT_EQ(w.level->maxVelocity->maxVelocity, 40);
}

TEST(CarDefinition, AMissingOrDamagedCarGivesNoTemplateAndSaysWhy) {
  CarWorld w("Diziveru", false);
  // Must exist before the load below, or the message would be written with nothing capturing it.
  fw::testing::LogCapture log;
  EXPECT_EQ(Resources::Load("CARS/NoSuchCar"), nullptr);
  EXPECT_TRUE(log.Has("cars/NoSuchCar.json: no such file", LogLevel::Error));
  // A name that climbs out of the cars folder yields no template either.
  EXPECT_EQ(Resources::Load("CARS/../input/carInputs"), nullptr);
}

TEST(CarDefinition, EveryCarOfTheListShipsPricedAsTheGarageSellsIt) {
  GameTestWorld world;
  RegisterEngineTypes();
  RegisterGameTypes();
  GameObject* menu = GameObject::Create("Menu");
  // Switched off before the component is added: the helper is wanted only for its price table.
  menu->SetActive(false);
  const auto* prices = menu->AddComponent<PlayerPrefsHelper>();
  // The loop uses one index for both lists, so unequal lengths must end the test before it starts.
  ASSERT_EQ(prices->carCost.size(), ObjectsManager::kCarNames.size());
  // Holds body length, body height and the paint's red and green. Inserting a combination already
  // present returns false in .second, which fails the check in the loop. Blue is not part of the
  // key, so two cars that differ only there count as alike.
  std::set<std::tuple<float, float, float, float>> looks;
  for (size_t i = 0; i < ObjectsManager::kCarNames.size(); ++i) {
    const std::string& name = ObjectsManager::kCarNames[i];
    SCOPED_TRACE(name);
    CarDefinitionResult r = LoadCarDefinition(name);
    ASSERT_TRUE(r) << r.error;
    // Prices pair up by position: the car at place i in the name list must cost carCost[i].
    EXPECT_EQ(r.definition->price, prices->carCost[i]);
    EXPECT_FALSE(r.definition->displayName.empty());
    const CarDefinition& d = *r.definition;
    // No two cars share a body and a paint.
    EXPECT_TRUE(
        looks.insert({d.body.length, d.body.height, d.colours.paint.r, d.colours.paint.g}).second);
  }
}

}  // namespace
}  // namespace fw::game::testing
