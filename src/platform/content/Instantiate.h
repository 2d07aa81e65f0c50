#pragma once
// Instantiate: a deep clone of a template or of a live object.
//
// The clone has every object of the original's tree with its exact name (no suffix), tag,
// layer, active flag and pose, every component of a registered type with the values of its
// cloned fields, and its references re-pointed: a reference that leads inside the original
// tree leads to the matching object or component of the clone, one that leads outside is kept.
// The clone is built in two passes (make every object and copy the fields, then re-point the
// references) while nothing of it runs; then, inside the call, its creation and enable
// routines run in tree order (parents first, each object's components in order), and its
// before-first-frame routines run before its first physics step or frame routine.
//
//   GameObject* car = Instantiate(Resources::Load("CARS/Buggy"), spawn->position(),
//                                 spawn->rotation());
//   Coin* coin = Instantiate(coinTemplate, row);  // a component: the clone's matching one
//
// Without a parent the clone goes to the root of the active scene at the original's world
// pose. Under a parent it keeps the original's local pose, or its world pose when
// worldPositionStays is true. A parent in a template scene makes the clone part of that
// template (it does not run). Components of types the registry does not know are left out,
// with a warning. Null originals give null, with an error in the log.

#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fw {

class Transform;

namespace content_detail {
struct Placement {
  Transform* parent = nullptr;
  bool worldPositionStays = false;
  bool hasPose = false;
  Vector3 position;
  Quaternion rotation;
};
/// Clones the tree of `original` and returns its root; `counterpart`, when given, receives
/// the clone of that object or component of the original tree.
GameObject* CloneTree(const GameObject* original, const Placement& placement,
                      const Object* of = nullptr, Object** counterpart = nullptr);
template <class T>
T* CloneAs(const T* original, const Placement& placement) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return CloneTree(original, placement);
  } else {
    Object* counterpart = nullptr;
    CloneTree(original ? original->gameObject() : nullptr, placement, original, &counterpart);
    return static_cast<T*>(counterpart);
  }
}
}  // namespace content_detail

/// Clones the object (or the object of the component, returning the clone's matching
/// component) under `parent` or at the root of the active scene.
template <class T>
requires(std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>) T* Instantiate(
    const T* original, Transform* parent = nullptr, bool worldPositionStays = false) {
  return content_detail::CloneAs(original, {parent, worldPositionStays});
}
/// Clones and puts the clone at a world position and rotation.
template <class T>
requires(std::is_same_v<T, GameObject> ||
         std::is_base_of_v<Component, T>) T* Instantiate(const T* original, const Vector3& position,
                                                         const Quaternion& rotation,
                                                         Transform* parent = nullptr) {
  return content_detail::CloneAs(original, {parent, false, true, position, rotation});
}
template <class T>
T* Instantiate(const Ref<T>& original, Transform* parent = nullptr,
               bool worldPositionStays = false) {
  return Instantiate(static_cast<const T*>(original.get()), parent, worldPositionStays);
}
template <class T>
T* Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation,
               Transform* parent = nullptr) {
  return Instantiate(static_cast<const T*>(original.get()), position, rotation, parent);
}

}  // namespace fw
