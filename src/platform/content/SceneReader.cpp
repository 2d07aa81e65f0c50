// Reading scene and template files: content text (ContentText.h) to object trees, through the
// type registry. Every value goes through the typed reads of ContentRead.h, so a scene file says
// what is wrong with it in the same words as every other content file; the entries are named
// the way a person finds them in the editor: object path, component, field.

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/content/ContentRead.h"
#include "platform/content/ContentRoot.h"
#include "platform/content/ContentText.h"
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

using content::Entry;
using content::Node;
using content::ObjectReader;
using content_detail::FileKeyOf;

// Objects nested deeper than this are taken for damage (a car is half a dozen levels deep).
constexpr int kMaxObjectDepth = 64;
// Each object stands two levels of text below its parent (the "children" list, the entry) and
// its fields a few more; the text may go this deep, so that the object limit above is the one
// that speaks for a tree of objects too deep.
constexpr int kMaxTextDepth = 4 * kMaxObjectDepth;
// Larger files are taken for damage too.
constexpr size_t kMaxFileBytes = size_t{64} << 20;
constexpr content::ParseLimits kLimits{kMaxFileBytes, kMaxTextDepth};

// The text goes between the quotes unescaped, so a name that contains a quote shows it as it is.
// Values taken from the file are mostly shown with dump() instead, which escapes them.
std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Where an entry of a scene file stands, as messages name it: object path, component, field.
struct Place {
  std::string_view object;     // "Car/FL rb"
  std::string_view component;  // "Wheel", "transform", "#2"; empty for the object itself
  std::string field;           // "suspension.spring", "targets[1]"; empty for the component

  // A field of this component or struct, or an element of this list.
  Place Field(std::string_view name) const {
    return {object, component, field.empty() ? std::string(name) : field + "." + std::string(name)};
  }
  Place Element(size_t index) const {
    return {object, component, field + "[" + std::to_string(index) + "]"};
  }

  // `object "Car/FL rb", component "Wheel", field "radius"`, then what lies below it as the
  // content reads call it ("[1]", "index").
  std::string Name(const std::string& below) const {
    std::string out = "object " + Quoted(object);
    if (!component.empty()) out += ", component " + Quoted(component);
    if (!field.empty()) out += ", field " + Quoted(field);
    if (!below.empty()) out += (below.front() == '[' ? "" : ": ") + below;
    return out;
  }
};

// A scene file holds thousands of values, and naming each one before reading it costs more
// than the reading. So values are read under no name (an Entry with an empty path), and a
// failure takes the name of its place on the way out: the message is the one the value would
// give under Entry::Named(place). The reads inside never nest another Under.
template <class Read>
decltype(auto) Under(const Place& place, Read&& read) {
  try {
    return read();
  } catch (const content::ContentError& e) {
    throw content::ContentError(e.file(), place.Name(e.entry()), e.problem(), e.position());
  }
}

class Reader {
 public:
  explicit Reader(Scene staging) : staging_(staging) {}

  // Throws content::ContentError; what was made so far is in `roots`, for the caller to discard.
  void Read(const content::Document& doc, SceneFile::Kind kind) {
    file_ = &doc.file;
    ObjectReader file{Entry(doc)};
    const std::optional<Entry> format = file.Optional("format");
    const Entry objects = file.Required("objects");
    file.Finish();
    if (format &&
        (!(*format)->isInteger() || (*format)->integer() != content_detail::kFormatVersion)) {
      format->Expected(std::to_string(content_detail::kFormatVersion));
    }
    const std::span<const Node> list = objects.List();
    if (kind == SceneFile::Kind::Template && list.size() != 1) {
      // A fault of the file as a whole, at its list of objects.
      Entry(doc.file, objects.node())
          .Fail("a template holds exactly one root object, not " + std::to_string(list.size()));
    }
    for (const Node& object : list)
      ReadObject(object, nullptr, "", 0);
    for (const Pending& p : pending_) {
      ReadFields(*p.type, p.type->InstanceOf(p.component), *p.fields,
                 {p.objectPath, p.componentName}, p.isTransform);
    }
  }

  std::vector<GameObject*> roots;

 private:
  // Fields read in pass two, once every object exists for references to point at: every
  // component's, and a transform's when its type holds references.
  struct Pending {
    Component* component;
    const TypeInfo* type;
    const Node* fields;
    std::string objectPath;  // the place, for messages
    std::string componentName;
    bool isTransform;
  };

  // At the id, under the name of what it is the id of.
  void AddId(const Entry& id, Object* object) {
    if (!ids_.emplace(id.Id(), object).second) {
      Entry(*file_, id.node()).Fail("the id " + Quoted(id.String()) + " is used twice");
    }
  }

  // Pass one: the object, its transform, its components and its children.
  void ReadObject(const Node& at, Transform* parent, const std::string& parentPath, int depth) {
    const Node* given = at.Find("name");
    if (!at.isObject() || (given && !given->isString())) {
      // Until its name is read an object is called by where it stands; this refuses it.
      const std::string where = parentPath.empty() ? "(root)" : parentPath + "/(child)";
      Under({where}, [&] { ObjectReader(Entry(*file_, at)).Required("name").String(); });
    }
    const std::string name = given ? given->string() : "GameObject";
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;

    GameObject* go = nullptr;
    const Node* transform = nullptr;
    std::span<const Node> components;
    std::span<const Node> children;
    Under({path}, [&] {
      ObjectReader object(Entry(*file_, at));
      object.Skip("name");
      const std::optional<Entry> id = object.Optional("id");
      const std::optional<Entry> tag = object.Optional("tag");
      const std::optional<Entry> layer = object.Optional("layer");
      const std::optional<Entry> active = object.Optional("active");
      const std::optional<Entry> transformAt = object.Optional("transform");
      const std::optional<Entry> componentsAt = object.Optional("components");
      const std::optional<Entry> childrenAt = object.Optional("children");
      if (depth >= kMaxObjectDepth) {
        object.entry().Fail("objects are nested deeper than " + std::to_string(kMaxObjectDepth));
      }
      object.Finish();
      if (transformAt) transform = &transformAt->node();
      if (componentsAt) components = componentsAt->List();
      if (childrenAt) children = childrenAt->List();

      go = GameObject::Create(name, staging_);
      if (parent) {
        go->transform()->SetParent(parent, false);
      } else {
        roots.push_back(go);  // from here on a failure cleans it up
      }
      if (id) AddId(*id, go);
      if (tag) go->SetTag(tag->String());
      if (layer) go->SetLayer(static_cast<int>(layer->Integer(0, 31)));
      if (active) go->SetActive(active->Bool());
    });
    if (transform) ReadTransform(*go, *transform, {path, "transform"});
    for (size_t i = 0; i < components.size(); ++i)
      ReadComponent(*go, components[i], path, i);
    for (const Node& child : children)
      ReadObject(child, go->transform(), path, depth + 1);
  }

  void ReadTransform(GameObject& go, const Node& at, const Place& place) {
    const TypeInfo* type = nullptr;
    Under(place, [&] {
      const Entry transform(*file_, at);
      if (!at.isObject()) transform.Expected("an object");
      type = TypeRegistry::Find(std::type_index(typeid(Transform)));
      if (const Node* given = at.Find("type")) {
        const std::string& name = transform.Member("type", *given).String();
        type = TypeRegistry::Find(name);
        if (!type || !type->isComponent()) {
          Entry(*file_, *given).Fail("unknown transform type " + Quoted(name));
        }
        if (name != "Transform") {
          Component* made = type->AddTo(go);
          if (!made || made != go.transform()) {
            Entry(*file_, *given).Fail(Quoted(name) + " is not a transform type");
          }
        }
      }
      if (!type) transform.Fail("the Transform type is not registered");
    });
    if (type->hasReferences()) {
      pending_.push_back({go.transform(), type, &at, std::string(place.object),
                          std::string(place.component), true});
      return;
    }
    ReadFields(*type, type->InstanceOf(go.transform()), at, place, true);
  }

  void ReadComponent(GameObject& go, const Node& at, std::string_view object, size_t index) {
    const Node* typeNode = at.Find("type");
    if (!typeNode || !typeNode->isString()) {
      // Until its type is read a component is called by its number; this refuses it.
      const std::string number = "#" + std::to_string(index + 1);
      Under({object, number}, [&] { ObjectReader(Entry(*file_, at)).Required("type").String(); });
    }
    const std::string& name = typeNode->string();
    Under({object, name}, [&] {
      ObjectReader component(Entry(*file_, at));
      component.Skip("type");
      const std::optional<Entry> id = component.Optional("id");
      const std::optional<Entry> fields = component.Optional("fields");
      component.Finish();

      const TypeInfo* type = TypeRegistry::Find(name);
      if (!type || !type->isComponent()) {
        Entry(*file_, *typeNode).Fail("unknown component type " + Quoted(name));
      }
      Transform* before = go.transform();
      Component* c = type->AddTo(go);
      if (!c) component.entry().Fail("cannot be added");
      if (go.transform() != before || c == go.transform()) {
        Entry(*file_, *typeNode)
            .Fail("a transform type goes in \"transform\", not in \"components\"");
      }
      if (id) AddId(*id, c);
      if (fields) {
        if (!(*fields)->isObject()) fields->Expected("an object of fields");
        pending_.push_back({c, type, &fields->node(), std::string(object), name, false});
      }
    });
  }

  // Sets the fields of an instance (a component or a nested struct) in the order the type
  // lists them, so values that depend on each other (an anchored position after the anchors)
  // come out the same whatever order the file has them in.
  void ReadFields(const TypeInfo& type, void* instance, const Node& at, const Place& place,
                  bool isTransform) {
    ObjectReader fields = Under(place, [&] { return ObjectReader(Entry(*file_, at)); });
    if (isTransform) fields.Skip("type");
    for (const FieldInfo& field : type.fields()) {
      if (!field.saved()) continue;
      const std::string_view key = FileKeyOf(field.name, isTransform);
      const Node* value = at.Find(key);
      if (!value) continue;
      fields.Skip(key);  // read below, under the field's own name
      ReadField(field, instance, *value, place.Field(key));
    }
    Under(place, [&] { fields.Finish("field"); });
  }

  void ReadField(const FieldInfo& field, void* instance, const Node& at, const Place& place) {
    if (void* address = field.Address(instance)) {
      ReadValue(*field.type, address, at, place);
      return;
    }
    // A property: read it, change what the file says, write it back.
    ValueBox box(*field.type);
    field.Read(instance, box.get());
    ReadValue(*field.type, box.get(), at, place);
    field.Write(instance, box.get());
  }

  void ReadValue(const ValueType& type, void* value, const Node& at, const Place& place) {
    switch (type.kind) {
      case FieldKind::List: {
        const std::span<const Node> items = Under(place, [&] { return Entry(*file_, at).List(); });
        // Elements start from their own defaults, never from what the list held before.
        type.listResize(value, 0);
        type.listResize(value, items.size());
        for (size_t i = 0; i < items.size(); ++i) {
          ReadValue(*type.element, type.listAt(value, i), items[i], place.Element(i));
        }
        return;
      }
      case FieldKind::Struct:
        ReadFields(*type.structType(), value, at, place, false);
        return;
      default:
        Under(place, [&] { ReadPlain(type, value, Entry(*file_, at)); });
        return;
    }
  }

  // Assigns rather than builds, so that a string field keeps its storage.
  template <class V>
  static void Put(void* value, V&& v) {
    *static_cast<std::remove_cvref_t<V>*>(value) = std::forward<V>(v);
  }

  // A value that holds no fields of its own.
  void ReadPlain(const ValueType& type, void* value, const Entry& at) {
    float f[4];
    switch (type.kind) {
      case FieldKind::Bool:
        return Put(value, at.Bool());
      case FieldKind::Int:
      case FieldKind::Enum: {
        // The C++ type decides the range: the value must come back as it went in.
        const int64_t v = at.Integer();
        type.setInt(value, v);
        if (type.getInt(value) != v) at.Fail(std::to_string(v) + " is out of range");
        return;
      }
      case FieldKind::Float:
        return Put(value, at.FloatOrInfinite());
      case FieldKind::Double:
        return Put(value, at.NumberOrInfinite());
      case FieldKind::String:
        return Put(value, at.String());
      case FieldKind::Vector2:
        return Put(value, at.AsVector2());
      case FieldKind::Vector3:
        return Put(value, at.AsVector3());
      case FieldKind::Vector4:
        return Put(value, at.AsVector4());
      case FieldKind::Quaternion:
        if (at->isList() && at->size() == 3) {
          at.Floats(f, 3, "Euler angles [x, y, z]");
          return Put(value, Quaternion::Euler(f[0], f[1], f[2]));
        }
        at.Floats(f, 4, "Euler angles [x, y, z] or a quaternion [x, y, z, w]");
        return Put(value, Quaternion(f[0], f[1], f[2], f[3]));
      case FieldKind::Color:
        return Put(value, at.Colour());
      case FieldKind::Rect:
        at.Floats(f, 4, "[x, y, width, height]");
        return Put(value, Rect(f[0], f[1], f[2], f[3]));
      case FieldKind::Curve:
        return Put(value, at.AsCurve());
      case FieldKind::ObjectRef:
      case FieldKind::ComponentRef:
        ReadRef(type, value, at);
        return;
      case FieldKind::Custom:
        if (!type.fromText(value, at.String())) {
          at.Fail(at->Describe() + " is not a value this field knows");
        }
        return;
      case FieldKind::List:
      case FieldKind::Struct:
        break;
    }
    at.Fail("a field of an unknown kind");
  }

  Object* FindId(const Entry& id) {
    auto it = ids_.find(id.Id());
    if (it == ids_.end()) id.Fail("the reference " + Quoted(id.String()) + " does not resolve");
    return it->second;
  }

  void ReadRef(const ValueType& type, void* value, const Entry& at) {
    if (at->isNull()) {
      type.setRef(value, nullptr);
      return;
    }
    const bool wantsObject = type.kind == FieldKind::ObjectRef;
    Object* target = nullptr;
    if (at->isString()) {
      target = FindId(at);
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
          at.Fail("the object " + Quoted(at.String()) + " has no component this field can hold");
        }
      }
    } else if (at->isObject()) {
      ObjectReader ref(at);
      const Entry objectId = ref.Required("object");
      const std::optional<Entry> component = ref.Optional("component");
      const std::optional<Entry> index = ref.Optional("index");
      ref.Finish();
      auto* go = dynamic_cast<GameObject*>(FindId(objectId));
      if (!go) objectId.Fail("the id " + Quoted(objectId.String()) + " is not an object's");
      target = go;
      if (component) {
        const int64_t n = index ? index->Integer(0, std::numeric_limits<int64_t>::max()) : 0;
        target = TypeRegistry::GetComponent(*go, component->String(), n);
        if (!target) {
          at.Fail("the object " + Quoted(objectId.String()) + " has no component " +
                  Quoted(component->String()) + (n ? " number " + std::to_string(n) : ""));
        }
      } else if (index) {
        index->Fail("an \"index\" needs a \"component\"");
      } else if (!wantsObject) {
        // The object's id stands for the field as a plain id would.
        ReadRef(type, value, Entry(*file_, objectId.node()));
        return;
      }
    } else {
      at.Expected("a reference (an id, {\"object\": id, ...} or null)");
    }
    if (!type.setRef(value, target)) {
      at.Fail(wantsObject ? "the reference names a component; this field holds an object"
                          : "the referenced component is not of the kind this field holds");
    }
  }

  Scene staging_;
  const std::string* file_ = nullptr;
  std::vector<Pending> pending_;
  std::unordered_map<std::string, Object*> ids_;
};

// The one place where a failed read is logged, so each failure gives a single line. Results pass
// through unchanged.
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
  std::string text;
  try {
    text = content::ReadFileText(path.string(), name, kMaxFileBytes);
  } catch (const content::ContentError& e) {
    return Failed(e.message());
  }
  return SceneFile::ReadText(text, name, into, kind);
}

}  // namespace

namespace SceneFile {

SceneFileResult ReadText(std::string_view text, std::string_view fileName, Scene into, Kind kind) {
  const std::string file(fileName);
  if (!into.isLoaded()) return Failed(file + ": the scene to read into is not loaded");
  content_detail::EnsureCoreTypes();
  Reader reader(content_detail::StagingScene());
  SceneFileResult result;
  try {
    const content::Document doc = content::Parse(text, file, kLimits);
    reader.Read(doc, kind);
  } catch (const content::ContentError& e) {
    result.error = e.message();
  } catch (const std::exception& e) {
    // The reads check every value before it is used; this is a last line of defence.
    result.error = file + ": cannot be read: " + e.what();
  }
  if (!result.error.empty()) {
    content_detail::Discard(reader.roots);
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
  // Does not go through ResolveContentPath(), so any path is accepted. Names that come from game
  // data belong in ReadContent().
  return ReadNamedFile(path, path.string(), into, kind);
}

SceneFileResult ReadContent(std::string_view relativePath, Scene into, Kind kind) {
  auto path = ResolveContentPath(relativePath, "scene file");
  if (!path) {
    SceneFileResult refused;  // the refusal is logged already
    refused.error = std::string(relativePath) + ": the path leads out of the content folder";
    // Returned without Finish(), which would log the refusal a second time.
    return refused;
  }
  return ReadNamedFile(*path, std::string(relativePath), into, kind);
}

void InstallSceneLoader() {
  // The active scene is looked up when a file is loaded, not when the loader is installed.
  // SceneManager receives only success or failure; the reason is in the log.
  SceneManager::SetFileLoader(
      [](const std::string& path) { return ReadContent(path, SceneManager::GetActiveScene()).ok; });
}

}  // namespace SceneFile
}  // namespace fw
