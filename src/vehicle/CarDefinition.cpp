/*
 * Turns a car's JSON text into a CarDefinition, or into one error line that says where the text
 * went wrong. DefinitionKeys builds a table of key names and readers, each reader holding a
 * pointer to the place it fills; ReadObject walks the JSON and runs the matching reader, and a
 * nested section calls ReadObject again. A bad value ends up thrown as a Refusal with the key's
 * path in front, which ParseCarDefinition catches, dropping the half-filled definition.
 * LoadCarDefinition puts the file access and the logging around that. A key left out is no error:
 * its target keeps its default.
 */
#include "vehicle/CarDefinition.h"

#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/content/ContentRoot.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/prefs/SafeFile.h"

namespace fw::game {
namespace {

using Json = nlohmann::json;

// Definitions are small hand-written files; anything near this is damage.
constexpr size_t kMaxFileBytes = 1 << 20;
// Serves as both the lowest and the highest accepted "format", so a file with another number is
// refused; a file without the key passes.
constexpr int kFormat = 1;

/// Reads one value into its place; returns the reason when the value does not fit.
using Read = std::function<std::string(const Json&, const std::string& entry)>;

struct Key {
  const char* name;
  Read read;
};

// Carries a finished message, path included, out of however many nested sections are being read.
class Refusal {
 public:
  explicit Refusal(std::string message) : message(std::move(message)) {}
  std::string message;
};

// The default covers the signed, unsigned and floating kinds, which the library keeps apart but a
// reader of the message need not.
std::string Describe(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a bool";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::object:
      return "an object";
    default:
      return "a number";
  }
}

// Runs the readers of an object's keys; an unknown key or a value that does not fit stops
// the whole file.
void ReadObject(const Json& j, const std::string& entry, const std::vector<Key>& keys) {
  if (!j.is_object()) {
    throw Refusal((entry.empty() ? "" : entry + ": ") + "expected an object, found " + Describe(j));
  }
  // The library keeps object keys sorted, so of several mistakes the one under the alphabetically
  // first key is reported, not the first in the file.
  for (const auto& [name, value] : j.items()) {
    const std::string at = entry.empty() ? name : entry + "." + name;
    const Key* key = nullptr;
    for (const Key& k : keys) {
      if (name == k.name) key = &k;
    }
    if (!key) throw Refusal(at + ": unknown key");
    // The path grows with the nesting: {"wheels": {"radius": 3}} gives "wheels.radius: expected a
    // number from 1.17549e-38 to 2, found 3".
    if (std::string why = key->read(value, at); !why.empty()) throw Refusal(at + ": " + why);
  }
}

// Returns the reason, or nothing when the value fits. out is written before the range test, so
// callers must look at the reason before using it.
std::string Number(const Json& j, double low, double high, double& out) {
  if (!j.is_number()) return "expected a number, found " + Describe(j);
  out = j.get<double>();
  // NaN would slip through both comparisons, hence the separate test for a finite value.
  if (!std::isfinite(out) || out < low || out > high) {
    std::ostringstream why;
    why << "expected a number from " << low << " to " << high << ", found " << j.dump();
    return why.str();
  }
  return {};
}

Read Float(float* to, float low, float high) {
  return [=](const Json& j, const std::string&) {
    double v = 0;
    std::string why = Number(j, low, high, v);
    // The target is touched only by an accepted value; after a refusal it still holds what it had.
    if (why.empty()) *to = static_cast<float>(v);
    return why;
  };
}

/// Lengths, masses and gains that must be above zero.
Read Positive(float* to, float high = 1e6f) {
  // The lowest bound is the smallest normal float, so 0 is refused and so is something like 1e-50,
  // which would turn into 0 when narrowed.
  return Float(to, std::numeric_limits<float>::min(), high);
}

Read Int(int* to, int low, int high) {
  return [=](const Json& j, const std::string&) -> std::string {
    // Goes by how the number is written: 5 is whole, 5.0 is a floating value and is refused.
    if (!j.is_number_integer()) return "expected a whole number, found " + Describe(j);
    // Compared in 64 bits before narrowing, so 4294967297 is refused instead of becoming 1 in an
    // int.
    const int64_t v = j.get<int64_t>();
    if (v < low || v > high) {
      return "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
             ", found " + j.dump();
    }
    *to = static_cast<int>(v);
    return {};
  };
}

Read Text(std::string* to) {
  return [=](const Json& j, const std::string&) -> std::string {
    if (!j.is_string()) return "expected a string, found " + Describe(j);
    *to = j.get<std::string>();
    return {};
  };
}

Read Colour(Color* to) {
  return [=](const Json& j, const std::string&) -> std::string {
    if (!j.is_string()) return "expected a colour \"#RRGGBB\", found " + Describe(j);
    std::optional<Color> c = Color::FromHex(j.get<std::string>());
    // Here the value is a string with the wrong content, so the message quotes it; the test above
    // names only its kind.
    if (!c) return "expected a colour \"#RRGGBB\", found " + j.dump();
    *to = *c;
    return {};
  };
}

Read Point(Vector3* to) {
  return [=](const Json& j, const std::string&) -> std::string {
    if (!j.is_array() || j.size() != 3) return "expected [x, y, z], found " + Describe(j);
    // Collected aside first, so a bad third coordinate does not leave the target with two new
    // ones.
    double v[3];
    for (int i = 0; i < 3; ++i) {
      if (std::string why = Number(j[i], -100, 100, v[i]); !why.empty()) return why;
    }
    *to = Vector3(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]));
    return {};
  };
}

// [[time, value], [time, value, inTangent, outTangent], ...] with times increasing.
std::string CurveFrom(const Json& j, Curve& out) {
  if (!j.is_array()) return "expected a list of keys, found " + Describe(j);
  std::vector<Keyframe> keys;
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& k = j[i];
    const std::string at = "key " + std::to_string(i);
    if (!k.is_array() || (k.size() != 2 && k.size() != 4)) {
      return at + ": expected [time, value] or [time, value, inTangent, outTangent]";
    }
    // A two-number key leaves the last two at 0, which gives it flat tangents on both sides.
    double v[4] = {0, 0, 0, 0};
    for (size_t n = 0; n < k.size(); ++n) {
      if (std::string why = Number(k[n], -1e6, 1e6, v[n]); !why.empty()) return at + ": " + why;
    }
    Keyframe key{static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
                 static_cast<float>(v[3])};
    // Compared after narrowing to float: 1 and 1.00000001 differ in the file but become the same
    // time, and are refused. The first key has nothing to be compared with.
    if (!keys.empty() && !(key.time > keys.back().time)) return at + ": times must increase";
    keys.push_back(key);
  }
  out = Curve(std::move(keys));
  return {};
}

// A value for a component field, of the kind the registry says the field is.
std::string FieldValueFrom(const Json& j, FieldKind kind, CarFieldValue& out) {
  // out may already be filled when a reason comes back; ComponentFields throws in that case, so
  // the value goes no further.
  switch (kind) {
    case FieldKind::Bool:
      if (!j.is_boolean()) return "expected true or false, found " + Describe(j);
      out.value = j.get<bool>();
      return {};
    case FieldKind::Float: {
      double v = 0;
      std::string why = Number(j, -1e9, 1e9, v);
      out.value = static_cast<float>(v);
      return why;
    }
    case FieldKind::Curve: {
      Curve c;
      std::string why = CurveFrom(j, c);
      out.value = std::move(c);
      return why;
    }
    // The field exists in the component, but no JSON form is defined here for its kind, so the
    // message names the kind instead of calling the field unknown.
    default:
      return std::string("a field of kind ") + FieldKindName(kind) +
             " is not set by car definitions";
  }
}

Read Section(std::vector<Key> keys) {
  // Returns no reason of its own: failures inside leave as a Refusal that already has the full
  // path, and a returned one would get the section's name put in front again.
  return [keys = std::move(keys)](const Json& j, const std::string& entry) {
    ReadObject(j, entry, keys);
    return std::string();
  };
}

// A section named after a body component: its fields by the names the component registers.
Read ComponentFields(const char* type, std::vector<CarComponentValues>* to) {
  return [=](const Json& j, const std::string& entry) -> std::string {
    // Looked up when the section is read, not when the table is built, so a component missing from
    // the registry matters only to a file that names it.
    const TypeInfo* info = TypeRegistry::Find(type);
    if (!info) return "not a component of this build";
    if (!j.is_object()) return "expected an object, found " + Describe(j);
    CarComponentValues values{type, {}};
    for (const auto& [name, value] : j.items()) {
      const FieldInfo* field = info->FindField(name);
      // A field that refers to other objects is refused like an unknown one.
      if (!field || field->hasReferences()) throw Refusal(entry + "." + name + ": unknown field");
      CarFieldValue v{name, {}};
      // Thrown rather than returned, because ReadObject would add only the section's name and the
      // field's would be lost.
      if (std::string why = FieldValueFrom(value, field->type->kind, v); !why.empty()) {
        throw Refusal(entry + "." + name + ": " + why);
      }
      values.fields.push_back(std::move(v));
    }
    // Added once all its fields have been read; an empty section still adds an entry, with no
    // fields.
    to->push_back(std::move(values));
    return {};
  };
}

// The readers keep raw pointers into d and to format, so both must outlive the table and stay
// where they are while it is used.
std::vector<Key> DefinitionKeys(CarDefinition& d, int& format) {
  CarBodyShape& b = d.body;
  CarColours& c = d.colours;
  CarWheels& w = d.wheels;
  CarSuspension& s = d.suspension;
  std::vector<Key> keys = {
      {"format", Int(&format, kFormat, kFormat)},
      {"displayName", Text(&d.displayName)},
      {"price", Int(&d.price, 0, 10'000'000)},
      {"body", Section({
                   {"length", Positive(&b.length, 20)},
                   {"width", Positive(&b.width, 5)},
                   {"height", Positive(&b.height, 5)},
                   {"floor", Float(&b.floor, -3, 3)},
                   {"offset", Float(&b.offset, -5, 5)},
                   {"rounding", Float(&b.rounding, 0, 1)},
                   {"noseDrop", Float(&b.noseDrop, 0, 0.9f)},
                   {"cabinLength", Positive(&b.cabinLength, 20)},
                   {"cabinWidth", Positive(&b.cabinWidth, 5)},
                   {"cabinHeight", Positive(&b.cabinHeight, 5)},
                   {"cabinOffset", Float(&b.cabinOffset, -10, 10)},
                   {"frontBumper", Float(&b.frontBumper, 0, 2)},
                   {"rearBumper", Float(&b.rearBumper, 0, 2)},
                   {"bumperHeight", Float(&b.bumperHeight, 0, 2)},
                   {"spoilerHeight", Float(&b.spoilerHeight, 0, 2)},
                   {"spoilerLength", Float(&b.spoilerLength, 0, 2)},
                   {"lightSize", Float(&b.lightSize, 0, 1)},
               })},
      {"colours", Section({
                      {"paint", Colour(&c.paint)},
                      {"trim", Colour(&c.trim)},
                      {"glass", Colour(&c.glass)},
                      {"rims", Colour(&c.rims)},
                      {"tyres", Colour(&c.tyres)},
                      {"lights", Colour(&c.lights)},
                  })},
      {"wheels", Section({
                     {"radius", Positive(&w.radius, 2)},
                     {"width", Positive(&w.width, 2)},
                     {"track", Positive(&w.track, 5)},
                     {"wheelbase", Positive(&w.wheelbase, 20)},
                     {"offset", Float(&w.offset, -5, 5)},
                     {"y", Float(&w.y, -3, 3)},
                     {"mass", Positive(&w.mass, 1000)},
                     {"friction", Float(&w.friction, 0, 10)},
                     {"maxSpin", Positive(&w.maxSpin, 10000)},
                 })},
      {"suspension", Section({
                         {"spring", Positive(&s.spring)},
                         {"damper", Float(&s.damper, 0, 1e6f)},
                         {"travel", Positive(&s.travel, 2)},
                     })},
      {"mass", Positive(&d.mass, 100000)},
      {"angularDrag", Float(&d.angularDrag, 0, 100)},
      {"centreOfMass", Point(&d.centreOfMass)},
  };
  // These sections sit at the top level beside "body" and "wheels", and all append to the same
  // list. The type's name is both the key and the registry lookup.
  for (const char* type : kTunedCarComponents)
    keys.push_back({type, ComponentFields(type, &d.components)});
  return keys;
}

}  // namespace

CarDefinitionResult ParseCarDefinition(std::string_view text, std::string_view fileName,
                                       std::string_view name) {
  CarDefinitionResult result;
  const std::string file(fileName);
  // Exceptions are turned off for the parse; broken text comes back as a discarded value instead.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    result.error = file + ": not JSON";
    return result;
  }
  CarDefinition d;
  d.name = std::string(name);
  int format = kFormat;
  try {
    ReadObject(j, "", DefinitionKeys(d, format));
  } catch (const Refusal& refusal) {
    result.error = file + ": " + refusal.message;
    return result;
  }
  if (d.displayName.empty()) d.displayName = d.name;
  // Moved out only after reading is over, since the readers point into d until then.
  result.definition = std::move(d);
  return result;
}

CarDefinitionResult LoadCarDefinition(std::string_view name) {
  CarDefinitionResult result;
  const std::string relative = "cars/" + std::string(name) + ".json";
  std::optional<std::filesystem::path> path = ResolveContentPath(relative, "car definition");
  if (!path) {
    result.error = relative + ": not a content path";
    return result;
  }
  SafeFile::ReadResult read = SafeFile::Read(path->string(), kMaxFileBytes);
  if (read.status == SafeFile::ReadStatus::Missing) {
    result.error = relative + ": no such file";
  } else if (read.status == SafeFile::ReadStatus::Unreadable) {
    result.error = relative + ": " + read.error;
  } else {
    // Gets the relative path as its file name, so parse errors begin like the ones above.
    result = ParseCarDefinition(read.contents, relative, name);
  }
  // The one place that logs; a direct caller of ParseCarDefinition has to report the error itself.
  if (!result) Log::Error("{}", result.error);
  return result;
}

}  // namespace fw::game
