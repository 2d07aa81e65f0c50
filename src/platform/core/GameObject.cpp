/*
 * Builds game objects, attaches their components and searches the scene trees. Creation and
 * attaching set the links between object, component and scene first and call Lifecycle::Bring
 * last, only on an object active in the hierarchy, so routines run inside the call find a complete
 * object. Downward searches share one parents-first walk, VisitTree, which the scene-wide ones
 * repeat for the roots of the live scenes. Changes of active state or scene are handed to
 * Lifecycle for the whole tree.
 */
#include "platform/core/GameObject.h"

#include <string_view>

#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/SceneInternal.h"
#include "platform/core/Transform.h"

namespace fw {
namespace {

// Returns true once the visitor has stopped the walk. Without includeInactive a switched-off
// object hides its whole subtree; parents of the starting object are not checked, so that is left
// to the caller.
template <class Visit>
bool VisitTree(GameObject* object, bool includeInactive, Visit& visit) {
  if (!includeInactive && !object->activeSelf()) return false;
  if (visit(object)) return true;
  for (Transform* child : object->transform()->children()) {
    if (VisitTree(child->gameObject(), includeInactive, visit)) return true;
  }
  return false;
}

// Visits the objects of the live scenes in search order until visit returns true.
template <class Visit>
void VisitScenes(bool includeInactive, Visit&& visit) {
  for (detail::SceneData* scene : detail::LiveScenes()) {
    for (GameObject* root : std::vector<GameObject*>(scene->roots)) {
      if (VisitTree(root, includeInactive, visit)) return;
    }
  }
}

Transform* FollowPath(Transform* from, std::string_view path) {
  return path.empty() ? from : from->Find(path);
}

}  // namespace

// Reads the flags up the parent chain on each call, because the stored activeInHierarchy_ is false
// throughout a scene that is not live.
bool GameObject::activeInTree() const {
  for (const Transform* t = transform(); t; t = t->parent()) {
    if (!t->gameObject()->activeSelf()) return false;
  }
  return true;
}

GameObject* GameObject::Create(std::string name) {
  return Create(std::move(name), Scene(detail::ActiveSceneData()->handle));
}

GameObject* GameObject::Create(std::string name, Scene scene) {
  detail::SceneData* data = detail::FindSceneData(scene.handle());
  if (!data) {
    Log::Warning("GameObject::Create: the scene of \"{}\" is not loaded; using the active scene",
                 name);
    data = detail::ActiveSceneData();
  }
  auto* object = new GameObject();
  object->name_ = std::move(name);
  object->scene_ = data;
  detail::InsertRoot(data, object);
  auto* transform = new Transform();
  transform->gameObject_ = object;
  object->transform_ = transform;
  object->components_.push_back(transform);
  // A new root has no parents and starts switched on, so the scene alone decides; in a template
  // scene the transform's routines do not run.
  object->activeInHierarchy_ = data->live;
  if (object->activeInHierarchy_) detail::Lifecycle::Bring(transform);
  return object;
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("SetLayer: layer {} of \"{}\" is outside 0..31", layer, name_);
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  detail::Lifecycle::RefreshHierarchy(this);
}

Scene GameObject::scene() const {
  auto* data = static_cast<detail::SceneData*>(scene_);
  return data ? Scene(data->handle) : Scene();
}

void GameObject::SurviveSceneLoads() {
  auto* from = static_cast<detail::SceneData*>(scene_);
  if (transform_->parent()) {
    Log::Warning("SurviveSceneLoads: \"{}\" is not a root object; it stays in its scene", name_);
    return;
  }
  if (from && from->isTemplate) {
    Log::Warning("SurviveSceneLoads: \"{}\" is a template object", name_);
    return;
  }
  // Set before the early return, so an object already in the survivors' scene is marked too.
  survivesLoads_ = true;
  detail::SceneData* to = detail::SurvivorsSceneData();
  if (from == to) return;
  if (from) detail::RemoveRoot(from, this);
  detail::InsertRoot(to, this);
  // The whole tree gets its new scene before the refresh, because being active in the hierarchy
  // also depends on the scene being live.
  detail::Lifecycle::SetSceneOfTree(this, to);
  detail::Lifecycle::RefreshHierarchy(this);
}

void GameObject::Attach(Component* component, uint32_t callbacks) {
  component->gameObject_ = this;
  // Only behaviour types have callbacks (BehaviourCallbacksOf).
  if (callbacks) static_cast<Behaviour*>(component)->callbacks_ = callbacks;
  components_.push_back(component);
  // Comes last because OnCreate may run inside it and can already look this component up through
  // the object.
  if (activeInHierarchy_) detail::Lifecycle::Bring(component);
}

void GameObject::AttachTransform(Transform* transform) {
  transform->gameObject_ = this;
  Transform* old = transform_;
  if (old) {
    // Copied while the old transform still exists; the new one then takes the front slot, keeping
    // the Transform first.
    transform->CopyPlaceFrom(*old);
    components_.front() = transform;
  } else {
    components_.insert(components_.begin(), transform);
  }
  transform_ = transform;
  // The old transform gets only the closing routines it is due, such as OnDestroy only after an
  // OnCreate. By now transform_ already points to the replacement.
  if (old) {
    if (old->lifecycleEnabled_) detail::Lifecycle::Disable(old);
    if (old->created_) old->OnDestroy();
    delete old;
  }
  if (activeInHierarchy_) detail::Lifecycle::Bring(transform);
}

GameObject* GameObject::Find(std::string_view name) {
  const bool fromRoot = !name.empty() && name.front() == '/';
  if (fromRoot) name.remove_prefix(1);
  // "/Canvas/Pause" gives fromRoot, first "Canvas" and rest "Pause"; plain "Canvas" has no slash,
  // so first is the whole name and rest is empty.
  const size_t slash = name.find('/');
  const std::string_view first = name.substr(0, slash);
  const std::string_view rest =
      slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
  GameObject* found = nullptr;
  VisitScenes(false, [&](GameObject* object) {
    if (fromRoot && object->transform()->parent()) return false;
    if (object->name() != first) return false;
    // A missing or inactive target does not end the search, since a later object with the same
    // first name may still have the path.
    Transform* target = FollowPath(object->transform(), rest);
    if (!target || !target->gameObject()->activeInHierarchy()) return false;
    found = target->gameObject();
    return true;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  VisitScenes(false, [&](GameObject* object) {
    if (!object->activeInHierarchy() || object->tag() != tag) return false;
    found = object;
    return true;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  VisitScenes(false, [&](GameObject* object) {
    if (object->activeInHierarchy() && object->tag() == tag) found.push_back(object);
    return false;
  });
  return found;
}

namespace detail {

Component* FindComponentInChildren(const GameObject* object, bool includeInactive,
                                   ComponentMatch match) {
  // The walk never looks above its starting object, so an inactive parent has to be caught here.
  if (!object || (!includeInactive && !object->activeInTree())) return nullptr;
  Component* found = nullptr;
  auto visit = [&](GameObject* o) {
    for (Component* c : o->components()) {
      if (match(c)) {
        found = c;
        return true;
      }
    }
    return false;
  };
  VisitTree(const_cast<GameObject*>(object), includeInactive, visit);
  return found;
}

void FindComponentsInChildren(const GameObject* object, bool includeInactive, ComponentMatch match,
                              std::vector<Component*>& out) {
  if (!object || (!includeInactive && !object->activeInTree())) return;
  auto visit = [&](GameObject* o) {
    for (Component* c : o->components()) {
      if (match(c)) out.push_back(c);
    }
    return false;
  };
  VisitTree(const_cast<GameObject*>(object), includeInactive, visit);
}

Component* FindComponentInParent(const GameObject* object, bool includeInactive,
                                 ComponentMatch match) {
  for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
    const GameObject* o = t->gameObject();
    // Passes over this object only and goes on upwards: with a switched-off child under an active
    // parent, the parent's components can still match.
    if (!includeInactive && !o->activeInTree()) continue;
    for (Component* c : o->components()) {
      if (match(c)) return c;
    }
  }
  return nullptr;
}

void FindComponentsInScenes(bool includeInactive, ComponentMatch match, bool firstOnly,
                            std::vector<Component*>& out) {
  VisitScenes(true, [&](GameObject* object) {
    if (!includeInactive && !object->activeInHierarchy()) return false;
    for (Component* c : object->components()) {
      if (match(c)) {
        // Without firstOnly, an object with two matching components adds both.
        out.push_back(c);
        if (firstOnly) return true;
      }
    }
    return false;
  });
}

}  // namespace detail
}  // namespace fw
