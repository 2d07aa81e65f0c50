/*
 * Turns a car's JSON text into a CarDefinition, or into an error message. LoadCarDefinition
 * resolves and reads the file, ParseCarDefinition parses it, and ReadDefinition walks the
 * sections, writing each value present over the default already in the struct. The readers report
 * bad input by throwing ContentError, which the two public functions turn into the result's error.
 * In each section Finish must come after the last read, since it settles which keys were unknown.
 */
#include "cargen/CarDefinition.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/content/ContentRead.h"
#include "platform/content/ContentRoot.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace fw::game {
namespace {

using content::Entry;
using content::ObjectReader;

// Definitions are small hand-written files; anything near this is damage.
constexpr size_t kMaxFileBytes = 1 << 20;
constexpr int kFormat = 1;

/// One number of a section: where it goes and the values it may take. `positive` numbers
/// (lengths, masses, gains) must be above zero.
struct NumberKey {
  // The key as spelt in the file; `to` points into the definition being filled, which must outlive
  // the read.
  const char* name;
  float* to;
  // Not consulted for `positive` keys, whose lower bound is zero, itself excluded.
  float low;
  float high;
  bool positive = false;
};

// The default limit of a million is what the spring rates use; the other callers pass a tighter
// one.
NumberKey Positive(const char* name, float* to, float high = 1e6f) {
  return {name, to, 0.0f, high, true};
}

// The test is written as !(x > 0) rather than x <= 0 so that a NaN would be refused as well. The
// cast after it relies on Expected not returning.
float ReadNumber(const Entry& e, const NumberKey& key) {
  if (!key.positive) return e.Float(key.low, key.high);
  if (!e->isNumber() || !(e->number() > 0.0) || e->number() > key.high) {
    e.Expected(fmt::format("a number above 0, up to {}", key.high));
  }
  return static_cast<float>(e->number());
}

// An absent key leaves its target untouched, which is how defaults survive. It does not call
// Finish, so one section can be read in several goes, as "suspension" and the root are.
void ReadNumbers(ObjectReader& section, std::initializer_list<NumberKey> keys) {
  for (const NumberKey& key : keys) {
    if (std::optional<Entry> e = section.Optional(key.name)) *key.to = ReadNumber(*e, key);
  }
}

/// A section of plain numbers, every key known.
void ReadSection(ObjectReader& root, const char* name, std::initializer_list<NumberKey> keys) {
  std::optional<Entry> e = root.Optional(name);
  if (!e) return;
  ObjectReader section(*e);
  ReadNumbers(section, keys);
  section.Finish();
}

// Pairs each key with its colour in the struct; a colour left out keeps its default.
void ReadColours(ObjectReader& root, CarColours& c) {
  std::optional<Entry> e = root.Optional("colours");
  if (!e) return;
  ObjectReader section(*e);
  const std::pair<const char*, Color*> keys[] = {{"paint", &c.paint}, {"trim", &c.trim},
                                                 {"glass", &c.glass}, {"rims", &c.rims},
                                                 {"tyres", &c.tyres}, {"lights", &c.lights}};
  for (const auto& [name, to] : keys) {
    if (std::optional<Entry> colour = section.Optional(name)) *to = colour->Colour();
  }
  section.Finish();
}

// A value for a component field, of the kind the registry says the field is.
CarFieldValue ReadFieldValue(const Entry& e, const std::string& name, FieldKind kind) {
  // The registry's kind picks both the check and the variant's alternative, so a whole number
  // given for a Float field is still stored as a float. Other kinds end in Fail, which must not
  // return, as no value follows it.
  CarFieldValue out{name, {}};
  switch (kind) {
    case FieldKind::Bool:
      out.value = e.Bool();
      return out;
    case FieldKind::Float:
      out.value = e.Float(-1e9f, 1e9f);
      return out;
    case FieldKind::Curve:
      out.value = e.AsCurve();
      return out;
    default:
      e.Fail(fmt::format("a field of kind {} is not set by car definitions", FieldKindName(kind)));
  }
}

// A section named after a body component: its fields by the names the component registers.
void ReadComponent(ObjectReader& root, const char* type, std::vector<CarComponentValues>& to) {
  std::optional<Entry> e = root.Optional(type);
  if (!e) return;
  // The registry is asked only once the section is known to be present, so a definition without
  // component sections does not depend on it.
  const TypeInfo* info = TypeRegistry::Find(type);
  if (!info) e->Fail("not a component of this build");
  if (!(*e)->isObject()) e->Expected("an object");
  CarComponentValues values{type, {}};
  const content::Node& object = e->node();
  for (size_t i = 0; i < object.size(); ++i) {
    const std::string& name = object.keys()[i];
    const FieldInfo* field = info->FindField(name);
    // A field that holds references is refused just like a misspelt one, since a definition has no
    // way to name an object.
    if (!field || field->hasReferences()) {
      Entry(e->file(), object[i], e->path()).Fail(fmt::format("unknown field \"{}\"", name));
    }
    values.fields.push_back(ReadFieldValue(e->Member(name, object[i]), name, field->type->kind));
  }
  // Added only after its fields have all been read. An empty section still adds an entry, with no
  // fields.
  to.push_back(std::move(values));
}

CarDefinition ReadDefinition(const content::Document& doc, std::string_view name) {
  CarDefinition d;
  d.name = std::string(name);
  ObjectReader root{Entry(doc)};
  // Both bounds are kFormat, so a format that is given must be 1; leaving it out is accepted.
  if (std::optional<Entry> format = root.Optional("format")) format->Integer(kFormat, kFormat);
  d.displayName = root.String("displayName");
  // The current value is passed as the fallback, so the default stays in the struct's declaration
  // alone.
  d.price = root.Integer("price", d.price, 0, 10'000'000);
  CarBodyShape& b = d.body;
  ReadSection(root, "body",
              {Positive("length", &b.length, 20),
               Positive("width", &b.width, 5),
               Positive("height", &b.height, 5),
               {"floor", &b.floor, -3, 3},
               {"offset", &b.offset, -5, 5},
               {"rounding", &b.rounding, 0, 1},
               {"noseDrop", &b.noseDrop, 0, 0.9f},
               Positive("cabinLength", &b.cabinLength, 20),
               Positive("cabinWidth", &b.cabinWidth, 5),
               Positive("cabinHeight", &b.cabinHeight, 5),
               {"cabinOffset", &b.cabinOffset, -10, 10},
               {"frontBumper", &b.frontBumper, 0, 2},
               {"rearBumper", &b.rearBumper, 0, 2},
               {"bumperHeight", &b.bumperHeight, 0, 2},
               {"spoilerHeight", &b.spoilerHeight, 0, 2},
               {"spoilerLength", &b.spoilerLength, 0, 2},
               {"lightSize", &b.lightSize, 0, 1}});
  ReadColours(root, d.colours);
  CarWheels& w = d.wheels;
  ReadSection(root, "wheels",
              {Positive("radius", &w.radius, 2),
               Positive("width", &w.width, 2),
               Positive("track", &w.track, 5),
               Positive("wheelbase", &w.wheelbase, 20),
               {"offset", &w.offset, -5, 5},
               {"y", &w.y, -3, 3},
               Positive("mass", &w.mass, 1000),
               {"friction", &w.friction, 0, 10},
               Positive("maxSpin", &w.maxSpin, 10000)});
  CarSuspension& s = d.suspension;
  // Read by hand instead of through ReadSection because rayCast is a bool among the numbers; the
  // single Finish covers all three reads.
  if (std::optional<Entry> e = root.Optional("suspension")) {
    ObjectReader section(*e);
    ReadNumbers(section, {Positive("spring", &s.spring),
                          {"damper", &s.damper, 0, 1e6f},
                          Positive("travel", &s.travel, 2)});
    if (std::optional<Entry> rayCast = section.Optional("rayCast")) s.rayCast = rayCast->Bool();
    ReadNumbers(section, {Positive("rayCastSpring", &s.rayCastSpring),
                          {"rayCastDamper", &s.rayCastDamper, 0, 1e6f}});
    section.Finish();
  }
  // These two sit at the top level of the file, so the root reader takes them directly.
  ReadNumbers(root, {Positive("mass", &d.mass, 100000), {"angularDrag", &d.angularDrag, 0, 100}});
  if (std::optional<Entry> centre = root.Optional("centreOfMass")) {
    d.centreOfMass = centre->AsVector3();
    for (int i = 0; i < 3; ++i) {
      // Each axis is checked by itself: 100 passes and 100.5 is refused, on either side of zero.
      if (std::fabs(d.centreOfMass[i]) > 100.0f) centre->Expected("[x, y, z] within 100 m");
    }
  }
  // Components are stored in the order of kTunedCarComponents, not of the file. Asking for each
  // name also makes it a known key before the root's Finish.
  for (const char* type : kTunedCarComponents)
    ReadComponent(root, type, d.components);
  root.Finish();
  // Covers an empty displayName, so the menus have something to show.
  if (d.displayName.empty()) d.displayName = d.name;
  return d;
}

}  // namespace

// The definition is set only when ReadDefinition returns, so a failure halfway leaves just the
// error and no partly filled car. Nothing is logged here; that is left to the caller.
CarDefinitionResult ParseCarDefinition(std::string_view text, std::string_view fileName,
                                       std::string_view name) {
  CarDefinitionResult result;
  try {
    const content::Document doc = content::Parse(text, fileName, {.maxBytes = kMaxFileBytes});
    result.definition = ReadDefinition(doc, name);
  } catch (const content::ContentError& e) {
    result.error = e.message();
  }
  return result;
}

// The name becomes a relative path, so "Foo" reads "cars/Foo.json", and that path also names the
// file in messages.
CarDefinitionResult LoadCarDefinition(std::string_view name) {
  CarDefinitionResult result;
  const std::string relative = "cars/" + std::string(name) + ".json";
  std::optional<std::filesystem::path> path = ResolveContentPath(relative, "car definition");
  if (!path) {
    result.error = relative + ": not a content path";
  } else {
    try {
      // The file is read before ParseCarDefinition is entered, outside its try block, so read
      // errors need the catch below.
      result = ParseCarDefinition(content::ReadFileText(path->string(), relative, kMaxFileBytes),
                                  relative, name);
    } catch (const content::ContentError& e) {
      result.error = e.message();
    }
  }
  // The one place that logs, reached by a refused path, a failed read and a failed parse alike.
  if (!result) Log::Error("{}", result.error);
  return result;
}

}  // namespace fw::game
