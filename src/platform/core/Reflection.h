#pragma once
// The type registry: every component type lists its fields and named operations once, and
// that one list drives scene and template files (loading, saving, skipping defaults), cloning
// (copying fields, re-pointing references that lead inside a template) and calls by name
// (Invoke, animation events, buttons described in files).
//
//   struct Gear { float ratio = 1; static void Reflect(TypeBuilder<Gear>& t) { t.Field("ratio",
//   &Gear::ratio); } };
//
//   void CarController::Reflect(TypeBuilder<CarController>& t) {
//     t.Field("speed", &CarController::speed);
//     t.Field("FL", &CarController::FL);              // Ref<GameObject>: a reference
//     t.Field("gears", &CarController::gears);        // std::vector<Gear>: nested structs
//     t.Operation("WheelVibro", &CarController::WheelVibro);
//   }
//   void RegisterVehicleTypes() { RegisterType<CarController>(); ... }
//
// Registration is explicit (one Register<Module>Types() per folder, called by the application
// and the test fixtures) because a static library drops object files nobody references, so
// registering from static initialisers would silently lose types.
//
// Field kinds: bool, integers (int, enums, LayerMask... all read and written as int64 through
// the kind's getInt/setInt), float, double, std::string, Vector2/3/4, Quaternion, Color, Rect,
// Curve, Ref<GameObject>, Ref<any component type>, std::vector of any of these, plain structs
// with their own static Reflect, and value types with a ReflectCustom<V> specialisation (text
// form). Each field's default is its value in a default-constructed instance.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace fw {

class TypeInfo;
template <class T>
class TypeBuilder;

enum class FieldKind {
  Bool,
  Int,
  Float,
  Double,
  String,
  Enum,
  Vector2,
  Vector3,
  Vector4,
  Quaternion,
  Color,
  Rect,
  Curve,
  ObjectRef,     ///< Ref<GameObject>
  ComponentRef,  ///< Ref<T> for a component type T
  List,          ///< std::vector<element>
  Struct,        ///< a plain struct with its own fields
  Custom,        ///< a value with a text form (ReflectCustom<V>)
};
const char* FieldKindName(FieldKind kind);

namespace FieldFlag {
constexpr uint32_t Saved = 1u << 0;      ///< written to and read from files
constexpr uint32_t Cloned = 1u << 1;     ///< copied when an object is cloned
constexpr uint32_t Reference = 1u << 2;  ///< holds references (set by the registry)
constexpr uint32_t Default = Saved | Cloned;
}  // namespace FieldFlag

/// Describes one C++ value type a field can hold, with type-erased operations on values of it.
/// A value is always addressed by a pointer to the C++ object (bool*, std::string*, Ref<T>*...).
struct ValueType {
  FieldKind kind = FieldKind::Int;
  std::type_index cppType = typeid(void);
  void* (*create)() = nullptr;  ///< a new default value on the heap
  void (*destroy)(void*) = nullptr;
  void (*copy)(void* dst, const void* src) = nullptr;
  bool (*equals)(const void* a, const void* b) = nullptr;

  // Int and Enum.
  int64_t (*getInt)(const void*) = nullptr;
  void (*setInt)(void*, int64_t) = nullptr;

  // ObjectRef and ComponentRef.
  ObjectId (*getRef)(const void*) = nullptr;
  /// Points the reference at target (null clears it); false, leaving it unchanged, when the
  /// target is not of the referenced type.
  bool (*setRef)(void*, Object* target) = nullptr;
  bool (*accepts)(const Object* target) = nullptr;

  // List.
  const ValueType* element = nullptr;
  size_t (*listSize)(const void*) = nullptr;
  void (*listResize)(void*, size_t) = nullptr;
  void* (*listAt)(void*, size_t) = nullptr;

  // Struct.
  const TypeInfo* (*structType)() = nullptr;

  // Custom.
  std::string (*toText)(const void*) = nullptr;
  bool (*fromText)(void*, std::string_view) = nullptr;

  /// Whether values of this type hold references (directly, in lists or in struct fields).
  bool HasReferences() const;
};

/// A value of some ValueType on the heap (for reading properties, building lists...).
class ValueBox {
 public:
  explicit ValueBox(const ValueType& type) : type_(&type), data_(type.create()) {}
  ValueBox(const ValueBox&) = delete;
  ValueBox& operator=(const ValueBox&) = delete;
  ~ValueBox() { type_->destroy(data_); }
  void* get() { return data_; }
  const void* get() const { return data_; }
  const ValueType& type() const { return *type_; }

 private:
  const ValueType* type_;
  void* data_;
};

/// Text form of a custom value type: specialise with
/// `static std::string ToText(const V&)` and `static bool FromText(V&, std::string_view)`.
template <class V>
struct ReflectCustom;

/// The ValueType of a C++ type (one per type for the whole program).
template <class V>
const ValueType& ValueTypeOf();

struct FieldInfo {
  std::string name;
  const ValueType* type = nullptr;
  uint32_t flags = FieldFlag::Default;
  /// Address of the member in an instance; empty for properties (getter and setter).
  std::function<void*(void* instance)> address;
  std::function<void(const void* instance, void* out)> read;
  std::function<void(void* instance, const void* value)> write;

  bool saved() const { return (flags & FieldFlag::Saved) != 0; }
  bool cloned() const { return (flags & FieldFlag::Cloned) != 0; }
  bool hasReferences() const { return (flags & FieldFlag::Reference) != 0; }
  bool isProperty() const { return !address; }

  /// The member in an instance (null for properties: use Read and Write).
  void* Address(void* instance) const { return address ? address(instance) : nullptr; }
  const void* Address(const void* instance) const {
    return address ? address(const_cast<void*>(instance)) : nullptr;
  }
  /// Copies the field's value into out (a value of `type`).
  void Read(const void* instance, void* out) const { read(instance, out); }
  void Write(void* instance, const void* value) const { write(instance, value); }
  /// Copies this field from one instance to another of the same type.
  void Copy(void* dst, const void* src) const;
  bool Equals(const void* a, const void* b) const;

  /// Typed access; V must be exactly the field's C++ type.
  /// Typed access; V must be exactly the field's C++ type (otherwise an error is logged, Get
  /// gives V{} and Set does nothing).
  template <class V>
  V Get(const void* instance) const {
    V value{};
    if (CheckType(typeid(V))) read(instance, &value);
    return value;
  }
  template <class V>
  void Set(void* instance, const V& value) const {
    if (CheckType(typeid(V))) write(instance, &value);
  }

 private:
  bool CheckType(const std::type_info& requested) const;
};

/// The argument of a named operation: none, int, float, bool or string. A call converts it to
/// what the operation takes (numbers and bools convert to each other; a missing argument is
/// the type's zero).
struct OperationArg {
  enum class Kind { None, Int, Float, Bool, String };
  Kind kind = Kind::None;
  int intValue = 0;
  float floatValue = 0.0f;
  bool boolValue = false;
  std::string stringValue;

  OperationArg() = default;
  OperationArg(int v) : kind(Kind::Int), intValue(v) {}
  OperationArg(float v) : kind(Kind::Float), floatValue(v) {}
  OperationArg(bool v) : kind(Kind::Bool), boolValue(v) {}
  OperationArg(std::string v) : kind(Kind::String), stringValue(std::move(v)) {}
  OperationArg(const char* v) : kind(Kind::String), stringValue(v) {}

  int AsInt() const;
  float AsFloat() const;
  bool AsBool() const;
  std::string AsString() const;
};

struct OperationInfo {
  std::string name;
  OperationArg::Kind parameter = OperationArg::Kind::None;  ///< what the operation takes
  std::function<void(void* instance, const OperationArg& arg)> call;
};

namespace detail {
struct TypeDraft {
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  void AddField(FieldInfo field);
  void AddOperation(OperationInfo operation);
};
}  // namespace detail

/// What the registry knows of one type: a component type or a plain struct.
class TypeInfo {
 public:
  const std::string& name() const { return name_; }
  std::type_index cppType() const { return cppType_; }
  bool isComponent() const { return static_cast<bool>(addTo_); }

  /// Fields in the order they were listed (inherited ones first).
  const std::vector<FieldInfo>& fields() const { return fields_; }
  const FieldInfo* FindField(std::string_view name) const;
  bool HasField(std::string_view name) const { return FindField(name) != nullptr; }
  const std::vector<OperationInfo>& operations() const { return operations_; }
  const OperationInfo* FindOperation(std::string_view name) const;
  bool HasOperation(std::string_view name) const { return FindOperation(name) != nullptr; }
  /// Whether any field holds references.
  bool hasReferences() const;

  /// A default-constructed instance, never part of any scene: every field's default.
  const void* defaults() const { return defaults_.get(); }
  bool IsDefault(const FieldInfo& field, const void* instance) const {
    return field.Equals(instance, defaults());
  }

  /// Component types: adds a component of this type to the object, as AddComponent<T> does.
  Component* AddTo(GameObject& object) const { return addTo_ ? addTo_(object) : nullptr; }
  /// Component types: the pointer the fields are addressed from, or null when the component
  /// is not of this type.
  void* InstanceOf(Component* component) const { return instanceOf_(component); }
  const void* InstanceOf(const Component* component) const {
    return instanceOf_(const_cast<Component*>(component));
  }

  /// Calls a named operation on an instance; false when there is none.
  bool Call(void* instance, std::string_view operation, const OperationArg& arg = {}) const;

  // Built by RegisterType and StructTypeOf.
  TypeInfo(std::string name, std::type_index cppType, detail::TypeDraft draft,
           std::shared_ptr<void> defaults, Component* (*addTo)(GameObject&),
           void* (*instanceOf)(Component*));

 private:
  std::string name_;
  std::type_index cppType_;
  std::vector<FieldInfo> fields_;
  std::vector<OperationInfo> operations_;
  std::shared_ptr<void> defaults_;
  Component* (*addTo_)(GameObject&) = nullptr;
  void* (*instanceOf_)(Component*) = nullptr;
  mutable int hasReferences_ = -1;
};

class TypeRegistry {
 public:
  static const TypeInfo* Find(std::string_view typeName);
  static const TypeInfo* Find(std::type_index type);
  /// The registered type of a component (its exact C++ type), or null.
  static const TypeInfo* Of(const Component& component);
  /// Every registered type, in registration order.
  static const std::vector<const TypeInfo*>& types();
  static bool HasField(std::string_view typeName, std::string_view fieldName);
  /// Adds a component of the named type; null (with an error in the log) for unknown names.
  static Component* AddComponent(GameObject& object, std::string_view typeName);
  /// The n-th component (from 0) of the object whose registered type has this name, or null.
  static Component* GetComponent(const GameObject& object, std::string_view typeName,
                                 int64_t n = 0);
  /// Calls a named operation of a component; false when its type has no such operation.
  static bool Call(Component& component, std::string_view operation, const OperationArg& arg = {});

  // For RegisterType.
  static const TypeInfo* Add(std::unique_ptr<TypeInfo> type);
};

/// Calls visit(refType, address) for every Ref in the instance's fields, in field order,
/// through lists and nested structs (fields read through a getter and setter are skipped).
void ForEachReference(const TypeInfo& type, void* instance,
                      const std::function<void(const ValueType& ref, void* address)>& visit);

/// Registers the engine's own core types (Transform).
void RegisterCoreTypes();

// ---- implementation details of the templates below ----

namespace detail {

std::string ShortTypeName(const std::type_info& type);
void LogReflectionError(std::string_view text);

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {
  using Element = E;
};
template <class V>
concept HasReflect = requires(TypeBuilder<V>& b) {
  V::Reflect(b);
};
template <class V>
concept HasCustom = requires(const V& v, V& m, std::string_view s) {
  { ReflectCustom<V>::ToText(v) } -> std::convertible_to<std::string>;
  { ReflectCustom<V>::FromText(m, s) } -> std::convertible_to<bool>;
};

template <class V>
constexpr FieldKind SimpleKind() {
  if constexpr (std::is_same_v<V, bool>)
    return FieldKind::Bool;
  else if constexpr (std::is_same_v<V, float>)
    return FieldKind::Float;
  else if constexpr (std::is_same_v<V, double>)
    return FieldKind::Double;
  else if constexpr (std::is_same_v<V, std::string>)
    return FieldKind::String;
  else if constexpr (std::is_same_v<V, Vector2>)
    return FieldKind::Vector2;
  else if constexpr (std::is_same_v<V, Vector3>)
    return FieldKind::Vector3;
  else if constexpr (std::is_same_v<V, Vector4>)
    return FieldKind::Vector4;
  else if constexpr (std::is_same_v<V, Quaternion>)
    return FieldKind::Quaternion;
  else if constexpr (std::is_same_v<V, Color>)
    return FieldKind::Color;
  else if constexpr (std::is_same_v<V, Rect>)
    return FieldKind::Rect;
  else if constexpr (std::is_same_v<V, Curve>)
    return FieldKind::Curve;
  else
    return FieldKind::Custom;  // not a simple kind
}
template <class V>
constexpr bool kIsSimple = SimpleKind<V>() != FieldKind::Custom;

template <class V>
const TypeInfo* StructTypeOf();

template <class V>
ValueType MakeValueType() {
  ValueType t;
  t.cppType = typeid(V);
  t.create = [] { return static_cast<void*>(new V{}); };
  t.destroy = [](void* p) { delete static_cast<V*>(p); };
  t.copy = [](void* dst, const void* src) { *static_cast<V*>(dst) = *static_cast<const V*>(src); };
  if constexpr (kIsSimple<V>) {
    t.kind = SimpleKind<V>();
    t.equals = [](const void* a, const void* b) {
      return *static_cast<const V*>(a) == *static_cast<const V*>(b);
    };
  } else if constexpr (std::is_enum_v<V> || std::is_integral_v<V> || std::is_same_v<V, LayerMask>) {
    t.kind = std::is_enum_v<V> ? FieldKind::Enum : FieldKind::Int;
    t.getInt = [](const void* p) { return static_cast<int64_t>(*static_cast<const V*>(p)); };
    t.setInt = [](void* p, int64_t v) {
      if constexpr (std::is_same_v<V, LayerMask>) {
        *static_cast<V*>(p) = LayerMask(static_cast<int>(v));
      } else {
        *static_cast<V*>(p) = static_cast<V>(v);
      }
    };
    t.equals = [](const void* a, const void* b) {
      return static_cast<int64_t>(*static_cast<const V*>(a)) ==
             static_cast<int64_t>(*static_cast<const V*>(b));
    };
  } else if constexpr (IsRef<V>::value) {
    using Target = typename IsRef<V>::Target;
    static_assert(std::is_same_v<Target, GameObject> || std::is_base_of_v<Component, Target>,
                  "a reflected Ref must point to a GameObject or a component");
    t.kind = std::is_same_v<Target, GameObject> ? FieldKind::ObjectRef : FieldKind::ComponentRef;
    t.equals = [](const void* a, const void* b) {
      return static_cast<const V*>(a)->id() == static_cast<const V*>(b)->id();
    };
    t.getRef = [](const void* p) { return static_cast<const V*>(p)->id(); };
    t.accepts = [](const Object* o) { return dynamic_cast<const Target*>(o) != nullptr; };
    t.setRef = [](void* p, Object* o) {
      if (!o) {
        static_cast<V*>(p)->Reset();
        return true;
      }
      Target* target = dynamic_cast<Target*>(o);
      if (!target) return false;
      *static_cast<V*>(p) = V(target);
      return true;
    };
  } else if constexpr (IsVector<V>::value) {
    using E = typename IsVector<V>::Element;
    static_assert(!std::is_same_v<E, bool>, "use std::vector<int> for a list of flags");
    t.kind = FieldKind::List;
    t.element = &ValueTypeOf<E>();
    t.equals = [](const void* a, const void* b) {
      const V& x = *static_cast<const V*>(a);
      const V& y = *static_cast<const V*>(b);
      if (x.size() != y.size()) return false;
      const ValueType& e = ValueTypeOf<E>();
      for (size_t i = 0; i < x.size(); ++i) {
        if (!e.equals(&x[i], &y[i])) return false;
      }
      return true;
    };
    t.listSize = [](const void* p) { return static_cast<const V*>(p)->size(); };
    t.listResize = [](void* p, size_t n) { static_cast<V*>(p)->resize(n); };
    t.listAt = [](void* p, size_t i) -> void* { return &(*static_cast<V*>(p))[i]; };
  } else if constexpr (HasCustom<V>) {
    t.kind = FieldKind::Custom;
    t.toText = [](const void* p) {
      return std::string(ReflectCustom<V>::ToText(*static_cast<const V*>(p)));
    };
    t.fromText = [](void* p, std::string_view s) {
      return static_cast<bool>(ReflectCustom<V>::FromText(*static_cast<V*>(p), s));
    };
    t.equals = [](const void* a, const void* b) {
      return ReflectCustom<V>::ToText(*static_cast<const V*>(a)) ==
             ReflectCustom<V>::ToText(*static_cast<const V*>(b));
    };
  } else if constexpr (HasReflect<V> && !std::is_base_of_v<Object, V>) {
    t.kind = FieldKind::Struct;
    t.structType = &StructTypeOf<V>;
    t.equals = [](const void* a, const void* b) {
      const TypeInfo* s = StructTypeOf<V>();
      for (const FieldInfo& f : s->fields()) {
        if (!f.Equals(a, b)) return false;
      }
      return true;
    };
  } else {
    static_assert(sizeof(V) == 0,
                  "this field type cannot be reflected: use a supported kind, a struct with a "
                  "static Reflect, or specialise ReflectCustom");
  }
  return t;
}

template <class T, class V, class C>
FieldInfo MemberField(std::string name, V C::*member, uint32_t flags) {
  FieldInfo f;
  f.name = std::move(name);
  f.type = &ValueTypeOf<V>();
  f.flags = flags;
  f.address = [member](void* instance) -> void* {
    return &(static_cast<C*>(static_cast<T*>(instance))->*member);
  };
  f.read = [member](const void* instance, void* out) {
    *static_cast<V*>(out) = static_cast<const C*>(static_cast<const T*>(instance))->*member;
  };
  f.write = [member](void* instance, const void* value) {
    static_cast<C*>(static_cast<T*>(instance))->*member = *static_cast<const V*>(value);
  };
  return f;
}

template <class T, class Getter, class Setter>
FieldInfo PropertyField(std::string name, Getter getter, Setter setter, uint32_t flags) {
  using V = std::decay_t<std::invoke_result_t<Getter, const T&>>;
  FieldInfo f;
  f.name = std::move(name);
  f.type = &ValueTypeOf<V>();
  f.flags = flags;
  f.read = [getter](const void* instance, void* out) {
    *static_cast<V*>(out) = std::invoke(getter, *static_cast<const T*>(instance));
  };
  f.write = [setter](void* instance, const void* value) {
    std::invoke(setter, *static_cast<T*>(instance), *static_cast<const V*>(value));
  };
  return f;
}

template <class A>
constexpr OperationArg::Kind ArgKindOf() {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, int>)
    return OperationArg::Kind::Int;
  else if constexpr (std::is_same_v<D, float>)
    return OperationArg::Kind::Float;
  else if constexpr (std::is_same_v<D, bool>)
    return OperationArg::Kind::Bool;
  else if constexpr (std::is_same_v<D, std::string>)
    return OperationArg::Kind::String;
  else
    static_assert(sizeof(A) == 0,
                  "a named operation takes nothing, int, float, bool or std::string");
}
template <class A>
std::decay_t<A> ArgAs(const OperationArg& arg) {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, int>)
    return arg.AsInt();
  else if constexpr (std::is_same_v<D, float>)
    return arg.AsFloat();
  else if constexpr (std::is_same_v<D, bool>)
    return arg.AsBool();
  else
    return arg.AsString();
}

template <class M>
struct MethodTraits;
template <class R, class C>
struct MethodTraits<R (C::*)()> {
  using Class = C;
  static constexpr OperationArg::Kind kind = OperationArg::Kind::None;
  static void Call(R (C::*m)(), C& c, const OperationArg&) { (c.*m)(); }
};
template <class R, class C, class A>
struct MethodTraits<R (C::*)(A)> {
  using Class = C;
  static constexpr OperationArg::Kind kind = ArgKindOf<A>();
  static void Call(R (C::*m)(A), C& c, const OperationArg& arg) { (c.*m)(ArgAs<A>(arg)); }
};

template <class T>
std::shared_ptr<void> MakeDefaults() {
  static_assert(std::is_default_constructible_v<T>,
                "a reflected type needs a default constructor (its fields' defaults)");
  PrototypeScope scope;
  return std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
}

template <class V>
const TypeInfo* StructTypeOf() {
  static const std::unique_ptr<TypeInfo> info = [] {
    TypeBuilder<V> builder;
    V::Reflect(builder);
    return std::make_unique<TypeInfo>(ShortTypeName(typeid(V)), typeid(V), builder.TakeDraft(),
                                      MakeDefaults<V>(), nullptr, nullptr);
  }();
  return info.get();
}

}  // namespace detail

template <class V>
const ValueType& ValueTypeOf() {
  static const ValueType type = detail::MakeValueType<V>();
  return type;
}

/// Collects the fields and operations of T; passed to T::Reflect.
template <class T>
class TypeBuilder {
 public:
  /// A data member of T (or of a base of T).
  template <class V, class C>
  requires std::is_base_of_v<C, T> TypeBuilder& Field(std::string name, V C::*member,
                                                      uint32_t flags = FieldFlag::Default) {
    draft_.AddField(detail::MemberField<T>(std::move(name), member, flags));
    return *this;
  }
  /// A value read and written through a getter and a setter (for state behind setters, such as
  /// a transform's local pose).
  template <class Getter, class Setter>
  TypeBuilder& Property(std::string name, Getter getter, Setter setter,
                        uint32_t flags = FieldFlag::Default) {
    draft_.AddField(detail::PropertyField<T>(std::move(name), getter, setter, flags));
    return *this;
  }
  /// A named operation: a member function taking nothing, int, float, bool or std::string.
  template <class M>
  TypeBuilder& Operation(std::string name, M method) {
    using Traits = detail::MethodTraits<M>;
    static_assert(std::is_base_of_v<typename Traits::Class, T>, "not a member of this type");
    OperationInfo op;
    op.name = std::move(name);
    op.parameter = Traits::kind;
    op.call = [method](void* instance, const OperationArg& arg) {
      Traits::Call(method, *static_cast<typename Traits::Class*>(static_cast<T*>(instance)), arg);
    };
    draft_.AddOperation(std::move(op));
    return *this;
  }
  /// Lists the fields and operations of a base type B (its own B::Reflect) as T's.
  template <class B>
  requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>) TypeBuilder& Inherit() {
    TypeBuilder<B> base;
    B::Reflect(base);
    for (FieldInfo& f : base.draft_.fields) {
      FieldInfo g = f;
      if (f.address) {
        g.address = [a = f.address](void* p) { return a(static_cast<B*>(static_cast<T*>(p))); };
      }
      g.read = [r = f.read](const void* p, void* out) {
        r(static_cast<const B*>(static_cast<const T*>(p)), out);
      };
      g.write = [w = f.write](void* p, const void* v) {
        w(static_cast<B*>(static_cast<T*>(p)), v);
      };
      draft_.AddField(std::move(g));
    }
    for (OperationInfo& o : base.draft_.operations) {
      OperationInfo op = o;
      op.call = [c = o.call](void* p, const OperationArg& arg) {
        c(static_cast<B*>(static_cast<T*>(p)), arg);
      };
      draft_.AddOperation(std::move(op));
    }
    return *this;
  }

  detail::TypeDraft TakeDraft() { return std::move(draft_); }

 private:
  template <class>
  friend class TypeBuilder;
  detail::TypeDraft draft_;
};

/// Registers a component type (once; later calls return the same entry). Its name is the C++
/// class name without namespaces unless one is given. Behaviours get the "enabled" field.
template <class T>
const TypeInfo& RegisterType(std::string name = {}) {
  static_assert(std::is_base_of_v<Component, T>, "RegisterType is for component types");
  if (const TypeInfo* existing = TypeRegistry::Find(std::type_index(typeid(T)))) return *existing;
  TypeBuilder<T> builder;
  detail::TypeDraft draft;
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    draft.AddField(detail::PropertyField<T>("enabled", &Behaviour::enabled, &Behaviour::SetEnabled,
                                            FieldFlag::Default));
  }
  if constexpr (detail::HasReflect<T>) T::Reflect(builder);
  detail::TypeDraft own = builder.TakeDraft();
  for (FieldInfo& f : own.fields)
    draft.AddField(std::move(f));
  for (OperationInfo& o : own.operations)
    draft.AddOperation(std::move(o));
  auto info = std::make_unique<TypeInfo>(
      name.empty() ? detail::ShortTypeName(typeid(T)) : std::move(name), typeid(T),
      std::move(draft), detail::MakeDefaults<T>(),
      [](GameObject& object) -> Component* { return object.AddComponent<T>(); },
      [](Component* c) -> void* { return dynamic_cast<T*>(c); });
  return *TypeRegistry::Add(std::move(info));
}

}  // namespace fw
