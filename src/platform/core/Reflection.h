#pragma once
// Registering types with the type registry: every component type lists its fields and named
// operations once, and that one list drives scene and template files (loading, saving, skipping
// defaults), cloning (copying fields, re-pointing references that lead inside a template) and
// calls by name (Invoke, animation events, buttons described in files). What the registry keeps
// and its lookups are in TypeRegistry.h; this header adds the templates that build the entries,
// so only the files that write Reflect functions or call RegisterType include it.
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
#include "platform/core/TypeRegistry.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace fw {

/// The ValueType of a C++ type (one per type for the whole program).
template <class V>
const ValueType& ValueTypeOf();

// ---- implementation details of the templates below ----

namespace detail {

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
