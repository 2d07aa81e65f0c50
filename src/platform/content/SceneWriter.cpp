// Writing scene and template files: object trees to JSON text, through the type registry. The
// tree is built of content::Node (ContentText.h), the values the reader reads, and printed here.
//
// The text is meant to be read by people and diffed: keys in a fixed order (the object's own
// keys first, then fields in the order their type lists them), only values that differ from
// their defaults, numbers in the shortest form that reads back exactly, small values on one
// line.

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/content/ContentRead.h"
#include "platform/content/ContentText.h"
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

using content::Node;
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

// ---- the tree: the values the reader reads (content::Node) ----

Node Integer(int64_t value) {
  return Node::MakeNumber(static_cast<double>(value), true, value);
}

Node String(std::string text) {
  return Node::MakeString(std::move(text));
}

Node Number(double d) {
  if (std::isinf(d)) {
    return String(std::string(d > 0 ? content::kInfinity : content::kMinusInfinity));
  }
  return Node::MakeNumber(d, false, 0);
}

// A float as the double that prints as the float's shortest exact form (0.1f becomes 0.1,
// not 0.10000000149011612).
Node FloatNode(float f) {
  if (std::isinf(f)) return Number(f);
  return Number(std::strtod(Shortest(f).c_str(), nullptr));
}

void AppendNumber(const Node& n, std::string& out) {
  if (n.isInteger()) {
    out += std::to_string(n.integer());
    return;
  }
  const double d = n.number();
  if (d == 0 && std::signbit(d)) {
    out += "-0.0";  // "-0" would read back as the integer 0
    return;
  }
  out += Shortest(d);
}

// An object's members in the order they are first set; setting a key again replaces its value.
class Members {
 public:
  void Set(std::string_view key, Node value) {
    for (size_t i = 0; i < keys_.size(); ++i) {
      if (keys_[i] == key) {
        values_[i] = std::move(value);
        return;
      }
    }
    keys_.emplace_back(key);
    values_.push_back(std::move(value));
  }
  bool empty() const { return keys_.empty(); }
  Node Make() { return Node::MakeObject(std::move(keys_), std::move(values_)); }

 private:
  std::vector<std::string> keys_;
  std::vector<Node> values_;
};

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

void AppendInline(const Node& n, std::string& out) {
  switch (n.kind()) {
    case Node::Kind::Null:
      out += "null";
      return;
    case Node::Kind::Bool:
      out += n.boolean() ? "true" : "false";
      return;
    case Node::Kind::Number:
      AppendNumber(n, out);
      return;
    case Node::Kind::String:
      AppendString(n.string(), out);
      return;
    case Node::Kind::List:
    case Node::Kind::Object:
      break;
  }
  const bool isList = n.isList();
  out += isList ? '[' : '{';
  for (size_t i = 0; i < n.size(); ++i) {
    if (i > 0) out += ", ";
    if (!isList) {
      AppendString(n.keys()[i], out);
      out += ": ";
    }
    AppendInline(n[i], out);
  }
  out += isList ? ']' : '}';
}

// A value goes on one line when that line fits; otherwise each element or member goes on a
// line of its own.
void AppendPretty(const Node& n, std::string& out, size_t indent, size_t column) {
  std::string line;
  AppendInline(n, line);
  if (!(n.isList() || n.isObject()) || n.size() == 0 || column + line.size() <= kLineWidth) {
    out += line;
    return;
  }
  const std::string inner(indent + 2, ' ');
  const bool isList = n.isList();
  out += isList ? "[\n" : "{\n";
  for (size_t i = 0; i < n.size(); ++i) {
    out += inner;
    size_t at = inner.size();
    if (!isList) {
      const size_t before = out.size();
      AppendString(n.keys()[i], out);
      out += ": ";
      at += out.size() - before;
    }
    AppendPretty(n[i], out, indent + 2, at);
    out += i + 1 < n.size() ? ",\n" : "\n";
  }
  out += std::string(indent, ' ');
  out += isList ? ']' : '}';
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

Node FloatList(std::initializer_list<float> values) {
  std::vector<Node> list;
  for (float f : values)
    list.push_back(FloatNode(f));
  return Node::MakeList(std::move(list));
}

// Euler angles when they give back exactly this rotation, which is what hand-made and
// generated content mostly holds; the four numbers otherwise.
Node QuaternionNode(const Quaternion& q) {
  const Vector3 e = q.eulerAngles();
  for (float step : {1.0f, 1000.0f}) {
    float r[3] = {std::round(e.x * step) / step, std::round(e.y * step) / step,
                  std::round(e.z * step) / step};
    for (float& a : r) {
      if (a >= 360.0f) a -= 360.0f;
      if (a == 0.0f) a = 0.0f;  // no "-0.0" in files
    }
    if (Quaternion::Euler(r[0], r[1], r[2]) == q) return FloatList({r[0], r[1], r[2]});
  }
  return FloatList({q.x, q.y, q.z, q.w});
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
    const Node doc = Document();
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

  Node Document() {
    std::vector<Node> objects;
    for (const Item& item : items_) {
      const Transform* parent = item.object->transform()->parent();
      if (!parent || !index_.count(parent->gameObject())) {
        objects.push_back(ObjectNode(*item.object));
      }
    }
    Members doc;
    doc.Set("format", Integer(content_detail::kFormatVersion));
    doc.Set("objects", Node::MakeList(std::move(objects)));
    return doc.Make();
  }

  Node ObjectNode(GameObject& object) {
    const std::string& path = items_[index_.at(&object)].path;
    Members j;
    j.Set("name", String(object.name()));
    if (auto it = ids_.find(&object); it != ids_.end()) j.Set("id", String(it->second));
    if (object.tag() != "Untagged") j.Set("tag", String(object.tag()));
    if (object.layer() != 0) j.Set("layer", Integer(object.layer()));
    if (!object.activeSelf()) j.Set("active", Node::MakeBool(false));

    Members transform;
    std::vector<Node> components;
    for (Component* c : object.components()) {
      const TypeInfo* type = TypeRegistry::Of(*c);
      const bool isTransform = c == object.transform();
      if (!type) {
        Warn(path, "a component of a type the registry does not know is left out");
        continue;
      }
      if (isTransform) {
        if (type->cppType() != std::type_index(typeid(Transform))) {
          transform.Set("type", String(type->name()));
        }
        Fields(*type, type->InstanceOf(c), path + ", transform", true, transform);
        continue;
      }
      Members entry;
      entry.Set("type", String(type->name()));
      Members fields;
      Fields(*type, type->InstanceOf(c), path + ", " + type->name(), false, fields);
      if (!fields.empty()) entry.Set("fields", fields.Make());
      components.push_back(entry.Make());
    }
    if (!transform.empty()) j.Set("transform", transform.Make());
    if (!components.empty()) j.Set("components", Node::MakeList(std::move(components)));
    if (object.transform()->childCount() > 0) {
      std::vector<Node> children;
      for (Transform* child : object.transform()->children()) {
        children.push_back(ObjectNode(*child->gameObject()));
      }
      j.Set("children", Node::MakeList(std::move(children)));
    }
    return j.Make();
  }

  // The saved fields that differ from the defaults (from `defaults`, an instance of the same
  // type, when given; from the type's own defaults otherwise).
  void Fields(const TypeInfo& type, const void* instance, const std::string& where,
              bool isTransform, Members& out, const void* defaults = nullptr) {
    if (!defaults) defaults = type.defaults();
    for (const FieldInfo& field : type.fields()) {
      if (!field.saved() || field.Equals(instance, defaults)) continue;
      Held value(field, instance);
      Held fallback(field, defaults);
      out.Set(FileKeyOf(field.name, isTransform),
              Value(*field.type, value.get(), fallback.get(), where + ", field " + field.name));
    }
  }

  Node Value(const ValueType& type, const void* v, const void* defaults, const std::string& where) {
    switch (type.kind) {
      case FieldKind::Bool:
        return Node::MakeBool(*static_cast<const bool*>(v));
      case FieldKind::Int:
      case FieldKind::Enum:
        return Integer(type.getInt(v));
      case FieldKind::Float:
        return Float(*static_cast<const float*>(v), where);
      case FieldKind::Double: {
        const double d = *static_cast<const double*>(v);
        if (std::isnan(d)) {
          Warn(where, "not a number; written as 0");
          return Integer(0);
        }
        return Number(d);
      }
      case FieldKind::String:
        return String(*static_cast<const std::string*>(v));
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
        return QuaternionNode(q);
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
        std::vector<Node> keys;
        for (const Keyframe& k : static_cast<const Curve*>(v)->keys()) {
          if (k.inTangent == 0 && k.outTangent == 0) {
            keys.push_back(Floats({k.time, k.value}, where));
          } else {
            keys.push_back(Floats({k.time, k.value, k.inTangent, k.outTangent}, where));
          }
        }
        return Node::MakeList(std::move(keys));
      }
      case FieldKind::ObjectRef:
      case FieldKind::ComponentRef:
        return Reference(type, v, where);
      case FieldKind::List: {
        std::vector<Node> list;
        const size_t n = type.listSize(v);
        for (size_t i = 0; i < n; ++i) {
          // Elements read back from their own defaults, so they are written against those.
          list.push_back(Value(*type.element, type.listAt(const_cast<void*>(v), i), nullptr,
                               where + "[" + std::to_string(i) + "]"));
        }
        return Node::MakeList(std::move(list));
      }
      case FieldKind::Struct: {
        Members fields;
        Fields(*type.structType(), v, where, false, fields, defaults);
        return fields.Make();
      }
      case FieldKind::Custom:
        return String(type.toText(v));
    }
    return Node::MakeNull();
  }

  Node Float(float f, const std::string& where) {
    if (std::isnan(f)) {
      Warn(where, "not a number; written as 0");
      return Integer(0);
    }
    return FloatNode(f);
  }

  Node Floats(std::initializer_list<float> values, const std::string& where) {
    std::vector<Node> list;
    for (float f : values)
      list.push_back(Float(f, where));
    return Node::MakeList(std::move(list));
  }

  Node Reference(const ValueType& type, const void* v, const std::string& where) {
    Object* target = Object::Find(type.getRef(v));
    if (!target) return Node::MakeNull();
    auto* object = dynamic_cast<GameObject*>(target);
    auto* component = dynamic_cast<Component*>(target);
    if (component) object = component->gameObject();
    if (!object || !index_.count(object)) {
      Warn(where, "the reference leads out of what is written; it is left empty");
      return Node::MakeNull();
    }
    if (collecting_) {
      referenced_.insert(object);
      return Node::MakeNull();
    }
    const std::string& id = ids_.at(object);
    if (!component) return String(id);
    // An object's id stands for its first component of the kind the field holds.
    for (Component* c : object->components()) {
      if (!type.accepts(c)) continue;
      if (c == component) return String(id);
      break;
    }
    const TypeInfo* targetType = TypeRegistry::Of(*component);
    if (!targetType) {
      Warn(where, "the referenced component's type is not registered; it is left empty");
      return Node::MakeNull();
    }
    int index = 0;
    for (Component* c : object->components()) {
      if (c == component) break;
      if (TypeRegistry::Of(*c) == targetType) ++index;
    }
    Members ref;
    ref.Set("object", String(id));
    ref.Set("component", String(targetType->name()));
    if (index > 0) ref.Set("index", Integer(index));
    return ref.Make();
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
