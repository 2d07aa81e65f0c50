#pragma once
// The physics of the running scene, between the components and the physics world: which
// bodies, colliders and joints are live, their handles in the world, and each physics step's
// work on the scene side (transforms moved by game code in, poses out, events to behaviours,
// drawing poses between steps). The components and Physics use it; game code does not.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"

namespace fw {

class Collider;
class GameObject;
class Joint;
class Rigidbody;
class Transform;

class PhysicsSystem {
 public:
  static PhysicsSystem& Get();
  static constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};

  PhysicsWorld& world() { return *world_; }
  Vector3 gravity() const { return gravity_; }
  void SetGravity(Vector3 gravity);
  const LayerMatrix& layers() const { return layers_; }
  void SetLayers(const LayerMatrix& layers);

  // Components come and go with their enable and disable routines.
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void ParamsChanged(Rigidbody& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Changed(Collider& collider);
  void Add(Joint& joint);
  void Remove(Joint& joint);
  void Changed(Joint& joint);

  /// Whether a component is in the current world (its handle is good).
  bool InWorld(const Rigidbody& body) const;
  bool InWorld(const Collider& collider) const;
  bool InWorld(const Joint& joint) const;
  /// The component a world value names (null once it is gone).
  static Collider* ColliderOf(uint64_t user);
  static Rigidbody* BodyOf(uint64_t user);

  /// Joins colliders to bodies and binds joints that changed since the last step; queries
  /// and the step call it.
  void Prepare();
  /// One physics step: moved transforms in, the world step, poses out.
  void Step(float dt);
  /// The trigger and contact reports of the last step, then broken joints.
  void Dispatch();
  /// Transforms of interpolated bodies show poses between the last two steps (before the
  /// after-frame routines and drawing), and get their true poses back at the end of the frame.
  void DrawBetweenSteps();
  void RestoreTruePoses();
  /// A fresh world with everything live put back in (a scene load calls it).
  void Recreate();
  /// Forgets every component and makes a fresh world.
  void Reset();

 private:
  PhysicsSystem();
  Rigidbody* FindBody(const Collider& collider) const;
  ColliderDesc Describe(const Collider& collider, const Rigidbody* body) const;
  void Reattach(Collider& collider);
  void Bind(Joint& joint);
  void SyncBodies(const std::vector<Rigidbody*>& order);
  void SyncColliders();
  void WriteBack(const std::vector<Rigidbody*>& order);
  /// Sets the body's transform to its pose in the world, where it differs.
  void WriteBodyPose(Rigidbody& rb);
  static BodyParams ParamsOf(const Rigidbody& rb);
  /// Live bodies, parents before children (then in the order they came).
  const std::vector<Rigidbody*>& BodiesByDepth();
  void DeliverBrokenJoints();
  /// Moves a collider onto a body's list (or off all of them).
  void Attach(Collider& collider, Rigidbody* body);
  /// Attached colliders follow their bodies, so what physics does to their transforms is no
  /// move of theirs: before physics writes poses, note which ones game code moved; after,
  /// take the others' new change counts as seen.
  void NoteAttachedMoves();
  void AbsorbAttachedMoves();
  /// The same for bodies (in `order`) and their colliders around the drawing passes: which
  /// ones game code moved, and taking the rest as seen.
  std::vector<char> NoteMoves(const std::vector<Rigidbody*>& order);
  void AbsorbMoves(const std::vector<Rigidbody*>& order, const std::vector<char>& moved);

  /// The behaviours of an object with report routines, found once and kept while the
  /// object's component list stays the same (its length and last component).
  struct Receivers {
    size_t count = 0;
    ObjectId last;
    std::vector<std::pair<ObjectId, uint32_t>> behaviours;  ///< id and callback bits
  };
  const Receivers& ReceiversOf(const GameObject& object);
  template <class Call>
  void Deliver(Collider& self, uint32_t bit, Call&& call);
  std::unordered_map<const GameObject*, Receivers> receivers_;
  template <class T>
  static void Unlist(std::vector<T*>& list, T& item) {
    const int slot = item.slot_;
    if (slot >= 0 && slot < static_cast<int>(list.size()) && list[slot] == &item) {
      list[slot] = list.back();
      list[slot]->slot_ = slot;
      list.pop_back();
    }
    item.slot_ = -1;
  }

  std::unique_ptr<PhysicsWorld> world_;
  uint32_t epoch_ = 1;
  Vector3 gravity_ = kDefaultGravity;
  LayerMatrix layers_;
  std::vector<Rigidbody*> bodies_;
  /// A live collider with what the per-step check reads kept side by side: a level's hundreds
  /// of static pieces are looked at every step.
  /// The object is kept rather than its transform: a transform can be replaced by one of
  /// another kind (the interface's panels), and the old one is deleted.
  struct ColliderSlot {
    Collider* collider;
    const GameObject* object;
    uint64_t syncedCount;  ///< the transform's change count when physics last agreed with it
    uint64_t order;        ///< registration order
    int layer;
    bool movedByGame;
  };
  std::vector<ColliderSlot> colliders_;
  ColliderSlot& SlotOf(const Collider& collider);
  /// Takes the collider's transform and layer as they are now as seen.
  void MarkSynced(Collider& collider, int layer);
  std::vector<Joint*> joints_;
  std::vector<Rigidbody*> byDepth_;
  std::vector<PhysicsWorld::BrokenJoint> broken_;
  uint64_t nextOrder_ = 1;  ///< registration numbers of bodies, colliders and joints
  bool attachmentsDirty_ = false;
  bool jointsDirty_ = false;
  bool anyDrawnBetween_ = false;
};

/// The value a component is known by in the world.
uint64_t PhysicsUserOf(const Object& object);

}  // namespace fw
