#pragma once
// The registry sweep: a registered component type with every field set away from its default
// must come back the same from a clone (Instantiate) and from a scene file (WriteText, then
// ReadText). A field the registry lists that is not copied, not written or not read back, or a
// property whose setter does not keep what it is given, comes out as a fault that names the
// type and the field.
//
//   RoundTripSetup setup;
//   setup.customValues.push_back({&ValueTypeOf<std::shared_ptr<Mesh>>(), "box 2 1 4"});
//   RoundTripResult r = CheckRoundTrip(*TypeRegistry::Find("MeshFilter"), setup);
//   EXPECT_THAT(r.faults, IsEmpty());
//
// How each kind is moved off its default: bools flip, numbers step (keeping 0..1 values inside
// 0..1), strings and vectors change, colours and rects take new values, curves get two keys,
// enums go to the neighbouring value (0 goes to 1), lists get one more element (itself set
// away from its default), nested structs are set field by field, references point to an
// object or component of their own inside the same tree (so a clone must re-point them), and
// custom kinds read the text the setup gives for their value type. Every reference field gets
// a target object of its own, so two fields swapped would show.
//
// Everything happens in template scenes, so nothing of the type runs: no creation, enable or
// frame routines, no physics world, window or sound device.

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/Instantiate.h"
#include "platform/content/SceneFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace fw::test {

/// A field the sweep leaves at its default, and why. `field` is a path: "colors.fadeDuration"
/// for a field of a nested struct, "bursts[].count" for one of a list's elements.
struct FieldSkip {
  std::string type;
  std::string field;
  std::string reason;
};

/// A value for one field where the made-up one is not one the type can hold (a number kept
/// in a range, a name from a list, a value that depends on another field).
struct FieldValue {
  std::string type;
  std::string field;
  FieldKind kind = FieldKind::Int;
  std::function<void(const ValueType& type, void* value)> set;

  static FieldValue Int(std::string type, std::string field, int64_t v) {
    return {std::move(type), std::move(field), FieldKind::Int,
            [v](const ValueType& t, void* value) { t.setInt(value, v); }};
  }
  static FieldValue Float(std::string type, std::string field, float v) {
    return {std::move(type), std::move(field), FieldKind::Float,
            [v](const ValueType&, void* value) { *static_cast<float*>(value) = v; }};
  }
  static FieldValue Text(std::string type, std::string field, std::string v) {
    return {std::move(type), std::move(field), FieldKind::String,
            [v](const ValueType&, void* value) { *static_cast<std::string*>(value) = v; }};
  }
};

struct RoundTripSetup {
  /// Text forms of non-default values of custom kinds (meshes, clips...), by value type: the
  /// sweep cannot make those up.
  std::vector<std::pair<const ValueType*, std::string>> customValues;
  std::vector<FieldValue> values;
  std::vector<FieldSkip> skips;
};

struct RoundTripResult {
  /// "Slider, field value: the clone has 0.25, expected 0.75"; empty when the type comes back.
  std::vector<std::string> faults;
  /// The field paths given a value and compared.
  std::vector<std::string> checked;
  /// "Image, field sprite: <reason>" for every field left at its default by the setup.
  std::vector<std::string> skipped;
};

namespace roundtrip_detail {

inline std::string CppName(const std::type_index& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return name;
}

template <class F>
std::string Number(F value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

// What is compared: the fields a clone copies, or the fields a file keeps.
enum class Mode { Clone, File };

inline bool Counts(const FieldInfo& f, Mode mode) {
  return mode == Mode::Clone ? f.cloned() : f.saved();
}

// Values as text, references as paths inside the tree they are read in (so an original and
// its copy describe alike exactly when the copy's references lead to the copy's own objects).
class Describer {
 public:
  Describer(const GameObject* root, Mode mode) : root_(root), mode_(mode) {}

  std::string Field(const FieldInfo& f, const void* instance) const {
    if (const void* address = f.Address(instance)) return Value(*f.type, address);
    ValueBox box(*f.type);
    f.Read(instance, box.get());
    return Value(*f.type, box.get());
  }

  std::string Value(const ValueType& type, const void* v) const {
    switch (type.kind) {
      case FieldKind::Bool:
        return *static_cast<const bool*>(v) ? "true" : "false";
      case FieldKind::Int:
      case FieldKind::Enum:
        return std::to_string(type.getInt(v));
      case FieldKind::Float:
        return Number(*static_cast<const float*>(v));
      case FieldKind::Double:
        return Number(*static_cast<const double*>(v));
      case FieldKind::String:
        return "\"" + *static_cast<const std::string*>(v) + "\"";
      case FieldKind::Vector2: {
        const auto& p = *static_cast<const Vector2*>(v);
        return Floats({p.x, p.y});
      }
      case FieldKind::Vector3: {
        const auto& p = *static_cast<const Vector3*>(v);
        return Floats({p.x, p.y, p.z});
      }
      case FieldKind::Vector4: {
        const auto& p = *static_cast<const Vector4*>(v);
        return Floats({p.x, p.y, p.z, p.w});
      }
      case FieldKind::Quaternion: {
        const auto& q = *static_cast<const Quaternion*>(v);
        return Floats({q.x, q.y, q.z, q.w});
      }
      case FieldKind::Color: {
        const auto& c = *static_cast<const Color*>(v);
        return Floats({c.r, c.g, c.b, c.a});
      }
      case FieldKind::Rect: {
        const auto& r = *static_cast<const Rect*>(v);
        return Floats({r.x, r.y, r.width, r.height});
      }
      case FieldKind::Curve: {
        std::string out = "[";
        for (const Keyframe& k : static_cast<const Curve*>(v)->keys())
          out += Floats({k.time, k.value, k.inTangent, k.outTangent});
        return out + "]";
      }
      case FieldKind::ObjectRef:
      case FieldKind::ComponentRef:
        return Reference(type, v);
      case FieldKind::List: {
        std::string out = "[";
        const size_t n = type.listSize(v);
        for (size_t i = 0; i < n; ++i) {
          if (i) out += ", ";
          out += Value(*type.element, type.listAt(const_cast<void*>(v), i));
        }
        return out + "]";
      }
      case FieldKind::Struct: {
        std::string out = "{";
        for (const FieldInfo& f : type.structType()->fields()) {
          if (!Counts(f, mode_)) continue;
          if (out.size() > 1) out += ", ";
          out += f.name + "=" + Field(f, v);
        }
        return out + "}";
      }
      case FieldKind::Custom:
        return "'" + type.toText(v) + "'";
    }
    return "?";
  }

  std::string PathOf(const GameObject* object) const {
    std::string path;
    for (const GameObject* o = object; o; o = Parent(o)) {
      path = path.empty() ? o->name() : o->name() + "/" + path;
      if (o == root_) return path;
    }
    return "outside the tree: " + path;
  }

 private:
  static const GameObject* Parent(const GameObject* o) {
    const Transform* parent = o->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
  }

  static std::string Floats(std::initializer_list<float> values) {
    std::string out = "(";
    for (float f : values) {
      if (out.size() > 1) out += ", ";
      out += Number(f);
    }
    return out + ")";
  }

  std::string Reference(const ValueType& type, const void* v) const {
    const ObjectId id = type.getRef(v);
    if (id.isNull()) return "null";
    Object* target = Object::Find(id);
    if (!target) return "a destroyed object";
    if (auto* object = dynamic_cast<GameObject*>(target)) return PathOf(object);
    auto* component = dynamic_cast<Component*>(target);
    if (!component) return "not an object";
    const TypeInfo* targetType = TypeRegistry::Of(*component);
    const std::string typeName = targetType ? targetType->name() : "an unregistered type";
    int index = 0;
    for (Component* c : component->gameObject()->components()) {
      if (c == component) break;
      if (TypeRegistry::Of(*c) == targetType) ++index;
    }
    return PathOf(component->gameObject()) + ":" + typeName + "#" + std::to_string(index);
  }

  const GameObject* root_;
  Mode mode_;
};

// Sets fields away from their defaults, recording what it could not do.
class Setter {
 public:
  Setter(const TypeInfo& type, const RoundTripSetup& setup, GameObject* root,
         RoundTripResult& result)
      : type_(type), setup_(setup), root_(root), result_(result) {}
  ~Setter() {
    if (scratch_.isLoaded()) SceneManager::UnloadTemplateScene(scratch_);
  }

  // Every field of a type or struct; `prefix` is the path of the struct ("colors.").
  void Fields(const TypeInfo& type, void* instance, const void* defaults,
              const std::string& prefix) {
    for (const FieldInfo& f : type.fields()) {
      const std::string path = prefix + f.name;
      if (const FieldSkip* skip = FindSkip(path)) {
        result_.skipped.push_back(Where(path) + ": " + skip->reason);
        continue;
      }
      // Listed for inspection only: neither cloned nor saved, nothing to compare.
      if (!f.saved() && !f.cloned()) continue;
      if (!f.isProperty()) {
        Set(*f.type, f.Address(instance), f.Address(defaults), path);
        continue;
      }
      ValueBox value(*f.type);
      ValueBox fallback(*f.type);
      f.Read(instance, value.get());
      f.Read(defaults, fallback.get());
      if (!Set(*f.type, value.get(), fallback.get(), path)) continue;
      f.Write(instance, value.get());
      ValueBox kept(*f.type);
      f.Read(instance, kept.get());
      const Describer d(root_, Mode::Clone);
      if (d.Value(*f.type, kept.get()) != d.Value(*f.type, value.get())) {
        Fault(path, "the property does not keep what it is given: set " +
                        d.Value(*f.type, value.get()) + ", reads " + d.Value(*f.type, kept.get()));
      }
    }
  }

  void Fault(const std::string& path, const std::string& what) {
    result_.faults.push_back(Where(path) + ": " + what);
  }
  std::string Where(const std::string& path) const { return type_.name() + ", field " + path; }

 private:
  const FieldSkip* FindSkip(const std::string& path) const {
    for (const FieldSkip& s : setup_.skips) {
      if (s.type == type_.name() && s.field == path) return &s;
    }
    return nullptr;
  }

  // Moves *value (of `type`) off *fallback; false, with a fault, when it cannot.
  bool Set(const ValueType& type, void* value, const void* fallback, const std::string& path) {
    for (const FieldValue& v : setup_.values) {
      if (v.type == type_.name() && v.field == path) {
        if (v.kind != type.kind) {
          Fault(path, std::string("the value given for it is not a ") + FieldKindName(type.kind));
          return false;
        }
        v.set(type, value);
        return Differs(type, value, fallback, path);
      }
    }
    const int k = 1 + variant_++ % 3;
    switch (type.kind) {
      case FieldKind::Bool:
        *static_cast<bool*>(value) = !*static_cast<const bool*>(fallback);
        break;
      case FieldKind::Int:
        type.setInt(value, type.getInt(fallback) + k);
        break;
      case FieldKind::Enum: {
        // The neighbouring value is a real one in an enum listed from 0.
        const int64_t d = type.getInt(fallback);
        type.setInt(value, d > 0 ? d - 1 : d + 1);
        break;
      }
      case FieldKind::Float:
        *static_cast<float*>(value) = Step(*static_cast<const float*>(fallback), k);
        break;
      case FieldKind::Double:
        *static_cast<double*>(value) = Step(*static_cast<const double*>(fallback), k);
        break;
      case FieldKind::String:
        *static_cast<std::string*>(value) =
            *static_cast<const std::string*>(fallback) + "sample " + std::to_string(k);
        break;
      case FieldKind::Vector2: {
        const auto& d = *static_cast<const Vector2*>(fallback);
        *static_cast<Vector2*>(value) = {Step(d.x, k), Step(d.y, k + 1)};
        break;
      }
      case FieldKind::Vector3: {
        const auto& d = *static_cast<const Vector3*>(fallback);
        *static_cast<Vector3*>(value) = {Step(d.x, k), Step(d.y, k + 1), Step(d.z, k + 2)};
        break;
      }
      case FieldKind::Vector4: {
        const auto& d = *static_cast<const Vector4*>(fallback);
        *static_cast<Vector4*>(value) = {Step(d.x, k), Step(d.y, k + 1), Step(d.z, k + 2),
                                         Step(d.w, k + 3)};
        break;
      }
      case FieldKind::Quaternion: {
        const auto& d = *static_cast<const Quaternion*>(fallback);
        Quaternion q = Quaternion::Euler(0, 90.0f * static_cast<float>(k), 0);
        if (q == d) q = Quaternion::Euler(90, 0, 0);
        *static_cast<Quaternion*>(value) = q;
        break;
      }
      case FieldKind::Color: {
        const auto& d = *static_cast<const Color*>(fallback);
        *static_cast<Color*>(value) =
            Color(Step(d.r, k), Step(d.g, k + 1), Step(d.b, k + 2), Step(d.a, k));
        break;
      }
      case FieldKind::Rect: {
        const auto& d = *static_cast<const Rect*>(fallback);
        *static_cast<Rect*>(value) =
            Rect(Step(d.x, k), Step(d.y, k + 1), Step(d.width, k + 2), Step(d.height, k));
        break;
      }
      case FieldKind::Curve:
        *static_cast<Curve*>(value) =
            Curve{{0.0f, 0.25f * static_cast<float>(k)}, {1.0f, 0.75f, 0.5f, -0.5f}};
        break;
      case FieldKind::ObjectRef:
      case FieldKind::ComponentRef: {
        Object* target = Target(type, path);
        if (!target) {
          Fault(path, "no registered component type fits this reference");
          return false;
        }
        type.setRef(value, target);
        break;
      }
      case FieldKind::List: {
        type.copy(value, fallback);
        const size_t n = type.listSize(value);
        type.listResize(value, n + 1);
        ValueBox element(*type.element);
        if (!Set(*type.element, type.listAt(value, n), element.get(), path + "[]")) return false;
        break;
      }
      case FieldKind::Struct:
        type.copy(value, fallback);
        Fields(*type.structType(), value, fallback, path + ".");
        break;
      case FieldKind::Custom: {
        const std::string* text = CustomValue(type);
        if (!text) {
          Fault(path, "no value of the custom type " + CppName(type.cppType) +
                          " is given to try (add one to the setup, or list a skip)");
          return false;
        }
        if (!type.fromText(value, *text)) {
          Fault(path, "the custom value \"" + *text + "\" does not read");
          return false;
        }
        break;
      }
    }
    return Differs(type, value, fallback, path);
  }

  bool Differs(const ValueType& type, const void* value, const void* fallback,
               const std::string& path) {
    if (!type.equals(value, fallback)) return true;
    Fault(path, "the value tried is its default");
    return false;
  }

  // A step of a quarter or more (exact in floats) that keeps a value from 0..1 inside 0..1.
  template <class F>
  static F Step(F d, int k) {
    const F step = static_cast<F>(0.25 * k);
    if (!std::isfinite(d)) return static_cast<F>(1000 + k);
    return d > static_cast<F>(0.5) ? d - step : d + step;
  }

  const std::string* CustomValue(const ValueType& type) const {
    for (const auto& [t, text] : setup_.customValues) {
      if (t == &type) return &text;
    }
    return nullptr;
  }

  // A target of its own for the reference at `path`: a new child of the root, with a
  // component that fits when the reference is to a component.
  Object* Target(const ValueType& type, const std::string& path) {
    GameObject* object = GameObject::Create("Target " + path, root_->scene());
    object->transform()->SetParent(root_->transform(), false);
    if (type.kind == FieldKind::ObjectRef) return object;
    if (type.accepts(object->transform())) return object->transform();
    const TypeInfo* fits = Fitting(type);
    return fits ? fits->AddTo(*object) : nullptr;
  }

  // The first registered component type that the reference accepts, tried on a scratch
  // object in a template scene of its own.
  const TypeInfo* Fitting(const ValueType& type) {
    for (const auto& [ref, fits] : fitting_) {
      if (ref == &type) return fits;
    }
    if (!scratch_.isLoaded()) scratch_ = SceneManager::CreateTemplateScene("RoundTrip scratch");
    const TypeInfo* found = nullptr;
    for (const TypeInfo* candidate : TypeRegistry::types()) {
      if (!candidate->isComponent()) continue;
      GameObject* probe = GameObject::Create("Probe", scratch_);
      Component* c = candidate->AddTo(*probe);
      const bool fits = c && type.accepts(c);
      DestroyImmediate(probe);
      if (fits) {
        found = candidate;
        break;
      }
    }
    fitting_.emplace_back(&type, found);
    return found;
  }

  const TypeInfo& type_;
  const RoundTripSetup& setup_;
  GameObject* root_;
  RoundTripResult& result_;
  int variant_ = 0;
  Scene scratch_;
  std::vector<std::pair<const ValueType*, const TypeInfo*>> fitting_;
};

// The component of `type` on `object` in the place `original` has on its own object.
inline Component* Counterpart(const TypeInfo& type, const Component& original,
                              const GameObject& object) {
  if (&original == original.gameObject()->transform()) return object.transform();
  int n = 0;
  for (Component* c : original.gameObject()->components()) {
    if (c == &original) break;
    if (TypeRegistry::Of(*c) == &type) ++n;
  }
  return TypeRegistry::GetComponent(object, type.name(), n);
}

}  // namespace roundtrip_detail

/// Puts a component of the type on a fresh object in a template scene, sets every field away
/// from its default, clones it and writes and reads it, and compares every cloned field of the
/// clone and every saved field of the copy read back with the values set.
inline RoundTripResult CheckRoundTrip(const TypeInfo& type, const RoundTripSetup& setup) {
  using namespace roundtrip_detail;
  RoundTripResult result;
  if (!type.isComponent()) {
    result.faults.push_back(type.name() + ": not a component type");
    return result;
  }
  Scene originals = SceneManager::CreateTemplateScene("RoundTrip " + type.name());
  Scene clones = SceneManager::CreateTemplateScene("RoundTrip clones");
  Scene copies = SceneManager::CreateTemplateScene("RoundTrip copies");
  GameObject* root = GameObject::Create("Root", originals);
  GameObject* holder = GameObject::Create("Holder", clones);
  {
    // A plain transform is on every object already; a derived one replaces it.
    Component* subject = type.cppType() == std::type_index(typeid(Transform)) ? root->transform()
                                                                              : type.AddTo(*root);
    void* instance = subject ? type.InstanceOf(subject) : nullptr;
    if (!instance) {
      result.faults.push_back(type.name() + ": a component of it cannot be added");
    } else {
      Setter setter(type, setup, root, result);
      setter.Fields(type, instance, type.defaults(), "");

      // What the original holds once every field is set (a later field may move an earlier
      // one: that is the type's own rule, not a fault).
      struct Expected {
        const FieldInfo* field;
        std::string clone, file;
      };
      std::vector<Expected> expected;
      const Describer cloneView(root, Mode::Clone);
      const Describer fileView(root, Mode::File);
      const Describer defaultView(nullptr, Mode::File);
      for (const FieldInfo& f : type.fields()) {
        if (!f.saved() && !f.cloned()) continue;
        bool skipped = false;
        for (const FieldSkip& s : setup.skips)
          skipped = skipped || (s.type == type.name() && s.field == f.name);
        if (skipped) continue;
        expected.push_back({&f, cloneView.Field(f, instance), fileView.Field(f, instance)});
        result.checked.push_back(f.name);
        if (defaultView.Field(f, instance) == defaultView.Field(f, type.defaults())) {
          setter.Fault(f.name, "back at its default once every field is set");
        }
      }

      GameObject* clone = Instantiate(root, holder->transform());
      Component* cloned = clone ? Counterpart(type, *subject, *clone) : nullptr;
      if (!cloned) {
        result.faults.push_back(type.name() + ": the clone has no component of it");
      } else {
        const Describer view(clone, Mode::Clone);
        for (const Expected& e : expected) {
          if (!e.field->cloned()) continue;
          const std::string got = view.Field(*e.field, type.InstanceOf(cloned));
          if (got != e.clone) {
            setter.Fault(e.field->name, "the clone has " + got + ", expected " + e.clone);
          }
        }
      }

      GameObject* roots[] = {root};
      const std::string text = SceneFile::WriteText(roots);
      SceneFileResult read =
          SceneFile::ReadText(text, type.name() + ".json", copies, SceneFile::Kind::Template);
      Component* copy =
          read.ok && read.roots.size() == 1 ? Counterpart(type, *subject, *read.roots[0]) : nullptr;
      if (!read.ok) {
        result.faults.push_back(type.name() +
                                ": the written file does not read back: " + read.error);
      } else if (!copy) {
        result.faults.push_back(type.name() + ": the file read back has no component of it");
      } else {
        const Describer view(read.roots[0], Mode::File);
        for (const Expected& e : expected) {
          if (!e.field->saved()) continue;
          const std::string got = view.Field(*e.field, type.InstanceOf(copy));
          if (got != e.file) {
            setter.Fault(e.field->name, "the file gives back " + got + ", expected " + e.file);
          }
        }
      }
    }
  }
  SceneManager::UnloadTemplateScene(copies);
  SceneManager::UnloadTemplateScene(clones);
  SceneManager::UnloadTemplateScene(originals);
  return result;
}

/// The names of the component types a registration adds to the registry (those it registers
/// that were not there before), in registration order: the parameters of a sweep.
inline std::vector<std::string> TypesRegisteredBy(const std::function<void()>& registration) {
  const size_t before = TypeRegistry::types().size();
  registration();
  std::vector<std::string> names;
  const auto& types = TypeRegistry::types();
  for (size_t i = before; i < types.size(); ++i) {
    if (types[i]->isComponent()) names.push_back(types[i]->name());
  }
  return names;
}

/// A test name made of a type name (letters, digits and '_' only).
inline std::string TestNameOf(const std::string& typeName) {
  std::string out;
  for (char c : typeName) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    out += plain ? c : '_';
  }
  return out;
}

}  // namespace fw::test
