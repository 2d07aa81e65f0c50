/*
 * Turns changes of the object tree into component routines and drives behaviours through a frame.
 * A change of activity goes through RefreshHierarchy, which disables components or hands them to
 * Bring for creation and enable; a new behaviour then waits in the start queue until
 * RunPendingStarts puts it on the phase lists that RunPhase walks. Removals wait in their own
 * queue until RunPendingDestroys. Routines can change anything while they run, so flags are set
 * before a routine is called, and the queues hold ids that are looked up again. The phase lists
 * hold plain pointers, so a behaviour must leave them before it is freed.
 */
#include "platform/core/Lifecycle.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneInternal.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace fw::detail {
namespace {

PhaseList g_physicsList;
PhaseList g_updateList;
PhaseList g_lateList;
std::vector<ObjectId> g_startQueue;
// Handed out in the order components are created, and the sort key of the phase lists. Reset
// leaves it running, so numbers are not used twice.
uint64_t g_nextCreationOrder = 1;

struct PendingDestroy {
  ObjectId id;
  double due;
};
std::vector<PendingDestroy> g_destroyQueue;

// Routines that keep making objects whose start makes more objects would never let the
// flush end; what is left after this many rounds starts at the next flush.
constexpr int kMaxStartRounds = 64;
// Removals asked for by destroy routines get further rounds in the same flush; what is left after
// the last round waits for the next one.
constexpr int kMaxDestroyRounds = 16;

bool ParentActive(GameObject* object) {
  if (Transform* parent = object->transform()->parent()) {
    return parent->gameObject()->activeInHierarchy();
  }
  // A root has no parent to ask, so it counts as active only while its scene is live.
  SceneData* scene = SceneDataOf(object);
  return scene && scene->live;
}

}  // namespace

// ---- PhaseList ----

void PhaseList::Add(Behaviour* behaviour) {
  Entry e{behaviour->creationOrder(), behaviour};
  // Run walks the entries by index, so an insert in the middle of a run would shift them and make
  // it repeat or skip a behaviour.
  if (running_ > 0) {
    pending_.push_back(e);
  } else {
    Insert(e);
  }
}

void PhaseList::Insert(const Entry& e) {
  // A behaviour newer than the whole list goes straight to the end; the search is for older ones
  // that come back.
  if (entries_.empty() || entries_.back().serial < e.serial) {
    entries_.push_back(e);
    return;
  }
  auto it = std::lower_bound(entries_.begin(), entries_.end(), e.serial,
                             [](const Entry& a, uint64_t s) { return a.serial < s; });
  if (it != entries_.end() && it->serial == e.serial) {
    it->behaviour = e.behaviour;  // back into its own hole
  } else {
    entries_.insert(it, e);
  }
}

void PhaseList::Remove(Behaviour* behaviour) {
  const uint64_t serial = behaviour->creationOrder();
  // A behaviour enabled and disabled again within one run is still waiting here, and would
  // otherwise be inserted after it left.
  std::erase_if(pending_, [behaviour](const Entry& e) { return e.behaviour == behaviour; });
  auto it = std::lower_bound(entries_.begin(), entries_.end(), serial,
                             [](const Entry& a, uint64_t s) { return a.serial < s; });
  if (it != entries_.end() && it->serial == serial && it->behaviour == behaviour) {
    // Emptied, not erased, so the indexes of a run in progress stay valid. The serial stays too,
    // which keeps the list sorted for the searches.
    it->behaviour = nullptr;
    holes_ = true;
  }
}

// Called when the outermost run ends. Entries 3, 7 (a hole) and 9 with 5 pending become 3, 5, 9.
void PhaseList::Settle() {
  if (holes_) {
    std::erase_if(entries_, [](const Entry& e) { return e.behaviour == nullptr; });
    holes_ = false;
  }
  if (!pending_.empty()) {
    std::vector<Entry> added;
    added.swap(pending_);
    for (const Entry& e : added)
      Insert(e);
  }
}

void PhaseList::Clear() {
  entries_.clear();
  pending_.clear();
  holes_ = false;
}

// ---- activation ----

bool Lifecycle::ShouldBeEnabled(const Component* c) {
  const GameObject* go = c->gameObject_;
  if (!go || !go->activeInHierarchy_ || c->destroying_) return false;
  // Only behaviours have a switch of their own; other components follow their object.
  if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->enabled_;
  return true;
}

void Lifecycle::SetSceneOfTree(GameObject* object, void* scene) {
  object->scene_ = scene;
  for (Transform* child : object->transform_->children_)
    SetSceneOfTree(child->gameObject(), scene);
}

void Lifecycle::Recompute(GameObject* object, bool parentActive, std::vector<ObjectId>& on,
                          std::vector<ObjectId>& off) {
  // A child gets its parent's new state, so an inactive parent turns off the whole tree below it,
  // whatever the children's own flags say. Only objects whose state changes are listed, parents
  // before children.
  const bool now = parentActive && object->activeSelf_ && !object->destroying_;
  if (now != object->activeInHierarchy_) {
    object->activeInHierarchy_ = now;
    (now ? on : off).push_back(object->id());
  }
  for (Transform* child : object->transform_->children_) {
    Recompute(child->gameObject(), now, on, off);
  }
}

void Lifecycle::RefreshHierarchy(GameObject* object) {
  std::vector<ObjectId> on;
  std::vector<ObjectId> off;
  Recompute(object, ParentActive(object), on, off);
  // Every flag is settled before the first routine runs, so a routine sees the whole new
  // state. Each object is checked again when its turn comes: an earlier routine may have
  // changed it.
  for (ObjectId id : off) {
    auto* go = static_cast<GameObject*>(LookupObject(id));
    if (!go || go->activeInHierarchy_) continue;
    ForEachComponent(go, [](Component* c) {
      if (c->lifecycleEnabled_ && !ShouldBeEnabled(c)) Disable(c);
    });
    // Routines stop only when the object itself is inactive; switching off a single behaviour
    // through SetEnabled leaves them running. The flag is read again because a disable routine may
    // have turned the object back on.
    ForEachComponent(go, [go](Component* c) {
      if (auto* b = dynamic_cast<Behaviour*>(c); b && !go->activeInHierarchy_) b->StopAllRoutines();
    });
  }
  for (ObjectId id : on) {
    auto* go = static_cast<GameObject*>(LookupObject(id));
    if (!go || !go->activeInHierarchy_) continue;
    ForEachComponent(go, [](Component* c) { Bring(c); });
  }
}

void Lifecycle::Bring(Component* c) {
  GameObject* go = c->gameObject_;
  if (!go || !go->activeInHierarchy_ || c->destroying_) return;
  if (!c->created_) {
    // Set before OnCreate, so a nested Bring from inside that routine does not create the
    // component twice.
    c->created_ = true;
    c->creationOrder_ = g_nextCreationOrder++;
    const ObjectId id = c->id();
    c->OnCreate();
    if (!LookupObject(id)) return;  // removed at once by its own creation routine
  }
  // Tested after OnCreate, which may have switched off the component or its object.
  if (c->lifecycleEnabled_ || !ShouldBeEnabled(c)) return;
  c->lifecycleEnabled_ = true;
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    // A behaviour that has started rejoins its phases at once; a new one waits, so that no update
    // comes before its OnStart. The queued flag keeps one switched off and on again from being
    // queued twice.
    if (b->started_) {
      Join(b);
    } else if (!b->startQueued_) {
      b->startQueued_ = true;
      g_startQueue.push_back(b->id());
    }
  }
  c->OnEnable();
}

// Callers check lifecycleEnabled_ first, so OnDisable pairs with an earlier enable. The behaviour
// is off its lists before the routine runs.
void Lifecycle::Disable(Component* c) {
  c->lifecycleEnabled_ = false;
  if (auto* b = dynamic_cast<Behaviour*>(c)) Leave(b);
  c->OnDisable();
}

void Lifecycle::SetEnabled(Behaviour* b, bool enabled) {
  if (b->enabled_ == enabled) return;
  b->enabled_ = enabled;
  if (enabled) {
    // On an inactive object Bring returns at once, and the stored flag takes effect when the
    // object is activated.
    Bring(b);
  } else if (b->lifecycleEnabled_) {
    Disable(b);
  }
}

void Lifecycle::Join(Behaviour* b) {
  if (b->inPhaseLists_) return;
  b->inPhaseLists_ = true;
  // Leave tests the same bits, so they must not change while the behaviour is on the lists.
  if (b->callbacks_ & kCallbackPhysicsUpdate) g_physicsList.Add(b);
  if (b->callbacks_ & kCallbackUpdate) g_updateList.Add(b);
  if (b->callbacks_ & kCallbackLateUpdate) g_lateList.Add(b);
}

void Lifecycle::Leave(Behaviour* b) {
  if (!b->inPhaseLists_) return;
  b->inPhaseLists_ = false;
  if (b->callbacks_ & kCallbackPhysicsUpdate) g_physicsList.Remove(b);
  if (b->callbacks_ & kCallbackUpdate) g_updateList.Remove(b);
  if (b->callbacks_ & kCallbackLateUpdate) g_lateList.Remove(b);
}

// ---- the frame ----

void Lifecycle::RunPendingStarts() {
  for (int round = 0; round < kMaxStartRounds && !g_startQueue.empty(); ++round) {
    std::vector<ObjectId> batch;
    // Behaviours queued by these starts go into the emptied queue and get the next round.
    batch.swap(g_startQueue);
    for (ObjectId id : batch) {
      auto* b = static_cast<Behaviour*>(LookupObject(id));
      if (!b) continue;
      b->startQueued_ = false;
      // One switched off before its start is skipped with its queued flag cleared, so the next
      // enable queues it again.
      if (b->started_ || !b->lifecycleEnabled_) continue;
      b->started_ = true;
      // Joined before OnStart: if that routine switches the behaviour off, Leave finds it on the
      // lists and takes it out.
      Join(b);
      if (b->callbacks_ & kCallbackStart) b->OnStart();
    }
  }
}

void Lifecycle::RunPhase(uint32_t callback) {
  switch (callback) {
    case kCallbackPhysicsUpdate:
      g_physicsList.Run([](Behaviour* b) { b->PhysicsUpdate(); });
      break;
    case kCallbackUpdate:
      g_updateList.Run([](Behaviour* b) { b->Update(); });
      break;
    case kCallbackLateUpdate:
      g_lateList.Run([](Behaviour* b) { b->LateUpdate(); });
      break;
    default:
      break;
  }
}

// ---- removal ----

void Lifecycle::QueueDestroy(Object* object, float delaySeconds) {
  // Objects made inside a PrototypeScope have no id and cannot be queued.
  if (object->id().isNull()) return;
  if (dynamic_cast<Transform*>(object)) {
    Log::Error("Destroy: a transform cannot be removed from its object; destroy the object");
    return;
  }
  // Queuing an object twice does no harm, as the later lookup of its id finds nothing.
  g_destroyQueue.push_back({object->id(), Time::time() + std::max(0.0f, delaySeconds)});
}

void Lifecycle::RunPendingDestroys() {
  for (int round = 0; round < kMaxDestroyRounds && !g_destroyQueue.empty(); ++round) {
    std::vector<PendingDestroy> all;
    all.swap(g_destroyQueue);
    std::vector<ObjectId> due;
    const double now = Time::time();
    for (const PendingDestroy& p : all) {
      if (Reached(now, p.due)) {
        due.push_back(p.id);
      } else {
        g_destroyQueue.push_back(p);
      }
    }
    // Entries not yet due went back into the queue, so it may never be empty. At time 10 with
    // removals due at 10 and 12, the second round finds only the 12 and stops.
    if (due.empty()) break;
    for (ObjectId id : due) {
      if (Object* o = LookupObject(id)) DestroyNow(o);
    }
  }
}

void Lifecycle::DestroyNow(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyObjectNow(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyComponentNow(c);
  } else {
    Log::Error("Destroy: only game objects and components can be destroyed");
  }
}

void Lifecycle::Collect(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  for (Transform* child : object->transform_->children_)
    Collect(child->gameObject(), out);
}

void Lifecycle::Unlink(GameObject* object) {
  Transform* t = object->transform_;
  if (Transform* parent = t->parent_) {
    std::erase(parent->children_, t);
    t->parent_ = nullptr;
    parent->OnChildrenChanged();
  } else if (auto* scene = static_cast<SceneData*>(object->scene_)) {
    RemoveRoot(scene, object);
  }
}

void Lifecycle::FreeTree(GameObject* object) {
  // Children are freed before their parent, from a copy of the list, so the loop does not depend
  // on the original staying unchanged.
  std::vector<Transform*> children = object->transform_->children_;
  for (Transform* child : children)
    FreeTree(child->gameObject());
  for (auto it = object->components_.rbegin(); it != object->components_.rend(); ++it) {
    delete *it;  // a behaviour leaves its phase lists and ends its routines as it goes
  }
  object->components_.clear();
  object->transform_ = nullptr;
  delete object;
}

void Lifecycle::DestroyObjectNow(GameObject* root) {
  // A destroy routine may ask for the same object again; the flag ends that nested call.
  if (root->destroying_) return;
  std::vector<GameObject*> tree;
  Collect(root, tree);
  std::vector<ObjectId> ids;
  ids.reserve(tree.size());
  for (GameObject* go : tree) {
    // The whole tree is marked before any routine runs, so Bring refuses its components and
    // Recompute cannot make its objects active again.
    go->destroying_ = true;
    go->activeInHierarchy_ = false;
    ids.push_back(go->id());
  }
  // Disable everything, then destroy everything, parents first: a destroy routine may still
  // look at its children and their components.
  for (GameObject* go : tree) {
    ForEachComponent(go, [](Component* c) {
      if (c->lifecycleEnabled_) Disable(c);
      if (auto* b = dynamic_cast<Behaviour*>(c)) b->StopAllRoutines();
    });
  }
  for (GameObject* go : tree) {
    ForEachComponent(go, [](Component* c) {
      // OnDestroy is for components that had their OnCreate, and comes once.
      if (c->created_ && !c->destroyNotified_) {
        c->destroyNotified_ = true;
        c->OnDestroy();
      }
    });
  }
  // Taken out of the parent or scene first, so neither keeps a pointer to freed memory.
  Unlink(root);
  FreeTree(root);
  // Anything the routines moved out from under the root goes too.
  for (ObjectId id : ids) {
    // The ids were noted before the routines ran; those freed with the root now find nothing, so
    // nothing is freed twice.
    if (auto* go = static_cast<GameObject*>(LookupObject(id))) {
      Unlink(go);
      FreeTree(go);
    }
  }
}

void Lifecycle::DestroyComponentNow(Component* c) {
  if (c->destroying_) return;
  if (dynamic_cast<Transform*>(c)) {
    Log::Error("Destroy: a transform cannot be removed from its object; destroy the object");
    return;
  }
  // Set first, so ShouldBeEnabled is false and the routines below cannot enable the component
  // again.
  c->destroying_ = true;
  if (c->lifecycleEnabled_) Disable(c);
  if (auto* b = dynamic_cast<Behaviour*>(c)) b->StopAllRoutines();
  if (c->created_ && !c->destroyNotified_) {
    c->destroyNotified_ = true;
    c->OnDestroy();
  }
  if (GameObject* go = c->gameObject_) std::erase(go->components_, c);
  delete c;
}

// Drops waiting starts and removals without running them.
void Lifecycle::Reset() {
  g_physicsList.Clear();
  g_updateList.Clear();
  g_lateList.Clear();
  g_startQueue.clear();
  g_destroyQueue.clear();
}

}  // namespace fw::detail
