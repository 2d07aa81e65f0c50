#pragma once
// Components and behaviours: what game objects are made of.
//
// A Component belongs to one GameObject for its whole life. Every component gets the creation,
// enable, disable and destroy routines; a plain component counts as enabled while its object is
// active in the hierarchy. A Behaviour adds its own enabled switch, the per-frame and
// per-physics-step routines, physics callbacks and waiting routines.
//
// The frame routines are opted into at compile time: AddComponent<T> sees which of them T
// overrides and puts the behaviour only on the lists of those phases, so a behaviour without
// Update costs nothing per frame. Overrides of the routines must be public.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {

class GameObject;
class Transform;
class Component;
class Behaviour;
class Collider;   // defined by the physics module
class Collision;  // defined by the physics module

namespace detail {
struct Lifecycle;
// Lookups the component templates are built on (GameObject.cpp), so that these headers do not
// need each other's definitions.
using ComponentMatch = bool (*)(const Component*);
Component* FindComponentInChildren(const GameObject* object, bool includeInactive,
                                   ComponentMatch match);
void FindComponentsInChildren(const GameObject* object, bool includeInactive, ComponentMatch match,
                              std::vector<Component*>& out);
Component* FindComponentInParent(const GameObject* object, bool includeInactive,
                                 ComponentMatch match);

template <class T>
bool IsA(const Component* c) {
  return dynamic_cast<const T*>(c) != nullptr;
}
template <class T>
T* FirstOf(std::span<Component* const> list) {
  for (Component* c : list) {
    if (T* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}
template <class T>
std::vector<T*> AllOf(std::span<Component* const> list) {
  std::vector<T*> out;
  for (Component* c : list) {
    if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  return out;
}
template <class T>
std::vector<T*> CastAll(const std::vector<Component*>& list) {
  std::vector<T*> out;
  out.reserve(list.size());
  for (Component* c : list)
    out.push_back(dynamic_cast<T*>(c));
  return out;
}
}  // namespace detail

/// The routines a behaviour type overrides; found at compile time by BehaviourCallbacksOf<T>.
enum BehaviourCallback : uint32_t {
  kCallbackStart = 1u << 0,
  kCallbackPhysicsUpdate = 1u << 1,
  kCallbackUpdate = 1u << 2,
  kCallbackLateUpdate = 1u << 3,
  kCallbackTriggerEnter = 1u << 4,
  kCallbackTriggerStay = 1u << 5,
  kCallbackTriggerExit = 1u << 6,
  kCallbackCollisionEnter = 1u << 7,
  kCallbackCollisionStay = 1u << 8,
  kCallbackCollisionExit = 1u << 9,
};

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  /// The name of the object this component is on.
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // The object's lookups (GameObject.h), from the component.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Lifecycle routines every component gets. For a plain component "enabled" means that its
  // object is active in the hierarchy.
  /// Once, when the object is first active in the hierarchy (or when added to an active one).
  virtual void OnCreate() {}
  /// After creation, and whenever the component becomes enabled and active.
  virtual void OnEnable() {}
  /// When disabled or its object deactivated (and before OnDestroy if it was enabled).
  virtual void OnDisable() {}
  /// Last, when removed; only for components whose OnCreate ran.
  virtual void OnDestroy() {}

  /// True once OnCreate has run.
  bool created() const { return created_; }
  /// The order of creation: a number that grows with every component's OnCreate. Within a
  /// phase behaviours run in this order, which for a loaded scene or a clone is tree order.
  uint64_t creationOrder() const { return creationOrder_; }
  /// True between OnEnable and OnDisable.
  bool isEnabledInLifecycle() const { return lifecycleEnabled_; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend struct detail::Lifecycle;
  GameObject* gameObject_ = nullptr;
  uint64_t creationOrder_ = 0;
  bool created_ = false;
  bool lifecycleEnabled_ = false;
  bool destroyNotified_ = false;
  bool destroying_ = false;
};

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  /// Turns the behaviour on or off: its frame routines stop, its waiting routines keep going.
  void SetEnabled(bool enabled);
  /// Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const { return isEnabledInLifecycle(); }

  /// Once, before the behaviour's first physics step, callback or frame routine.
  virtual void OnStart() {}
  /// Every physics step.
  virtual void PhysicsUpdate() {}
  /// Every frame.
  virtual void Update() {}
  /// Every frame, after the waiting routines and the animation.
  virtual void LateUpdate() {}
  // Physics events; the physics module defines Collider and Collision and sends these.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  // The application's focus and pause (ApplicationEvents.h), sent to active, enabled
  // behaviours when they change.
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  /// True once OnStart has run.
  bool started() const { return started_; }
  /// Which routines this behaviour's type overrides (BehaviourCallback bits).
  uint32_t callbacks() const { return callbacks_; }

  // Waiting routines (Routine.h). They end when this behaviour's object is deactivated or
  // destroyed; disabling the behaviour alone does not end them.
  /// Runs the routine at once up to its first wait. On an inactive object it does not start
  /// (a warning is logged) and the handle is empty.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  /// True while the routine has neither ended nor been stopped.
  bool IsRoutineRunning(RoutineHandle handle) const;

  // Delayed calls of a registered operation (Reflection.h) by name, in game time. They fire
  // unless the behaviour is destroyed first (an inactive or disabled behaviour still gets them).
  void Invoke(std::string_view operation, float delaySeconds);
  /// Calls after delaySeconds, then every repeatSeconds (> 0) until cancelled.
  void InvokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view operation);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view operation) const;

 protected:
  Behaviour() = default;

 private:
  friend class GameObject;
  friend struct detail::Lifecycle;
  uint32_t callbacks_ = 0;
  bool enabled_ = true;
  bool started_ = false;
  bool startQueued_ = false;
  bool inPhaseLists_ = false;
  std::vector<uint64_t> routines_;  // ids of the routines this behaviour started
};

namespace detail {
template <class T, class M, class Base>
constexpr uint32_t Overrides(M T::*, M Base::*, uint32_t bit) {
  return std::is_same_v<T, Base> ? 0u : bit;
}
}  // namespace detail

/// The routines T overrides, as BehaviourCallback bits (0 for plain components).
template <class T>
constexpr uint32_t BehaviourCallbacksOf() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return 0;
  } else {
    // &T::Update names the class that declared the Update T uses: Behaviour itself unless T
    // (or a base between them) overrides it.
    return detail::Overrides(&T::OnStart, &Behaviour::OnStart, kCallbackStart) |
           detail::Overrides(&T::PhysicsUpdate, &Behaviour::PhysicsUpdate, kCallbackPhysicsUpdate) |
           detail::Overrides(&T::Update, &Behaviour::Update, kCallbackUpdate) |
           detail::Overrides(&T::LateUpdate, &Behaviour::LateUpdate, kCallbackLateUpdate) |
           detail::Overrides(&T::OnTriggerEnter, &Behaviour::OnTriggerEnter,
                             kCallbackTriggerEnter) |
           detail::Overrides(&T::OnTriggerStay, &Behaviour::OnTriggerStay, kCallbackTriggerStay) |
           detail::Overrides(&T::OnTriggerExit, &Behaviour::OnTriggerExit, kCallbackTriggerExit) |
           detail::Overrides(&T::OnCollisionEnter, &Behaviour::OnCollisionEnter,
                             kCallbackCollisionEnter) |
           detail::Overrides(&T::OnCollisionStay, &Behaviour::OnCollisionStay,
                             kCallbackCollisionStay) |
           detail::Overrides(&T::OnCollisionExit, &Behaviour::OnCollisionExit,
                             kCallbackCollisionExit);
  }
}

}  // namespace fw

// Components are nearly always used with their objects; the object's header needs only the
// declarations above.
#include "platform/core/GameObject.h"
