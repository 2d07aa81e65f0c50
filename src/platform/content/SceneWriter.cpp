// Writing scene and template files: object trees to JSON text, through the type registry.
//
// The text is meant to be read by people and diffed: keys in a fixed order (the object's own
// keys first, then fields in the order their type lists them), only values that differ from
// their defaults, numbers in the shortest form that reads back exactly, small values on one
// line.

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/content/FileKeys.h"
#include "platform/content/SceneFile.h"
#include "platform/content/Staging.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/Utf8.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/prefs/SafeFile.h"

namespace fw {
namespace {

using Json = nlohmann::ordered_json;
using content_detail::FileKeyOf;

// Lines are kept within this many columns by putting what does not fit on lines of its own.
constexpr size_t kLineWidth = 100;

// ---- numbers and text ----

template <class F>
std::string Shortest(F value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// A float as the double that prints as the float's shortest exact form (0.1f becomes 0.1,
// not 0.10000000149011612).
Json FloatJson(float f) {
  if (std::isinf(f)) {
    return std::string(f > 0 ? content_detail::kInfinity : content_detail::kMinusInfinity);
  }
  return std::strtod(Shortest(f).c_str(), nullptr);
}

Json DoubleJson(double d) {
  if (std::isinf(d)) {
    return std::string(d > 0 ? content_detail::kInfinity : content_detail::kMinusInfinity);
  }
  return d;
}

void AppendNumber(const Json& j, std::string& out) {
  if (!j.is_number_float()) {
    out += j.dump();
    return;
  }
  const double d = j.get<double>();
  if (d == 0 && std::signbit(d)) {
    out += "-0.0";  // "-0" would read back as the integer 0
    return;
  }
  out += Shortest(d);
}

// JSON string text; damaged UTF-8 is mended (U+FFFD), so the file always reads back.
void AppendString(std::string_view s, std::string& out) {
  out += '"';
  for (char ch : SanitizeUtf8(s)) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20) {
      static const char* const kHex = "0123456789abcdef";
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += ch;
    }
  }
  out += '"';
}

void AppendInline(const Json& j, std::string& out) {
  if (j.is_string()) {
    AppendString(j.get_ref<const std::string&>(), out);
  } else if (j.is_number()) {
    AppendNumber(j, out);
  } else if (j.is_array()) {
    out += '[';
    bool first = true;
    for (const Json& e : j) {
      if (!first) out += ", ";
      first = false;
      AppendInline(e, out);
    }
    out += ']';
  } else if (j.is_object()) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : j.items()) {
      if (!first) out += ", ";
      first = false;
      AppendString(key, out);
      out += ": ";
      AppendInline(value, out);
    }
    out += '}';
  } else {
    out += j.dump();
  }
}

// A value goes on one line when that line fits; otherwise each element or member goes on a
// line of its own.
void AppendPretty(const Json& j, std::string& out, size_t indent, size_t column) {
  std::string line;
  AppendInline(j, line);
  if ((!j.is_structured() || j.empty()) || column + line.size() <= kLineWidth) {
    out += line;
    return;
  }
  const std::string inner(indent + 2, ' ');
  const bool isArray = j.is_array();
  out += isArray ? "[\n" : "{\n";
  size_t i = 0;
  for (const auto& [key, value] : j.items()) {
    out += inner;
    size_t at = inner.size();
    if (!isArray) {
      const size_t before = out.size();
      AppendString(key, out);
      out += ": ";
      at += out.size() - before;
    }
    AppendPretty(value, out, indent + 2, at);
    out += ++i < j.size() ? ",\n" : "\n";
  }
  out += std::string(indent, ' ');
  out += isArray ? ']' : '}';
}

// ---- values ----

// A field's value, read through its getter when it has no address.
class Held {
 public:
  Held(const FieldInfo& field, const void* instance) {
    if (const void* address = field.Address(instance)) {
      ptr_ = address;
    } else {
      box_ = std::make_unique<ValueBox>(*field.type);
      field.Read(instance, box_->get());
      ptr_ = box_->get();
    }
  }
  const void* get() const { return ptr_; }

 private:
  std::unique_ptr<ValueBox> box_;
  const void* ptr_ = nullptr;
};

// Euler angles when they give back exactly this rotation, which is what hand-made and
// generated content mostly holds; the four numbers otherwise.
Json QuaternionJson(const Quaternion& q) {
  const Vector3 e = q.eulerAngles();
  for (float step : {1.0f, 1000.0f}) {
    float r[3] = {std::round(e.x * step) / step, std::round(e.y * step) / step,
                  std::round(e.z * step) / step};
    for (float& a : r) {
      if (a >= 360.0f) a -= 360.0f;
      if (a == 0.0f) a = 0.0f;  // no "-0.0" in files
    }
    if (Quaternion::Euler(r[0], r[1], r[2]) == q)
      return Json::array({FloatJson(r[0]), FloatJson(r[1]), FloatJson(r[2])});
  }
  return Json::array({FloatJson(q.x), FloatJson(q.y), FloatJson(q.z), FloatJson(q.w)});
}

class Writer {
 public:
  explicit Writer(std::span<GameObject* const> roots) {
    for (GameObject* root : roots) {
      if (root) Collect(*root, "");
    }
  }

  std::string Text() {
    // The first pass only finds which objects are referenced, so that those (and only those)
    // get ids; the second writes.
    collecting_ = true;
    Document();
    collecting_ = false;
    AssignIds();
    const Json doc = Document();
    std::string out;
    AppendPretty(doc, out, 0, 0);
    out += '\n';
    return out;
  }

 private:
  struct Item {
    GameObject* object;
    std::string path;
  };

  void Collect(GameObject& object, const std::string& parentPath) {
    if (index_.count(&object)) return;  // a root given twice, or below another one
    std::string path = parentPath.empty() ? object.name() : parentPath + "/" + object.name();
    index_.emplace(&object, items_.size());
    items_.push_back({&object, path});
    for (Transform* child : object.transform()->children())
      Collect(*child->gameObject(), path);
  }

  void AssignIds() {
    std::set<std::string> used;
    for (const Item& item : items_) {
      if (!referenced_.count(item.object)) continue;
      // Unique as written: paths that differ only in bytes that are not UTF-8 are one text
      // in the file.
      const std::string path = SanitizeUtf8(item.path);
      std::string id = path;
      for (int n = 2; !used.insert(id).second; ++n)
        id = path + "#" + std::to_string(n);
      ids_[item.object] = id;
    }
  }

  void Warn(const std::string& where, const std::string& what) {
    if (!collecting_) Log::Warning("writing a scene file: {}: {}", where, what);
  }

  Json Document() {
    Json objects = Json::array();
    for (const Item& item : items_) {
      const Transform* parent = item.object->transform()->parent();
      if (!parent || !index_.count(parent->gameObject())) {
        objects.push_back(ObjectJson(*item.object));
      }
    }
    Json doc = Json::object();
    doc["format"] = content_detail::kFormatVersion;
    doc["objects"] = std::move(objects);
    return doc;
  }

  Json ObjectJson(GameObject& object) {
    const std::string& path = items_[index_.at(&object)].path;
    Json j = Json::object();
    j["name"] = object.name();
    if (auto it = ids_.find(&object); it != ids_.end()) j["id"] = it->second;
    if (object.tag() != "Untagged") j["tag"] = object.tag();
    if (object.layer() != 0) j["layer"] = object.layer();
    if (!object.activeSelf()) j["active"] = false;

    Json transform = Json::object();
    Json components = Json::array();
    for (Component* c : object.components()) {
      const TypeInfo* type = TypeRegistry::Of(*c);
      const bool isTransform = c == object.transform();
      if (!type) {
        Warn(path, "a component of a type the registry does not know is left out");
        continue;
      }
      if (isTransform) {
        if (type->cppType() != std::type_index(typeid(Transform))) transform["type"] = type->name();
        Fields(*type, type->InstanceOf(c), path + ", transform", true, transform);
        continue;
      }
      Json entry = Json::object();
      entry["type"] = type->name();
      Json fields = Json::object();
      Fields(*type, type->InstanceOf(c), path + ", " + type->name(), false, fields);
      if (!fields.empty()) entry["fields"] = std::move(fields);
      components.push_back(std::move(entry));
    }
    if (!transform.empty()) j["transform"] = std::move(transform);
    if (!components.empty()) j["components"] = std::move(components);
    if (object.transform()->childCount() > 0) {
      Json children = Json::array();
      for (Transform* child : object.transform()->children()) {
        children.push_back(ObjectJson(*child->gameObject()));
      }
      j["children"] = std::move(children);
    }
    return j;
  }

  // The saved fields that differ from the defaults (from `defaults`, an instance of the same
  // type, when given; from the type's own defaults otherwise).
  void Fields(const TypeInfo& type, const void* instance, const std::string& where,
              bool isTransform, Json& out, const void* defaults = nullptr) {
    if (!defaults) defaults = type.defaults();
    for (const FieldInfo& field : type.fields()) {
      if (!field.saved() || field.Equals(instance, defaults)) continue;
      Held value(field, instance);
      Held fallback(field, defaults);
      out[std::string(FileKeyOf(field.name, isTransform))] =
          Value(*field.type, value.get(), fallback.get(), where + ", field " + field.name);
    }
  }

  Json Value(const ValueType& type, const void* v, const void* defaults, const std::string& where) {
    switch (type.kind) {
      case FieldKind::Bool:
        return *static_cast<const bool*>(v);
      case FieldKind::Int:
      case FieldKind::Enum:
        return type.getInt(v);
      case FieldKind::Float:
        return Float(*static_cast<const float*>(v), where);
      case FieldKind::Double: {
        const double d = *static_cast<const double*>(v);
        if (std::isnan(d)) {
          Warn(where, "not a number; written as 0");
          return 0;
        }
        return DoubleJson(d);
      }
      case FieldKind::String:
        return *static_cast<const std::string*>(v);
      case FieldKind::Vector2: {
        const auto& p = *static_cast<const Vector2*>(v);
        return Floats({p.x, p.y}, where);
      }
      case FieldKind::Vector3: {
        const auto& p = *static_cast<const Vector3*>(v);
        return Floats({p.x, p.y, p.z}, where);
      }
      case FieldKind::Vector4: {
        const auto& p = *static_cast<const Vector4*>(v);
        return Floats({p.x, p.y, p.z, p.w}, where);
      }
      case FieldKind::Quaternion: {
        const auto& q = *static_cast<const Quaternion*>(v);
        if (std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z) || std::isnan(q.w)) {
          return Floats({q.x, q.y, q.z, q.w}, where);
        }
        return QuaternionJson(q);
      }
      case FieldKind::Color: {
        const auto& c = *static_cast<const Color*>(v);
        return Floats({c.r, c.g, c.b, c.a}, where);
      }
      case FieldKind::Rect: {
        const auto& r = *static_cast<const Rect*>(v);
        return Floats({r.x, r.y, r.width, r.height}, where);
      }
      case FieldKind::Curve: {
        Json keys = Json::array();
        for (const Keyframe& k : static_cast<const Curve*>(v)->keys()) {
          if (k.inTangent == 0 && k.outTangent == 0) {
            keys.push_back(Floats({k.time, k.value}, where));
          } else {
            keys.push_back(Floats({k.time, k.value, k.inTangent, k.outTangent}, where));
          }
        }
        return keys;
      }
      case FieldKind::ObjectRef:
      case FieldKind::ComponentRef:
        return Reference(type, v, where);
      case FieldKind::List: {
        Json list = Json::array();
        const size_t n = type.listSize(v);
        for (size_t i = 0; i < n; ++i) {
          // Elements read back from their own defaults, so they are written against those.
          list.push_back(Value(*type.element, type.listAt(const_cast<void*>(v), i), nullptr,
                               where + "[" + std::to_string(i) + "]"));
        }
        return list;
      }
      case FieldKind::Struct: {
        Json fields = Json::object();
        Fields(*type.structType(), v, where, false, fields, defaults);
        return fields;
      }
      case FieldKind::Custom:
        return type.toText(v);
    }
    return nullptr;
  }

  Json Float(float f, const std::string& where) {
    if (std::isnan(f)) {
      Warn(where, "not a number; written as 0");
      return 0;
    }
    return FloatJson(f);
  }

  Json Floats(std::initializer_list<float> values, const std::string& where) {
    Json list = Json::array();
    for (float f : values)
      list.push_back(Float(f, where));
    return list;
  }

  Json Reference(const ValueType& type, const void* v, const std::string& where) {
    Object* target = Object::Find(type.getRef(v));
    if (!target) return nullptr;
    auto* object = dynamic_cast<GameObject*>(target);
    auto* component = dynamic_cast<Component*>(target);
    if (component) object = component->gameObject();
    if (!object || !index_.count(object)) {
      Warn(where, "the reference leads out of what is written; it is left empty");
      return nullptr;
    }
    if (collecting_) {
      referenced_.insert(object);
      return nullptr;
    }
    const std::string& id = ids_.at(object);
    if (!component) return id;
    // An object's id stands for its first component of the kind the field holds.
    for (Component* c : object->components()) {
      if (!type.accepts(c)) continue;
      if (c == component) return id;
      break;
    }
    const TypeInfo* targetType = TypeRegistry::Of(*component);
    if (!targetType) {
      Warn(where, "the referenced component's type is not registered; it is left empty");
      return nullptr;
    }
    int index = 0;
    for (Component* c : object->components()) {
      if (c == component) break;
      if (TypeRegistry::Of(*c) == targetType) ++index;
    }
    Json ref = Json::object();
    ref["object"] = id;
    ref["component"] = targetType->name();
    if (index > 0) ref["index"] = index;
    return ref;
  }

  std::vector<Item> items_;
  std::unordered_map<const GameObject*, size_t> index_;
  std::set<const GameObject*> referenced_;
  std::unordered_map<const GameObject*, std::string> ids_;
  bool collecting_ = false;
};

}  // namespace

namespace SceneFile {

std::string WriteText(std::span<GameObject* const> roots) {
  content_detail::EnsureCoreTypes();
  return Writer(roots).Text();
}

bool WriteFile(const std::filesystem::path& path, std::span<GameObject* const> roots,
               std::string* error) {
  std::string why;
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (!SafeFile::Write(path.string(), WriteText(roots), false, &why)) {
    Log::Error("{}: cannot be written: {}", path.string(), why);
    if (error) *error = why;
    return false;
  }
  return true;
}

}  // namespace SceneFile
}  // namespace fw
