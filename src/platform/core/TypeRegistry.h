#pragma once
// The type registry as its readers see it: what is known of each registered type (its fields
// and named operations, type-erased), the lookups by name and by C++ type, and calls by name.
// Scene and template files, cloning, Invoke and animation events work through these.
//
// Listing a type's fields (the TypeBuilder templates, RegisterType) is in Reflection.h, which
// only the files that write Reflect functions or register types include: a header that
// declares `static void Reflect(TypeBuilder<T>& t)` or specialises ReflectCustom needs only
// this one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace fw {

class Component;
class GameObject;
class TypeInfo;
/// Collects a type's fields and operations (Reflection.h); a header declaring
/// `static void Reflect(TypeBuilder<T>&)` needs only this declaration.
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
/// The C++ name of a type without its namespaces (the registry's default type name).
std::string ShortTypeName(const std::type_info& type);
void LogReflectionError(std::string_view text);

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

}  // namespace fw
