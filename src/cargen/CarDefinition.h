#pragma once
// One car model as data: what content/cars/<Name>.json holds. The car template builder turns a
// definition into the car's objects; docs/cars.md describes every key.
//
// Lengths are metres in the car's own axes (x right, y up, z forward) from the car's origin,
// masses kilograms. Every key may be left out and keeps the default below, so a definition
// says only what makes its car different. The sections named after a body component
// (CarController, MaxVelocity, ...) set that component's fields by their own names, checked
// against the type registry, so a field the component gains can be tuned at once. A file with
// an unknown key or field, a value of the wrong kind or out of range is refused whole, with
// one message naming the file and the entry. Reading needs the vehicle types registered.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Vector3.h"

namespace fw::game {

/// The shape of the car's looks (and of its body colliders).
struct CarBodyShape {
  float length = 4.0f;  ///< bumper to bumper, bumpers not included
  float width = 1.8f;
  float height = 0.5f;   ///< the lower body, floor to belt line
  float floor = -0.35f;  ///< y of the underside
  float offset = 0.0f;   ///< z of the lower body's centre
  float rounding = 0.12f;
  /// How far the bonnet slopes down towards the nose, as a fraction of the height.
  float noseDrop = 0.3f;
  /// The cabin (glasshouse) on top of the lower body.
  float cabinLength = 2.0f;
  float cabinWidth = 1.6f;
  float cabinHeight = 0.5f;
  float cabinOffset = -0.2f;  ///< z of the cabin's centre
  /// Bumpers: how far each stands out from the body, and their height.
  float frontBumper = 0.15f;
  float rearBumper = 0.15f;
  float bumperHeight = 0.22f;
  /// A rear wing: 0 height for none.
  float spoilerHeight = 0.0f;
  float spoilerLength = 0.35f;
  /// Head and tail lights: the side of their square.
  float lightSize = 0.16f;
};

struct CarColours {
  Color paint{0.78f, 0.24f, 0.16f};
  Color trim{0.13f, 0.13f, 0.13f};
  Color glass{0.11f, 0.16f, 0.22f};
  Color rims{0.72f, 0.74f, 0.75f};
  Color tyres{0.08f, 0.08f, 0.08f};
  Color lights{1.0f, 0.96f, 0.78f};
};

struct CarWheels {
  float radius = 0.34f;
  float width = 0.26f;
  /// Distance between the left and right wheel centres.
  float track = 2.0f;
  /// Distance between the front and rear axles.
  float wheelbase = 3.0f;
  /// z of the point halfway between the axles.
  float offset = 0.0f;
  /// y of the wheel centres at rest, before the springs give.
  float y = -0.5f;
  float mass = 20.0f;
  float friction = 0.8f;
  /// rad/s: enough to roll at the top speed.
  float maxSpin = 200.0f;
};

struct CarSuspension {
  float spring = 10000.0f;  ///< N/m per wheel
  float damper = 100.0f;    ///< N s/m per wheel
  float travel = 0.25f;     ///< the wheel moves within +-travel of its rest place
  /// The ray-cast suspension (AshSuspension) in place of the jointed wheel bodies, with its
  /// own spring and damper at each wheel.
  bool rayCast = false;
  float rayCastSpring = 40000.0f;
  float rayCastDamper = 2000.0f;
};

/// One field of a component on the car body, as the definition sets it: the component's own
/// field name and a value of the field's kind.
struct CarFieldValue {
  std::string field;
  std::variant<bool, float, Curve> value;
};

/// The values a definition gives one component of the car body; fields left out keep the
/// component's own defaults.
struct CarComponentValues {
  /// The component's type name (CarController, MaxVelocity, ...).
  std::string type;
  std::vector<CarFieldValue> fields;
};

struct CarDefinition {
  /// The template name (the file's name, and the name under "CARS/").
  std::string name;
  /// What the menus show.
  std::string displayName;
  /// Gold.
  int price = 0;
  CarBodyShape body;
  CarColours colours;
  CarWheels wheels;
  CarSuspension suspension;
  float mass = 350.0f;
  float angularDrag = 0.05f;
  Vector3 centreOfMass{0.0f, -0.3f, 0.0f};
  /// The tuning of the body's components.
  std::vector<CarComponentValues> components;
};

/// The body components whose fields a definition may set, by their type names.
inline constexpr const char* kTunedCarComponents[] = {"CarController", "MaxVelocity",
                                                      "GravityCustom", "VehicleBalence"};

struct CarDefinitionResult {
  std::optional<CarDefinition> definition;
  /// Why it was refused: "<file>: <entry>: <reason>".
  std::string error;
  explicit operator bool() const { return definition.has_value(); }
};

/// Reads a definition from its text; `fileName` names it in messages and `name` is the car's.
CarDefinitionResult ParseCarDefinition(std::string_view text, std::string_view fileName,
                                       std::string_view name);
/// Reads content/cars/<name>.json. A failure is logged.
CarDefinitionResult LoadCarDefinition(std::string_view name);

}  // namespace fw::game
