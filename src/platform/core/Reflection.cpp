/*
 * Keeps the program-wide registry of component types and the non-template half of field, operation
 * and reference handling. RegisterType fills a draft, which drops repeated names, turns it into a
 * TypeInfo and hands it to TypeRegistry::Add, which owns it from then on. Lookups by name or C++
 * type then give out plain pointers, through which callers copy and compare fields, call
 * operations with converted arguments, or walk the references inside an instance. Plain structs
 * have a TypeInfo too, but StructTypeOf holds it and lookups here do not find it. Nothing takes a
 * lock, so registration must not overlap with lookups on another thread.
 */
#include "platform/core/Reflection.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace fw {
namespace {

// Only `owned` holds the types; the other members borrow from it. Growing the vector moves the
// unique_ptrs, not the TypeInfo objects, so pointers already handed out stay valid.
struct Registry {
  std::vector<const TypeInfo*> ordered;
  std::vector<std::unique_ptr<TypeInfo>> owned;
  // Lookups only; the registration order above is the one anything iterates.
  std::unordered_map<std::type_index, const TypeInfo*> byType;
  std::unordered_map<std::string, const TypeInfo*> byName;
};

// Built on first use, so registration does not depend on the order in which static objects are
// initialised.
Registry& R() {
  static Registry registry;
  return registry;
}

// Descends by kind: a reference is visited itself, a list goes element by element, and a struct
// goes back through ForEachReference. A Ref in a struct in a vector is reached by all three steps.
bool VisitReferences(const ValueType& type, void* value,
                     const std::function<void(const ValueType&, void*)>& visit) {
  switch (type.kind) {
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef:
      visit(type, value);
      return true;
    case FieldKind::List: {
      // Decided from the element type alone, so a long list of floats costs one test instead of a
      // walk.
      if (!type.element->HasReferences()) return false;
      // The size is read once, so visit may re-point references but must not resize the list being
      // walked.
      const size_t n = type.listSize(value);
      for (size_t i = 0; i < n; ++i)
        VisitReferences(*type.element, type.listAt(value, i), visit);
      return true;
    }
    case FieldKind::Struct:
      ForEachReference(*type.structType(), value, visit);
      return true;
    default:
      return false;
  }
}

}  // namespace

const char* FieldKindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::Bool:
      return "bool";
    case FieldKind::Int:
      return "int";
    case FieldKind::Float:
      return "float";
    case FieldKind::Double:
      return "double";
    case FieldKind::String:
      return "string";
    case FieldKind::Enum:
      return "enum";
    case FieldKind::Vector2:
      return "Vector2";
    case FieldKind::Vector3:
      return "Vector3";
    case FieldKind::Vector4:
      return "Vector4";
    case FieldKind::Quaternion:
      return "Quaternion";
    case FieldKind::Color:
      return "Color";
    case FieldKind::Rect:
      return "Rect";
    case FieldKind::Curve:
      return "Curve";
    case FieldKind::ObjectRef:
      return "object reference";
    case FieldKind::ComponentRef:
      return "component reference";
    case FieldKind::List:
      return "list";
    case FieldKind::Struct:
      return "struct";
    case FieldKind::Custom:
      return "custom";
  }
  return "?";
}

// Answers for the type, not for a value: an empty list of Refs still counts as holding references.
bool ValueType::HasReferences() const {
  switch (kind) {
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef:
      return true;
    case FieldKind::List:
      return element->HasReferences();
    case FieldKind::Struct:
      return structType()->hasReferences();
    default:
      return false;
  }
}

// ---- fields ----

void FieldInfo::Copy(void* dst, const void* src) const {
  if (address) {
    type->copy(address(dst), Address(src));
    return;
  }
  // A property has no address, so its value travels through a temporary: the getter of src fills
  // it and the setter of dst receives it, with whatever else that setter does.
  ValueBox box(*type);
  read(src, box.get());
  write(dst, box.get());
}

bool FieldInfo::Equals(const void* a, const void* b) const {
  if (address) return type->equals(Address(a), Address(b));
  ValueBox x(*type);
  ValueBox y(*type);
  read(a, x.get());
  read(b, y.get());
  return type->equals(x.get(), y.get());
}

// The match is exact and nothing converts: asking for int on a float or enum field is refused.
bool FieldInfo::CheckType(const std::type_info& requested) const {
  if (type->cppType == std::type_index(requested)) return true;
  detail::LogReflectionError("field \"" + name + "\" is a " + FieldKindName(type->kind) +
                             ", not a " + detail::ShortTypeName(requested));
  return false;
}

// The first field of a name wins. RegisterType adds "enabled" before a behaviour's own fields, so
// a field of that name in its Reflect is dropped.
void detail::TypeDraft::AddField(FieldInfo field) {
  for (const FieldInfo& f : fields) {
    if (f.name == field.name) {
      LogReflectionError("field \"" + field.name + "\" is listed twice; the first one counts");
      return;
    }
  }
  // ForEachReference relies on this flag. For a nested struct the test builds that struct's
  // TypeInfo now, so a struct must not list a vector of itself.
  if (field.type->HasReferences()) field.flags |= FieldFlag::Reference;
  fields.push_back(std::move(field));
}

// Names alone are compared, so two overloads taking different arguments cannot share one.
void detail::TypeDraft::AddOperation(OperationInfo operation) {
  for (const OperationInfo& o : operations) {
    if (o.name == operation.name) {
      LogReflectionError("operation \"" + operation.name +
                         "\" is listed twice; the first one counts");
      return;
    }
  }
  operations.push_back(std::move(operation));
}

// ---- operation arguments ----

int OperationArg::AsInt() const {
  switch (kind) {
    case Kind::Int:
      return intValue;
    case Kind::Float:
      // Halves to the even neighbour, saturating at the int range, NaN as 0.
      return Mathf::RoundToInt(floatValue);
    case Kind::Bool:
      return boolValue ? 1 : 0;
    case Kind::String: {
      // The leading whole number, as atoi reads it, but held to the int range: atoi's result
      // for a number beyond it is undefined.
      const long long v = std::strtoll(stringValue.c_str(), nullptr, 10);
      return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
    }
    case Kind::None:
      break;
  }
  return 0;
}

float OperationArg::AsFloat() const {
  switch (kind) {
    case Kind::Int:
      return static_cast<float>(intValue);
    case Kind::Float:
      return floatValue;
    case Kind::Bool:
      return boolValue ? 1.0f : 0.0f;
    case Kind::String:
      return std::strtof(stringValue.c_str(), nullptr);
    case Kind::None:
      break;
  }
  return 0.0f;
}

bool OperationArg::AsBool() const {
  switch (kind) {
    case Kind::Int:
      return intValue != 0;
    case Kind::Float:
      return floatValue != 0.0f;
    case Kind::Bool:
      return boolValue;
    case Kind::String:
      // Exact match only: "True" and "2" are false, although the int 2 is true.
      return stringValue == "true" || stringValue == "1";
    case Kind::None:
      break;
  }
  return false;
}

std::string OperationArg::AsString() const {
  switch (kind) {
    case Kind::Int:
      return std::to_string(intValue);
    case Kind::Float:
      // Fixed notation with six decimals: 0.5 becomes "0.500000".
      return std::to_string(floatValue);
    case Kind::Bool:
      return boolValue ? "true" : "false";
    case Kind::String:
      return stringValue;
    case Kind::None:
      break;
  }
  return {};
}

// ---- types ----

TypeInfo::TypeInfo(std::string name, std::type_index cppType, detail::TypeDraft draft,
                   std::shared_ptr<void> defaults, Component* (*addTo)(GameObject&),
                   void* (*instanceOf)(Component*))
    : name_(std::move(name)),
      cppType_(cppType),
      fields_(std::move(draft.fields)),
      operations_(std::move(draft.operations)),
      defaults_(std::move(defaults)),
      addTo_(addTo),
      instanceOf_(instanceOf) {}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  for (const FieldInfo& f : fields_) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
  for (const OperationInfo& o : operations_) {
    if (o.name == name) return &o;
  }
  return nullptr;
}

// Worked out on the first call and cached: -1 is unknown, 0 no, 1 yes. This works because the
// fields do not change after construction.
bool TypeInfo::hasReferences() const {
  if (hasReferences_ < 0) {
    hasReferences_ = 0;
    for (const FieldInfo& f : fields_) {
      if (f.hasReferences()) hasReferences_ = 1;
    }
  }
  return hasReferences_ == 1;
}

bool TypeInfo::Call(void* instance, std::string_view operation, const OperationArg& arg) const {
  const OperationInfo* op = FindOperation(operation);
  // InstanceOf gives null for a component of another type, so that case ends here as false too.
  if (!op || !instance) return false;
  op->call(instance, arg);
  return true;
}

const TypeInfo* TypeRegistry::Find(std::string_view typeName) {
  auto it = R().byName.find(std::string(typeName));
  return it == R().byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
  auto it = R().byType.find(type);
  return it == R().byType.end() ? nullptr : it->second;
}

// typeid sees the object's actual class, so a component whose own class is not registered gives
// null even when its base class is.
const TypeInfo* TypeRegistry::Of(const Component& component) {
  return Find(std::type_index(typeid(component)));
}

const std::vector<const TypeInfo*>& TypeRegistry::types() {
  return R().ordered;
}

bool TypeRegistry::HasField(std::string_view typeName, std::string_view fieldName) {
  const TypeInfo* type = Find(typeName);
  return type && type->HasField(fieldName);
}

Component* TypeRegistry::AddComponent(GameObject& object, std::string_view typeName) {
  const TypeInfo* type = Find(typeName);
  if (!type || !type->isComponent()) {
    Log::Error("no component type named \"{}\"", typeName);
    return nullptr;
  }
  return type->AddTo(object);
}

Component* TypeRegistry::GetComponent(const GameObject& object, std::string_view typeName,
                                      int64_t n) {
  for (Component* c : object.components()) {
    const TypeInfo* t = Of(*c);
    // The order of the tests matters: n drops only on a name match. With components A, B, A and n
    // = 1, the first A lowers n to 0, B is passed over and the second A is returned.
    if (t && t->name() == typeName && n-- == 0) return c;
  }
  return nullptr;
}

bool TypeRegistry::Call(Component& component, std::string_view operation, const OperationArg& arg) {
  const TypeInfo* type = Of(component);
  if (!type) return false;
  return type->Call(type->InstanceOf(&component), operation, arg);
}

const TypeInfo* TypeRegistry::Add(std::unique_ptr<TypeInfo> type) {
  Registry& r = R();
  // The new description is discarded here, and the caller gets the one already registered.
  if (const TypeInfo* existing = Find(type->cppType())) return existing;
  // On a name clash the name keeps leading to the earlier type; the new one is still added below
  // and can be found by its C++ type.
  if (r.byName.count(type->name())) {
    Log::Error("two component types are named \"{}\"; register one under another name",
               type->name());
  } else {
    r.byName.emplace(type->name(), type.get());
  }
  // Taken before the move into `owned`, which leaves `type` empty.
  const TypeInfo* raw = type.get();
  r.byType.emplace(type->cppType(), raw);
  r.ordered.push_back(raw);
  r.owned.push_back(std::move(type));
  return raw;
}

// The instance must be the pointer InstanceOf returns, not a Component pointer passed as void*,
// because the field addresses cast it straight to the concrete type.
void ForEachReference(const TypeInfo& type, void* instance,
                      const std::function<void(const ValueType& ref, void* address)>& visit) {
  if (!instance || !type.hasReferences()) return;
  for (const FieldInfo& f : type.fields()) {
    if (!f.hasReferences() || f.isProperty()) continue;
    VisitReferences(*f.type, f.Address(instance), visit);
  }
}

namespace detail {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // __cxa_demangle allocates with malloc, so the buffer is freed here once its text is copied;
  // freeing null after a failure does nothing.
  std::free(demangled);
  // Drop namespaces (but keep what is inside template brackets whole).
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    const char ch = name[i];
    if (ch == '<') ++depth;
    if (ch == '>') --depth;
    // Each "::" outside brackets moves the start past it. For "fw::Ref<fw::GameObject>" the first
    // sets start to 4 and the second is at depth 1, leaving "Ref<fw::GameObject>".
    if (depth == 0 && ch == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
  }
  return name.substr(start);
}

void LogReflectionError(std::string_view text) {
  Log::Error("type registry: {}", text);
}

}  // namespace detail

void RegisterCoreTypes() {
  RegisterType<Transform>();
}

// Listed as properties, so copying a transform's fields goes through its setters instead of
// writing the members directly.
void Transform::Reflect(TypeBuilder<Transform>& t) {
  t.Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
  t.Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation);
  t.Property("localScale", &Transform::localScale, &Transform::SetLocalScale);
}

}  // namespace fw
