// Reading scene and template files: content text (ContentText.h) to object trees, through the
// type registry. Every value goes through the typed reads of ContentRead.h, so a scene file says
// what is wrong with it in the same words as every other content file; the entries are named
// the way a person finds them in the editor: object path, component, field.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/content/ContentRead.h"
#include "platform/content/ContentRoot.h"
#include "platform/content/ContentText.h"
#include "platform/content/FileKeys.h"
#include "platform/content/SceneFile.h"
#include "platform/content/Staging.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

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

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// How messages name an entry of a scene file: object path, component and field
// (`object "Car/FL rb", component "Wheel", field "suspension.spring"`).
struct Place {
  std::string owner;  // `object "Car/FL rb"`, or `object "Car/FL rb", component "Wheel"`
  std::string field;  // "suspension.spring", "targets[1]"; empty for the owner itself

  static Place Object(std::string_view path) { return {"object " + Quoted(path), {}}; }
  Place Component(std::string_view name) const {
    return {owner + ", component " + Quoted(name), {}};
  }
  // A field of this owner or struct, or an element of this list.
  Place Field(std::string_view name) const {
    return {owner, field.empty() ? std::string(name) : field + "." + std::string(name)};
  }
  Place Element(size_t index) const { return {owner, field + "[" + std::to_string(index) + "]"}; }

  std::string Describe() const {
    return field.empty() ? owner : owner + ", field " + Quoted(field);
  }
};

// A value under the place's name in messages.
Entry At(const std::string& file, const Node& value, const Place& place) {
  return Entry(file, value).Named(place.Describe());
}
Entry At(const Entry& value, const Place& place) {
  return value.Named(place.Describe());
}

class Reader {
 public:
  explicit Reader(Scene staging) : staging_(staging) {}

  // Throws content::ContentError; what was made so far is in `roots`, for the caller to discard.
  void Read(const content::Document& doc, SceneFile::Kind kind) {
    ObjectReader file{Entry(doc)};
    const std::optional<Entry> format = file.Optional("format");
    const Entry objects = file.Required("objects");
    file.Finish();
    if (format &&
        (!(*format)->isInteger() || (*format)->integer() != content_detail::kFormatVersion)) {
      format->Expected(std::to_string(content_detail::kFormatVersion));
    }
    const size_t count = objects.List().size();
    if (kind == SceneFile::Kind::Template && count != 1) {
      // A fault of the file as a whole, at its list of objects.
      Entry(doc.file, objects.node())
          .Fail("a template holds exactly one root object, not " + std::to_string(count));
    }
    for (size_t i = 0; i < count; ++i)
      ReadObject(objects.Element(i), nullptr, "", 0);
    for (const Pending& p : pending_) {
      ReadFields(*p.type, p.type->InstanceOf(p.component), p.fields, p.place, p.isTransform);
    }
  }

  std::vector<GameObject*> roots;

 private:
  // Fields that point at other objects wait until every object exists.
  struct Pending {
    Component* component;
    const TypeInfo* type;
    Entry fields;
    Place place;
    bool isTransform;
  };

  void AddId(const Entry& id, Object* object, const Entry& owner) {
    if (!ids_.emplace(id.Id(), object).second) {
      // At the id, under the name of what it is the id of.
      id.Named(owner.path()).Fail("the id " + Quoted(id.String()) + " is used twice");
    }
  }

  // Pass one: the object, its transform, its components and its children.
  void ReadObject(const Entry& at, Transform* parent, const std::string& parentPath, int depth) {
    const Node* given = at->Find("name");
    if (!at->isObject() || (given && !given->isString())) {
      // Until its name is read an object is called by where it stands.
      const Entry unnamed =
          At(at, Place::Object(parentPath.empty() ? "(root)" : parentPath + "/(child)"));
      if (!at->isObject()) unnamed.Expected("an object");
      unnamed.Member("name", *given).String();  // refuses it
    }
    const std::string name = given ? given->string() : "GameObject";
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    const Place place = Place::Object(path);
    ObjectReader object(At(at, place));
    object.Skip("name");
    const std::optional<Entry> id = object.Optional("id");
    const std::optional<Entry> tag = object.Optional("tag");
    const std::optional<Entry> layer = object.Optional("layer");
    const std::optional<Entry> active = object.Optional("active");
    const std::optional<Entry> transform = object.Optional("transform");
    const std::optional<Entry> components = object.Optional("components");
    const std::optional<Entry> children = object.Optional("children");
    if (depth >= kMaxObjectDepth) {
      object.entry().Fail("objects are nested deeper than " + std::to_string(kMaxObjectDepth));
    }
    object.Finish();

    GameObject* go = GameObject::Create(name, staging_);
    if (parent) {
      go->transform()->SetParent(parent, false);
    } else {
      roots.push_back(go);  // from here on a failure cleans it up
    }
    if (id) AddId(*id, go, object.entry());
    if (tag) go->SetTag(tag->String());
    if (layer) go->SetLayer(static_cast<int>(layer->Integer(0, 31)));
    if (active) go->SetActive(active->Bool());
    if (transform) ReadTransform(*go, *transform, place.Component("transform"));
    if (components) {
      const size_t n = components->List().size();
      for (size_t i = 0; i < n; ++i)
        ReadComponent(*go, components->Element(i), place, i);
    }
    if (children) {
      const size_t n = children->List().size();
      for (size_t i = 0; i < n; ++i) {
        ReadObject(children->Element(i), go->transform(), path, depth + 1);
      }
    }
  }

  void ReadTransform(GameObject& go, const Entry& at, const Place& place) {
    const Entry named = At(at, place);
    if (!named->isObject()) named.Expected("an object");
    const TypeInfo* type = TypeRegistry::Find(std::type_index(typeid(Transform)));
    if (const Node* given = named->Find("type")) {
      const Entry typeAt = named.Member("type", *given);
      const std::string& name = typeAt.String();
      type = TypeRegistry::Find(name);
      if (!type || !type->isComponent()) {
        At(typeAt, place).Fail("unknown transform type " + Quoted(name));
      }
      if (name != "Transform") {
        Component* made = type->AddTo(go);
        if (!made || made != go.transform()) {
          At(typeAt, place).Fail(Quoted(name) + " is not a transform type");
        }
      }
    }
    if (!type) named.Fail("the Transform type is not registered");
    if (type->hasReferences()) {
      pending_.push_back({go.transform(), type, named, place, true});
      return;
    }
    ReadFields(*type, type->InstanceOf(go.transform()), named, place, true);
  }

  void ReadComponent(GameObject& go, const Entry& at, const Place& owner, size_t index) {
    const Node* typeNode = at->Find("type");
    if (!typeNode || !typeNode->isString()) {
      // Until its type is read a component is called by its number.
      ObjectReader(At(at, owner.Component("#" + std::to_string(index + 1))))
          .Required("type")
          .String();  // refuses it
    }
    const std::string& name = typeNode->string();
    const Place place = owner.Component(name);
    ObjectReader component(At(at, place));
    component.Skip("type");
    const std::optional<Entry> id = component.Optional("id");
    const std::optional<Entry> fields = component.Optional("fields");
    component.Finish();

    const TypeInfo* type = TypeRegistry::Find(name);
    if (!type || !type->isComponent()) {
      At(at.file(), *typeNode, place).Fail("unknown component type " + Quoted(name));
    }
    Transform* before = go.transform();
    Component* c = type->AddTo(go);
    if (!c) component.entry().Fail("cannot be added");
    if (go.transform() != before || c == go.transform()) {
      At(at.file(), *typeNode, place)
          .Fail("a transform type goes in \"transform\", not in \"components\"");
    }
    if (id) AddId(*id, c, component.entry());
    if (fields) {
      if (!(*fields)->isObject()) fields->Expected("an object of fields");
      pending_.push_back({c, type, At(*fields, place), place, false});
    }
  }

  // Sets the fields of an instance (a component or a nested struct) in the order the type
  // lists them, so values that depend on each other (an anchored position after the anchors)
  // come out the same whatever order the file has them in.
  void ReadFields(const TypeInfo& type, void* instance, const Entry& at, const Place& place,
                  bool isTransform) {
    ObjectReader fields(at);
    if (isTransform) fields.Skip("type");
    for (const FieldInfo& field : type.fields()) {
      if (!field.saved()) continue;
      const std::string_view key = FileKeyOf(field.name, isTransform);
      const Node* value = at->Find(key);
      if (!value) continue;
      fields.Skip(key);  // read here, under the field's own name
      const Place fieldPlace = place.Field(key);
      ReadField(field, instance, At(at.file(), *value, fieldPlace), fieldPlace);
    }
    fields.Finish("field");
  }

  void ReadField(const FieldInfo& field, void* instance, const Entry& at, const Place& place) {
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

  template <class V, size_t N, class Make>
  static void ReadPacked(void* value, const Entry& at, std::string_view what, Make make) {
    float f[N];
    at.Floats(f, N, what);
    *static_cast<V*>(value) = make(f);
  }

  void ReadValue(const ValueType& type, void* value, const Entry& at, const Place& place) {
    switch (type.kind) {
      case FieldKind::Bool:
        *static_cast<bool*>(value) = at.Bool();
        return;
      case FieldKind::Int:
      case FieldKind::Enum: {
        // The C++ type decides the range: the value must come back as it went in.
        const int64_t v = at.Integer();
        type.setInt(value, v);
        if (type.getInt(value) != v) at.Fail(std::to_string(v) + " is out of range");
        return;
      }
      case FieldKind::Float:
        *static_cast<float*>(value) = at.FloatOrInfinite();
        return;
      case FieldKind::Double:
        *static_cast<double*>(value) = at.NumberOrInfinite();
        return;
      case FieldKind::String:
        *static_cast<std::string*>(value) = at.String();
        return;
      case FieldKind::Vector2:
        *static_cast<Vector2*>(value) = at.AsVector2();
        return;
      case FieldKind::Vector3:
        *static_cast<Vector3*>(value) = at.AsVector3();
        return;
      case FieldKind::Vector4:
        *static_cast<Vector4*>(value) = at.AsVector4();
        return;
      case FieldKind::Quaternion:
        if (at->isList() && at->size() == 3) {
          ReadPacked<Quaternion, 3>(value, at, "Euler angles [x, y, z]", [](const float* f) {
            return Quaternion::Euler(f[0], f[1], f[2]);
          });
        } else {
          ReadPacked<Quaternion, 4>(
              value, at, "Euler angles [x, y, z] or a quaternion [x, y, z, w]",
              [](const float* f) { return Quaternion(f[0], f[1], f[2], f[3]); });
        }
        return;
      case FieldKind::Color:
        *static_cast<Color*>(value) = at.Colour();
        return;
      case FieldKind::Rect:
        ReadPacked<Rect, 4>(value, at, "[x, y, width, height]",
                            [](const float* f) { return Rect(f[0], f[1], f[2], f[3]); });
        return;
      case FieldKind::Curve:
        *static_cast<Curve*>(value) = at.AsCurve();
        return;
      case FieldKind::ObjectRef:
      case FieldKind::ComponentRef:
        ReadRef(type, value, at);
        return;
      case FieldKind::List: {
        const size_t n = at.List().size();
        // Elements start from their own defaults, never from what the list held before.
        type.listResize(value, 0);
        type.listResize(value, n);
        for (size_t i = 0; i < n; ++i) {
          const Place elementPlace = place.Element(i);
          ReadValue(*type.element, type.listAt(value, i), At(at.file(), at.node()[i], elementPlace),
                    elementPlace);
        }
        return;
      }
      case FieldKind::Struct:
        ReadFields(*type.structType(), value, at, place, false);
        return;
      case FieldKind::Custom:
        if (!type.fromText(value, at.String())) {
          at.Fail(at->Describe() + " is not a value this field knows");
        }
        return;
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
        ReadRef(type, value, objectId.Named(at.path()));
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
  std::vector<Pending> pending_;
  std::unordered_map<std::string, Object*> ids_;
};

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
