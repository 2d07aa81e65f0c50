#pragma once
// GameObject: a named node of a scene. It has a Transform (always its first component), any
// number of other components, a tag, a layer and an active flag. Objects are made with
// GameObject::Create (or by loading a scene or cloning a template) and removed with Destroy.
//
// Raw pointers returned here are for the current call only; keep a Ref<T> to hold on.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace fw {

namespace detail {
// Objects of the live scenes in order: scene by scene, each tree parents first.
void FindComponentsInScenes(bool includeInactive, ComponentMatch match, bool firstOnly,
                            std::vector<Component*>& out);
}  // namespace detail

class GameObject final : public Object {
 public:
  /// Makes an object at the root of the active scene: active, tag "Untagged", layer 0, with a
  /// Transform. While a scene is being built (SceneManager), that scene is the active one.
  static GameObject* Create(std::string name = "GameObject");
  /// Makes an object at the root of the given scene (a template scene holds objects that never
  /// run until they are cloned or moved into a live scene).
  static GameObject* Create(std::string name, Scene scene);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  /// 0..31 (LayerMask.h names them).
  int layer() const { return layer_; }
  /// Values outside 0..31 are refused with an error in the log.
  void SetLayer(int layer);

  /// The object's own active flag.
  bool activeSelf() const { return activeSelf_; }
  /// Active itself, every parent active, and in a live scene.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Active itself and every parent active, whether or not its scene is live yet: a template,
  /// or a scene still being built, seen as the objects it will become.
  bool activeInTree() const;
  /// Activating runs the creation and enable routines of everything that becomes active in
  /// the hierarchy (parents first, each object's components in order); deactivating runs the
  /// disable routines and ends the waiting routines of the behaviours below.
  void SetActive(bool active);

  Transform* transform() const { return transform_; }
  Scene scene() const;
  /// Keeps this root object (and its children) alive through scene loads.
  void SurviveSceneLoads();
  /// True once Destroy has taken it (it is being removed at this moment).
  bool destroying() const { return destroying_; }

  /// Adds a component of type T. On an active object its creation and enable routines run
  /// inside this call. A type derived from Transform replaces the object's transform (keeping
  /// its place in the hierarchy and its local pose).
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    T* component = new T(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Transform, T>) {
      AttachTransform(component);
    } else {
      Attach(component, BehaviourCallbacksOf<T>());
    }
    return component;
  }

  template <class T>
  T* GetComponent() const {
    return detail::FirstOf<T>(components());
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    return detail::AllOf<T>(components());
  }
  /// This object first, then its children depth first; inactive objects only on request.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return dynamic_cast<T*>(
        detail::FindComponentInChildren(this, includeInactive, &detail::IsA<T>));
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Component*> found;
    detail::FindComponentsInChildren(this, includeInactive, &detail::IsA<T>, found);
    return detail::CastAll<T>(found);
  }
  /// This object first, then its parents.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    return dynamic_cast<T*>(detail::FindComponentInParent(this, includeInactive, &detail::IsA<T>));
  }
  /// Every component, the Transform first, in the order they were added.
  std::span<Component* const> components() const { return components_; }

  /// The first active object with this name in the live scenes; a name with '/' is a path
  /// from a root ("Canvas/Pause/Resume").
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    std::vector<Component*> found;
    detail::FindComponentsInScenes(includeInactive, &detail::IsA<T>, true, found);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
  }
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<Component*> found;
    detail::FindComponentsInScenes(includeInactive, &detail::IsA<T>, false, found);
    return detail::CastAll<T>(found);
  }

 private:
  friend struct detail::Lifecycle;
  friend class Transform;
  friend class SceneManager;
  GameObject() = default;
  void Attach(Component* component, uint32_t callbacks);
  void AttachTransform(Transform* transform);

  std::string name_;
  std::string tag_ = "Untagged";
  Transform* transform_ = nullptr;
  std::vector<Component*> components_;
  void* scene_ = nullptr;  // the SceneData of SceneManager.cpp
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  bool survivesLoads_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace fw

#include "platform/core/Transform.h"
