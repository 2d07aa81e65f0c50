#include "platform/content/Instantiate.h"

#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/content/Staging.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace fw::content_detail {
namespace {

uint64_t Key(ObjectId id) {
  return (uint64_t{id.generation} << 32) | id.index;
}

struct ClonedComponent {
  const Component* original;
  Component* clone;
  const TypeInfo* type;
};

// Pass one: the objects and their components, parents before children, nothing running.
class TreeCloner {
 public:
  explicit TreeCloner(size_t sizeHint) {
    clones_.reserve(sizeHint);
    map_.reserve(sizeHint * 3);
  }

  GameObject* CloneObject(const GameObject& original, Transform* parent) {
    GameObject* clone = GameObject::Create(original.name(), staging_);
    clone->SetTag(original.tag());
    clone->SetLayer(original.layer());
    clone->SetActive(original.activeSelf());
    if (parent) clone->transform()->SetParent(parent, false);
    map_.emplace(Key(original.id()), clone);
    const auto components = original.components();
    for (size_t i = 0; i < components.size(); ++i)
      CloneComponent(*components[i], *clone, i == 0);
    for (const Transform* child : original.transform()->children()) {
      CloneObject(*child->gameObject(), clone->transform());
    }
    return clone;
  }

  // Pass two: field values, then references into the original re-pointed into the clone.
  void CopyFields() {
    for (const ClonedComponent& c : clones_) {
      void* to = c.type->InstanceOf(c.clone);
      const void* from = c.type->InstanceOf(c.original);
      const bool isTransform = c.clone == c.clone->transform();
      if (isTransform) CopyPose(*static_cast<const Transform*>(c.original), *c.clone->transform());
      for (const FieldInfo& field : c.type->fields()) {
        if (field.cloned() && !(isTransform && IsPoseField(field))) field.Copy(to, from);
      }
      if (!c.type->hasReferences()) continue;
      ForEachReference(*c.type, to, [this](const ValueType& ref, void* address) {
        const ObjectId id = ref.getRef(address);
        if (id.isNull()) return;
        auto it = map_.find(Key(id));
        if (it != map_.end()) ref.setRef(address, it->second);
      });
    }
  }

  // The pose goes straight through the transform: it is on every object, and the registry's
  // getters and setters would copy it through values on the heap.
  static void CopyPose(const Transform& from, Transform& to) {
    to.SetLocalPositionAndRotation(from.localPosition(), from.localRotation());
    to.SetLocalScale(from.localScale());
  }
  bool IsPoseField(const FieldInfo& field) const {
    for (const FieldInfo& pose : transformType_->fields()) {
      if (pose.name == field.name) return true;
    }
    return false;
  }

  Object* CloneOf(const Object* original) const {
    if (!original) return nullptr;
    auto it = map_.find(Key(original->id()));
    return it == map_.end() ? nullptr : it->second;
  }

 private:
  // The registry's lookup by C++ type hashes the type's name; a clone meets few types, many
  // times over.
  const TypeInfo* TypeOf(const Component& component) {
    const std::type_info& cpp = typeid(component);
    for (const auto& [seen, type] : types_) {
      if (seen == &cpp) return type;  // a miss only costs a lookup
    }
    const TypeInfo* type = TypeRegistry::Of(component);
    types_.emplace_back(&cpp, type);
    return type;
  }

  void CloneComponent(const Component& original, GameObject& clone, bool isTransform) {
    const TypeInfo* type = TypeOf(original);
    if (!type) {
      Log::Warning(
          "Instantiate: a component of \"{}\" has a type the registry does not know; "
          "the clone goes without it",
          original.name());
      if (isTransform) map_.emplace(Key(original.id()), clone.transform());
      return;
    }
    Component* made = clone.transform();
    // A plain transform is there already; a derived one (an interface rectangle) replaces it.
    if (!isTransform || type->cppType() != std::type_index(typeid(Transform))) {
      made = type->AddTo(clone);
    }
    map_.emplace(Key(original.id()), made);
    clones_.push_back({&original, made, type});
  }

  Scene staging_ = StagingScene();
  const TypeInfo* transformType_ = TypeRegistry::Find(std::type_index(typeid(Transform)));
  std::vector<std::pair<const std::type_info*, const TypeInfo*>> types_;
  std::vector<ClonedComponent> clones_;
  std::unordered_map<uint64_t, Object*> map_;
};

size_t CountObjects(const GameObject& object) {
  size_t n = 1;
  for (const Transform* child : object.transform()->children()) {
    n += CountObjects(*child->gameObject());
  }
  return n;
}

}  // namespace

GameObject* CloneTree(const GameObject* original, const Placement& placement, const Object* of,
                      Object** counterpart) {
  if (!original) {
    Log::Error("Instantiate: the original is missing");
    return nullptr;
  }
  EnsureCoreTypes();
  TreeCloner cloner(CountObjects(*original));
  GameObject* root = cloner.CloneObject(*original, nullptr);
  cloner.CopyFields();
  if (counterpart) *counterpart = cloner.CloneOf(of);

  Transform* t = root->transform();
  const Transform* from = original->transform();
  if (from->parent() && (!placement.parent || placement.worldPositionStays)) {
    // The clone starts from the original's place in the world, not from its place under its
    // own parent.
    t->SetLocalPosition(from->position());
    t->SetLocalRotation(from->rotation());
    t->SetLocalScale(from->lossyScale());
  }
  Scene scene =
      placement.parent ? placement.parent->gameObject()->scene() : SceneManager::GetActiveScene();
  GameObject* roots[] = {root};
  PlaceRoots(roots, scene, placement.parent, placement.worldPositionStays, [&](GameObject& r) {
    if (placement.hasPose)
      r.transform()->SetPositionAndRotation(placement.position, placement.rotation);
  });
  return root;
}

}  // namespace fw::content_detail
