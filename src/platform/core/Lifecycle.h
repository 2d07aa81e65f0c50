#pragma once
// Internal to the object system (core/*.cpp): activation, enable and disable, the per-phase
// lists of behaviours, pending before-first-frame routines and removal of objects. Game code
// uses GameObject, Component and Destroy instead.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace fw::detail {

/// Waits and delayed removals end in the first frame whose clock reaches their end; frame
/// lengths are floats, so a sum of them may fall a hair short of a round number.
inline constexpr double kTimeTolerance = 1e-6;
inline bool Reached(double now, double end) {
  return now + kTimeTolerance >= end;
}

/// The behaviours that run in one phase, in creation order (Component::creationOrder). Adding while
/// the list is being run is deferred to the end of the run; removing leaves a hole that the run
/// skips.
class PhaseList {
 public:
  void Add(Behaviour* behaviour);
  void Remove(Behaviour* behaviour);
  template <class F>
  void Run(F&& call) {
    ++running_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      if (Behaviour* b = entries_[i].behaviour) call(b);
    }
    --running_;
    if (running_ == 0) Settle();
  }
  void Clear();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    uint64_t serial;
    Behaviour* behaviour;
  };
  void Insert(const Entry& e);
  void Settle();
  std::vector<Entry> entries_;
  std::vector<Entry> pending_;
  int running_ = 0;
  bool holes_ = false;
};

struct Lifecycle {
  /// Recomputes activeInHierarchy below (and including) the object and runs the creation,
  /// enable and disable routines that the change calls for, parents first.
  static void RefreshHierarchy(GameObject* object);
  /// Creation and enable of one component whose object is active in the hierarchy.
  static void Bring(Component* component);
  static void Disable(Component* component);
  static void SetEnabled(Behaviour* behaviour, bool enabled);

  static void DestroyObjectNow(GameObject* object);
  static void DestroyComponentNow(Component* component);
  static void DestroyNow(Object* object);
  static void QueueDestroy(Object* object, float delaySeconds);

  static void RunPendingStarts();
  static void RunPhase(uint32_t callback);
  static void RunPendingDestroys();
  static void Reset();

  // Phase membership of a behaviour (on the lists once started, while enabled).
  static void Join(Behaviour* behaviour);
  static void Leave(Behaviour* behaviour);

  static bool ShouldBeEnabled(const Component* component);
  static void RememberRoutine(Behaviour* b, uint64_t id) { b->routines_.push_back(id); }
  static void ForgetRoutine(Behaviour* b, uint64_t id) { std::erase(b->routines_, id); }
  static void* SceneOf(const GameObject* object) { return object->scene_; }
  static void SetSceneOfTree(GameObject* object, void* scene);
  /// Calls fn for each component of the object that is still there when its turn comes
  /// (routines may add or remove components on the way).
  template <class F>
  static void ForEachComponent(GameObject* object, F&& fn) {
    std::vector<ObjectId> ids;
    ids.reserve(object->components_.size());
    for (Component* c : object->components_)
      ids.push_back(c->id());
    for (ObjectId id : ids) {
      if (auto* c = static_cast<Component*>(LookupObject(id))) fn(c);
    }
  }

 private:
  static void Recompute(GameObject* object, bool parentActive, std::vector<ObjectId>& on,
                        std::vector<ObjectId>& off);
  static void Collect(GameObject* object, std::vector<GameObject*>& out);
  static void Unlink(GameObject* object);
  static void FreeTree(GameObject* object);
};

}  // namespace fw::detail
