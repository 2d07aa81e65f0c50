#pragma once
// Ref<T>: a weak handle to an object or component. It stores an ObjectId and looks the target
// up on every use, so once the target is destroyed the handle reads as null. Keep a Ref, never
// a raw pointer, past the current call. A default Ref is null and constant-initialised, so
// static fields (`static Ref<ObjectsManager> I;`) need no start-up order.

#include <cstddef>
#include <functional>
#include <type_traits>

#include "platform/core/Object.h"

namespace fw {

template <class T>
class Ref {
 public:
  using element_type = T;

  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : id_(other.id()) {}

  /// The target for the current call, or null when it is gone (or was never set).
  T* get() const { return static_cast<T*>(detail::LookupObject(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return detail::LookupObject(id_) != nullptr; }

  /// Identity: two Refs are equal when they were made from the same object (even after it is
  /// gone). Test for absence with `if (!ref)` or `ref == nullptr`.
  bool operator==(const Ref& other) const { return id_ == other.id_; }
  bool operator==(std::nullptr_t) const { return !*this; }
  auto operator<=>(const Ref& other) const { return id_ <=> other.id_; }

  ObjectId id() const { return id_; }
  void Reset() { id_ = ObjectId{}; }

  /// Builds a Ref from a raw id (the type registry and file loaders use this).
  static Ref FromId(ObjectId id) {
    Ref r;
    r.id_ = id;
    return r;
  }

 private:
  ObjectId id_;
};

/// A Ref to the same target seen as another type, or null when it is not one.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
  return Ref<T>(dynamic_cast<T*>(ref.get()));
}

template <class T>
void Destroy(const Ref<T>& ref, float delaySeconds = 0.0f) {
  Destroy(static_cast<Object*>(ref.get()), delaySeconds);
}

}  // namespace fw

template <class T>
struct std::hash<fw::Ref<T>> {
  size_t operator()(const fw::Ref<T>& ref) const noexcept {
    fw::ObjectId id = ref.id();
    return std::hash<uint64_t>()((uint64_t{id.generation} << 32) | id.index);
  }
};
