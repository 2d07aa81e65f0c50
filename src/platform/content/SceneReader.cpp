// Reading scene and template files: JSON text to object trees, through the type registry.

#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/content/ContentRoot.h"
#include "platform/content/FileKeys.h"
#include "platform/content/SceneFile.h"
#include "platform/content/Staging.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace fw {
namespace {

using Json = nlohmann::json;
using content_detail::FileKeyOf;

// Deeper trees than this are taken for damage (a car is half a dozen levels deep).
constexpr int kMaxDepth = 64;
// Larger files are taken for damage too.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// The entry a message is about: object path, component and field.
struct Entry {
  std::string object;
  std::string component;
  std::string field;

  std::string Describe() const {
    std::string out;
    auto add = [&out](const char* what, const std::string& name) {
      if (name.empty()) return;
      if (!out.empty()) out += ", ";
      out += what;
      out += ' ';
      out += Quoted(name);
    };
    add("object", object);
    add("component", component);
    add("field", field);
    return out;
  }
};

// A number of a float or double field: JSON numbers, or the strings for the infinities.
bool ReadNumber(const Json& j, double& out) {
  if (j.is_number()) {
    out = j.get<double>();
    return std::isfinite(out);
  }
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == content_detail::kInfinity) {
      out = std::numeric_limits<double>::infinity();
      return true;
    }
    if (s == content_detail::kMinusInfinity) {
      out = -std::numeric_limits<double>::infinity();
      return true;
    }
  }
  return false;
}

bool ReadFloat(const Json& j, float& out) {
  double d = 0;
  if (!ReadNumber(j, d)) return false;
  if (std::isfinite(d) && std::fabs(d) > FLT_MAX) return false;
  out = static_cast<float>(d);
  return true;
}

class Reader {
 public:
  Reader(std::string_view file, Scene staging) : file_(file), staging_(staging) {}

  bool Read(const Json& doc, SceneFile::Kind kind) {
    if (!doc.is_object()) return Fail({}, "the file must hold a JSON object");
    for (const auto& [key, value] : doc.items()) {
      if (key != "format" && key != "objects") return Fail({}, "unknown key " + Quoted(key));
    }
    if (auto it = doc.find("format"); it != doc.end()) {
      if (!it->is_number_integer() || it->get<int64_t>() != content_detail::kFormatVersion) {
        return Fail({}, "format must be " + std::to_string(content_detail::kFormatVersion));
      }
    }
    auto objects = doc.find("objects");
    if (objects == doc.end() || !objects->is_array()) {
      return Fail({}, "\"objects\" must be a list of objects");
    }
    if (kind == SceneFile::Kind::Template && objects->size() != 1) {
      return Fail(
          {}, "a template holds exactly one root object, not " + std::to_string(objects->size()));
    }
    for (const Json& object : *objects) {
      if (!ReadObject(object, nullptr, "", 0)) return false;
    }
    for (const Pending& p : pending_) {
      if (!ReadFields(*p.type, p.type->InstanceOf(p.component), *p.fields, p.entry,
                      p.isTransform)) {
        return false;
      }
    }
    return true;
  }

  std::vector<GameObject*> roots;
  std::string error;

 private:
  struct Pending {
    Component* component;
    const TypeInfo* type;
    const Json* fields;
    Entry entry;
    bool isTransform;
  };

  bool Fail(const Entry& entry, const std::string& what) {
    if (error.empty()) {
      const std::string where = entry.Describe();
      error = file_ + ": " + (where.empty() ? "" : where + ": ") + what;
    }
    return false;
  }

  bool AddId(const Json& id, Object* object, const Entry& entry) {
    if (!id.is_string() || id.get_ref<const std::string&>().empty()) {
      return Fail(entry, "\"id\" must be a non-empty string");
    }
    if (!ids_.emplace(id.get<std::string>(), object).second) {
      return Fail(entry, "the id " + Quoted(id.get<std::string>()) + " is used twice");
    }
    return true;
  }

  // Pass one: the object, its transform, its components and its children.
  bool ReadObject(const Json& j, Transform* parent, const std::string& parentPath, int depth) {
    Entry entry{parentPath.empty() ? "(root)" : parentPath + "/(child)", "", ""};
    if (!j.is_object()) return Fail(entry, "an object entry must be a JSON object");
    std::string name = "GameObject";
    if (auto it = j.find("name"); it != j.end()) {
      if (!it->is_string()) return Fail(entry, "\"name\" must be a string");
      name = it->get<std::string>();
    }
    entry.object = parentPath.empty() ? name : parentPath + "/" + name;
    if (depth >= kMaxDepth) {
      return Fail(entry, "objects are nested deeper than " + std::to_string(kMaxDepth));
    }
    for (const auto& [key, value] : j.items()) {
      if (key != "name" && key != "id" && key != "tag" && key != "layer" && key != "active" &&
          key != "transform" && key != "components" && key != "children") {
        return Fail(entry, "unknown key " + Quoted(key));
      }
    }

    GameObject* go = GameObject::Create(name, staging_);
    if (parent) {
      go->transform()->SetParent(parent, false);
    } else {
      roots.push_back(go);  // from here on a failure cleans it up
    }
    if (auto it = j.find("id"); it != j.end() && !AddId(*it, go, entry)) return false;
    if (auto it = j.find("tag"); it != j.end()) {
      if (!it->is_string()) return Fail(entry, "\"tag\" must be a string");
      go->SetTag(it->get<std::string>());
    }
    if (auto it = j.find("layer"); it != j.end()) {
      if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 31) {
        return Fail(entry, "\"layer\" must be a whole number from 0 to 31");
      }
      go->SetLayer(static_cast<int>(it->get<int64_t>()));
    }
    if (auto it = j.find("active"); it != j.end()) {
      if (!it->is_boolean()) return Fail(entry, "\"active\" must be true or false");
      go->SetActive(it->get<bool>());
    }
    if (auto it = j.find("transform"); it != j.end() && !ReadTransform(*go, *it, entry)) {
      return false;
    }
    if (auto it = j.find("components"); it != j.end()) {
      if (!it->is_array()) return Fail(entry, "\"components\" must be a list");
      for (size_t i = 0; i < it->size(); ++i) {
        if (!ReadComponent(*go, (*it)[i], entry, i)) return false;
      }
    }
    if (auto it = j.find("children"); it != j.end()) {
      if (!it->is_array()) return Fail(entry, "\"children\" must be a list");
      for (const Json& child : *it) {
        if (!ReadObject(child, go->transform(), entry.object, depth + 1)) return false;
      }
    }
    return true;
  }

  bool ReadTransform(GameObject& go, const Json& j, Entry entry) {
    entry.component = "transform";
    if (!j.is_object()) return Fail(entry, "\"transform\" must be a JSON object");
    const TypeInfo* type = TypeRegistry::Find(std::type_index(typeid(Transform)));
    if (auto it = j.find("type"); it != j.end()) {
      if (!it->is_string()) return Fail(entry, "\"type\" must be a string");
      const std::string& name = it->get_ref<const std::string&>();
      type = TypeRegistry::Find(name);
      if (!type || !type->isComponent())
        return Fail(entry, "unknown transform type " + Quoted(name));
      if (name != "Transform") {
        Component* made = type->AddTo(go);
        if (!made || made != go.transform()) {
          return Fail(entry, Quoted(name) + " is not a transform type");
        }
      }
    }
    if (!type) return Fail(entry, "the Transform type is not registered");
    // Fields that point at other objects wait until every object exists.
    if (type->hasReferences()) {
      pending_.push_back({go.transform(), type, &j, entry, true});
      return true;
    }
    return ReadFields(*type, type->InstanceOf(go.transform()), j, entry, true);
  }

  bool ReadComponent(GameObject& go, const Json& j, Entry entry, size_t index) {
    entry.component = "#" + std::to_string(index + 1);
    if (!j.is_object()) return Fail(entry, "a component entry must be a JSON object");
    auto typeIt = j.find("type");
    if (typeIt == j.end() || !typeIt->is_string()) return Fail(entry, "\"type\" must be a string");
    const std::string& name = typeIt->get_ref<const std::string&>();
    entry.component = name;
    for (const auto& [key, value] : j.items()) {
      if (key != "type" && key != "id" && key != "fields") {
        return Fail(entry, "unknown key " + Quoted(key));
      }
    }
    const TypeInfo* type = TypeRegistry::Find(name);
    if (!type || !type->isComponent()) return Fail(entry, "unknown component type " + Quoted(name));
    Transform* before = go.transform();
    Component* c = type->AddTo(go);
    if (!c) return Fail(entry, "cannot be added");
    if (go.transform() != before || c == go.transform()) {
      return Fail(entry, "a transform type goes in \"transform\", not in \"components\"");
    }
    if (auto it = j.find("id"); it != j.end() && !AddId(*it, c, entry)) return false;
    if (auto it = j.find("fields"); it != j.end()) {
      pending_.push_back({c, type, &*it, entry, false});
    }
    return true;
  }

  // Sets the fields of an instance (a component or a nested struct) in the order the type
  // lists them, so values that depend on each other (an anchored position after the anchors)
  // come out the same whatever order the file has them in.
  bool ReadFields(const TypeInfo& type, void* instance, const Json& j, const Entry& entry,
                  bool isTransform) {
    if (!j.is_object()) return Fail(entry, "the fields must be a JSON object");
    size_t known = 0;
    for (const FieldInfo& field : type.fields()) {
      if (!field.saved()) continue;
      auto it = j.find(std::string(FileKeyOf(field.name, isTransform)));
      if (it == j.end()) continue;
      ++known;
      Entry at = entry;
      at.field = entry.field.empty() ? std::string(it.key()) : entry.field + "." + it.key();
      if (!ReadField(field, instance, *it, at)) return false;
    }
    const size_t expected = j.size() - (isTransform && j.contains("type") ? 1 : 0);
    if (known == expected) return true;
    for (const auto& [key, value] : j.items()) {
      if (isTransform && key == "type") continue;
      if (!KnowsKey(type, key, isTransform)) {
        Entry at = entry;
        at.field = entry.field.empty() ? key : entry.field + "." + key;
        return Fail(at, "unknown field");
      }
    }
    return true;
  }

  static bool KnowsKey(const TypeInfo& type, std::string_view key, bool isTransform) {
    for (const FieldInfo& field : type.fields()) {
      if (field.saved() && FileKeyOf(field.name, isTransform) == key) return true;
    }
    return false;
  }

  bool ReadField(const FieldInfo& field, void* instance, const Json& j, const Entry& entry) {
    if (void* address = field.Address(instance)) return ReadValue(*field.type, address, j, entry);
    // A property: read it, change what the file says, write it back.
    ValueBox box(*field.type);
    field.Read(instance, box.get());
    if (!ReadValue(*field.type, box.get(), j, entry)) return false;
    field.Write(instance, box.get());
    return true;
  }

  bool Expect(bool ok, const Json& j, const Entry& entry, const char* what) {
    if (ok) return true;
    return Fail(entry, std::string("expected ") + what + ", found " + Describe(j));
  }

  static std::string Describe(const Json& j) {
    if (j.is_number()) return "the number " + j.dump();
    if (j.is_boolean()) return j.get<bool>() ? "true" : "false";
    if (j.is_string() && j.get_ref<const std::string&>().size() <= 40)
      return "the string " + j.dump();
    if (j.is_array()) return "a list of " + std::to_string(j.size());
    return std::string("a ") + j.type_name();
  }

  // Reads n floats from a list of exactly n numbers.
  bool ReadFloats(const Json& j, size_t n, float* out, const Entry& entry, const char* what) {
    if (!j.is_array() || j.size() != n) return Expect(false, j, entry, what);
    for (size_t i = 0; i < n; ++i) {
      if (!ReadFloat(j[i], out[i])) return Expect(false, j[i], entry, "a number in float range");
    }
    return true;
  }

  // A value made of n floats, written as a list of n numbers.
  template <class V, class Make>
  bool ReadPacked(void* value, const Json& j, size_t n, const Entry& entry, const char* what,
                  Make make) {
    float f[4];
    if (!ReadFloats(j, n, f, entry, what)) return false;
    *static_cast<V*>(value) = make(f);
    return true;
  }

  bool ReadValue(const ValueType& type, void* value, const Json& j, const Entry& entry) {
    switch (type.kind) {
      case FieldKind::Bool:
        if (!Expect(j.is_boolean(), j, entry, "true or false")) return false;
        *static_cast<bool*>(value) = j.get<bool>();
        return true;
      case FieldKind::Int:
      case FieldKind::Enum: {
        if (!Expect(j.is_number_integer(), j, entry, "a whole number")) return false;
        if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(INT64_MAX)) {
          return Fail(entry, j.dump() + " is out of range");
        }
        const int64_t v = j.get<int64_t>();
        type.setInt(value, v);
        if (type.getInt(value) != v) return Fail(entry, j.dump() + " is out of range");
        return true;
      }
      case FieldKind::Float:
        return Expect(ReadFloat(j, *static_cast<float*>(value)), j, entry,
                      "a number in float range");
      case FieldKind::Double:
        return Expect(ReadNumber(j, *static_cast<double*>(value)), j, entry, "a number");
      case FieldKind::String:
        if (!Expect(j.is_string(), j, entry, "a string")) return false;
        *static_cast<std::string*>(value) = j.get<std::string>();
        return true;
      case FieldKind::Vector2:
        return ReadPacked<Vector2>(value, j, 2, entry, "[x, y]",
                                   [](const float* f) { return Vector2(f[0], f[1]); });
      case FieldKind::Vector3:
        return ReadPacked<Vector3>(value, j, 3, entry, "[x, y, z]",
                                   [](const float* f) { return Vector3(f[0], f[1], f[2]); });
      case FieldKind::Vector4:
        return ReadPacked<Vector4>(value, j, 4, entry, "[x, y, z, w]",
                                   [](const float* f) { return Vector4(f[0], f[1], f[2], f[3]); });
      case FieldKind::Quaternion:
        if (j.is_array() && j.size() == 3) {
          return ReadPacked<Quaternion>(
              value, j, 3, entry, "Euler angles [x, y, z]",
              [](const float* f) { return Quaternion::Euler(f[0], f[1], f[2]); });
        }
        return ReadPacked<Quaternion>(
            value, j, 4, entry, "Euler angles [x, y, z] or a quaternion [x, y, z, w]",
            [](const float* f) { return Quaternion(f[0], f[1], f[2], f[3]); });
      case FieldKind::Color:
        return ReadColor(*static_cast<Color*>(value), j, entry);
      case FieldKind::Rect:
        return ReadPacked<Rect>(value, j, 4, entry, "[x, y, width, height]",
                                [](const float* f) { return Rect(f[0], f[1], f[2], f[3]); });
      case FieldKind::Curve:
        return ReadCurve(*static_cast<Curve*>(value), j, entry);
      case FieldKind::ObjectRef:
      case FieldKind::ComponentRef:
        return ReadRef(type, value, j, entry);
      case FieldKind::List: {
        if (!Expect(j.is_array(), j, entry, "a list")) return false;
        // Elements start from their own defaults, never from what the list held before.
        type.listResize(value, 0);
        type.listResize(value, j.size());
        for (size_t i = 0; i < j.size(); ++i) {
          Entry at = entry;
          at.field += "[" + std::to_string(i) + "]";
          if (!ReadValue(*type.element, type.listAt(value, i), j[i], at)) return false;
        }
        return true;
      }
      case FieldKind::Struct:
        return ReadFields(*type.structType(), value, j, entry, false);
      case FieldKind::Custom:
        if (!Expect(j.is_string(), j, entry, "a string")) return false;
        if (!type.fromText(value, j.get_ref<const std::string&>())) {
          return Fail(entry, Describe(j) + " is not a value this field knows");
        }
        return true;
    }
    return Fail(entry, "a field of an unknown kind");
  }

  bool ReadColor(Color& out, const Json& j, const Entry& entry) {
    const char* what = "a colour [r, g, b, a], [r, g, b] or \"#RRGGBB[AA]\"";
    if (j.is_string()) {
      auto c = Color::FromHex(j.get_ref<const std::string&>());
      if (!c) return Expect(false, j, entry, what);
      out = *c;
      return true;
    }
    const size_t n = j.is_array() && j.size() == 3 ? 3 : 4;
    return ReadPacked<Color>(&out, j, n, entry, what, [n](const float* f) {
      return Color(f[0], f[1], f[2], n == 3 ? 1.0f : f[3]);
    });
  }

  bool ReadCurve(Curve& out, const Json& j, const Entry& entry) {
    if (!Expect(j.is_array(), j, entry, "a list of keys")) return false;
    std::vector<Keyframe> keys;
    keys.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      const Json& k = j[i];
      Entry at = entry;
      at.field += "[" + std::to_string(i) + "]";
      if (!k.is_array() || (k.size() != 2 && k.size() != 4)) {
        return Expect(false, k, at, "a key [time, value] or [time, value, inTangent, outTangent]");
      }
      Keyframe key;
      if (!ReadFloat(k[0], key.time) || !std::isfinite(key.time) || !ReadFloat(k[1], key.value) ||
          !std::isfinite(key.value)) {
        return Fail(at, "a key's time and value must be finite numbers");
      }
      if (k.size() == 4 && (!ReadFloat(k[2], key.inTangent) || !ReadFloat(k[3], key.outTangent))) {
        return Fail(at, "a key's tangents must be numbers, \"Infinity\" or \"-Infinity\"");
      }
      if (!keys.empty() && !(key.time > keys.back().time)) {
        return Fail(at, "the keys' times must increase");
      }
      keys.push_back(key);
    }
    out = Curve(std::move(keys));
    return true;
  }

  Object* FindId(const std::string& id, const Entry& entry) {
    auto it = ids_.find(id);
    if (it == ids_.end()) {
      Fail(entry, "the reference " + Quoted(id) + " does not resolve");
      return nullptr;
    }
    return it->second;
  }

  bool ReadRef(const ValueType& type, void* value, const Json& j, const Entry& entry) {
    if (j.is_null()) {
      type.setRef(value, nullptr);
      return true;
    }
    const bool wantsObject = type.kind == FieldKind::ObjectRef;
    Object* target = nullptr;
    if (j.is_string()) {
      target = FindId(j.get<std::string>(), entry);
      if (!target) return false;
      if (auto* go = dynamic_cast<GameObject*>(target); go && !wantsObject) {
        // An object stands for its first component of the kind the field holds.
        target = nullptr;
        for (Component* c : go->components()) {
          if (type.accepts(c)) {
            target = c;
            break;
          }
        }
        if (!target) {
          return Fail(entry, "the object " + j.dump() + " has no component this field can hold");
        }
      }
    } else if (j.is_object()) {
      for (const auto& [key, v] : j.items()) {
        if (key != "object" && key != "component" && key != "index") {
          return Fail(entry, "unknown key " + Quoted(key) + " in a reference");
        }
      }
      auto object = j.find("object");
      if (object == j.end() || !object->is_string()) {
        return Fail(entry, "a reference names its \"object\" by id");
      }
      Object* found = FindId(object->get<std::string>(), entry);
      if (!found) return false;
      auto* go = dynamic_cast<GameObject*>(found);
      if (!go) return Fail(entry, "the id " + object->dump() + " is not an object's");
      target = go;
      if (auto component = j.find("component"); component != j.end()) {
        int64_t index = 0;
        if (auto i = j.find("index"); i != j.end()) {
          if (!i->is_number_integer() || i->get<int64_t>() < 0) {
            return Fail(entry, "a reference's \"index\" must be a whole number from 0");
          }
          index = i->get<int64_t>();
        }
        if (!component->is_string()) return Fail(entry, "\"component\" must be a type name");
        target = TypeRegistry::GetComponent(*go, component->get_ref<const std::string&>(), index);
        if (!target) {
          return Fail(entry, "the object " + object->dump() + " has no component " +
                                 component->dump() +
                                 (index ? " number " + std::to_string(index) : std::string()));
        }
      } else if (j.contains("index")) {
        return Fail(entry, "an \"index\" needs a \"component\"");
      } else if (!wantsObject) {
        return ReadRef(type, value, *object, entry);
      }
    } else {
      return Expect(false, j, entry, "a reference (an id, {\"object\": id, ...} or null)");
    }
    if (!type.setRef(value, target)) {
      return Fail(entry, wantsObject
                             ? "the reference names a component; this field holds an object"
                             : "the referenced component is not of the kind this field holds");
    }
    return true;
  }

  std::string file_;
  Scene staging_;
  std::vector<Pending> pending_;
  std::unordered_map<std::string, Object*> ids_;
};

// "[json.exception.parse_error.101] parse error at line 2, column 3: ..." without the prefix.
std::string ParseMessage(const char* what) {
  std::string text = what;
  if (text.rfind("[json.exception.", 0) == 0) {
    if (size_t close = text.find("] "); close != std::string::npos) text.erase(0, close + 2);
  }
  return text;
}

SceneFileResult Finish(SceneFileResult result) {
  if (!result.ok) Log::Error("{}", result.error);
  return result;
}

SceneFileResult Failed(std::string error) {
  SceneFileResult result;
  result.error = std::move(error);
  return Finish(std::move(result));
}

// Messages name content files by their path in the content folder, others by their path.
SceneFileResult ReadNamedFile(const std::filesystem::path& path, const std::string& name,
                              Scene into, SceneFile::Kind kind) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return Failed(name + ": no such file");
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxFileBytes) return Failed(name + ": too large or unreadable");
  std::ifstream in(path, std::ios::binary);
  std::string text(static_cast<size_t>(size), '\0');
  if (!in.read(text.data(), static_cast<std::streamsize>(size))) {
    return Failed(name + ": cannot be read");
  }
  return SceneFile::ReadText(text, name, into, kind);
}

}  // namespace

namespace SceneFile {

SceneFileResult ReadText(std::string_view text, std::string_view fileName, Scene into, Kind kind) {
  const std::string file(fileName);
  if (!into.isLoaded()) return Failed(file + ": the scene to read into is not loaded");
  content_detail::EnsureCoreTypes();
  Json doc;
  try {
    doc = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    return Failed(file + ": not valid JSON: " + ParseMessage(e.what()));
  }
  Reader reader(file, content_detail::StagingScene());
  bool ok = false;
  try {
    ok = reader.Read(doc, kind);
  } catch (const std::exception& e) {
    // The reader checks every value before it uses it; this is a last line of defence.
    if (reader.error.empty()) reader.error = file + ": cannot be read: " + e.what();
  }
  SceneFileResult result;
  if (!ok) {
    content_detail::Discard(reader.roots);
    result.error = std::move(reader.error);
    return Finish(std::move(result));
  }
  std::vector<Ref<GameObject>> made(reader.roots.begin(), reader.roots.end());
  content_detail::PlaceRoots(reader.roots, into);
  result.ok = true;
  // Routines that ran on arrival may have removed some of the objects again.
  for (const Ref<GameObject>& root : made) {
    if (GameObject* go = root.get()) result.roots.push_back(go);
  }
  return result;
}

SceneFileResult ReadFile(const std::filesystem::path& path, Scene into, Kind kind) {
  return ReadNamedFile(path, path.string(), into, kind);
}

SceneFileResult ReadContent(std::string_view relativePath, Scene into, Kind kind) {
  auto path = ResolveContentPath(relativePath, "scene file");
  if (!path) {
    SceneFileResult refused;  // the refusal is logged already
    refused.error = std::string(relativePath) + ": the path leads out of the content folder";
    return refused;
  }
  return ReadNamedFile(*path, std::string(relativePath), into, kind);
}

void InstallSceneLoader() {
  SceneManager::SetFileLoader(
      [](const std::string& path) { return ReadContent(path, SceneManager::GetActiveScene()).ok; });
}

}  // namespace SceneFile
}  // namespace fw
