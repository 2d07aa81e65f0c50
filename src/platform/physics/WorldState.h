#pragma once
// Inside the physics world: the records behind the handles and the Bullet objects they own.
// Only the world's own .cpp files include this; Bullet's classes are only named here, so the
// header stays free of Bullet's headers like every engine header.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/BodyMotion.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SlotTable.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btGeneric6DofSpring2Constraint;
class btQuaternion;
class btRigidBody;
class btSequentialImpulseConstraintSolver;
class btTransform;
class btVector3;
struct btCollisionObjectWrapper;
struct btJointFeedback;
struct btOverlapFilterCallback;

namespace fw {

btVector3 ToBt(Vector3 v);
Vector3 FromBt(const btVector3& v);
btQuaternion ToBt(Quaternion q);
Quaternion FromBt(const btQuaternion& q);
btTransform ToBt(const Pose& pose);
Pose FromBt(const btTransform& transform);

/// The Bullet pieces of a triangle mesh collider (the arrays Bullet reads from stay here).
struct BulletMeshData;
struct ColliderRecord;

/// Installs the contact callbacks every world relies on (friction and bounce of each pair of
/// colliders, smoothing of mesh seams, layers of a body's separate colliders). Bullet keeps
/// them in globals; they only act on objects of our worlds.
void InstallContactCallbacks();
/// The broadphase filter: layers, and which pairs are worth looking at.
std::unique_ptr<btOverlapFilterCallback> MakePairFilter();
/// The Bullet shape for a collider (mesh colliders also get their mesh data).
std::unique_ptr<btCollisionShape> MakeShape(const ShapeDesc& shape,
                                            std::unique_ptr<BulletMeshData>& mesh);

struct ColliderRecord {
  ColliderRecord();
  ColliderRecord(ColliderRecord&&) noexcept;
  ColliderRecord& operator=(ColliderRecord&&) noexcept;
  ~ColliderRecord();

  ColliderDesc desc;
  uint32_t body = 0;   ///< index of the body it is attached to, 0 for a static collider
  uint64_t order = 0;  ///< creation number: pairs and results are sorted by it
  std::unique_ptr<BulletMeshData> mesh;  ///< before the shape: the shape reads from it
  std::unique_ptr<btCollisionShape> shape;
  /// Static and trigger colliders have a collision object of their own; solid colliders of a
  /// body are part of the body's shape instead.
  std::unique_ptr<btCollisionObject> object;
  bool warnedMeshOnBody = false;

  bool ownsObject() const { return object != nullptr; }
};

struct BodyRecord {
  BodyRecord();
  BodyRecord(BodyRecord&&) noexcept;
  BodyRecord& operator=(BodyRecord&&) noexcept;
  ~BodyRecord();

  BodyParams params;
  uint64_t user = 0;
  std::unique_ptr<btRigidBody> rb;
  /// The body's shape when it has several solid colliders (or an offset one); empty for none.
  std::unique_ptr<btCompoundShape> compound;
  /// Bullet's frame of the body (centre of mass, principal axes) in the body's own space.
  Pose frame;
  Vector3 inertia{1, 1, 1};
  /// Attached colliders in the order they were attached, and the solid ones in the order of
  /// the body's compound children.
  std::vector<uint32_t> colliders;
  std::vector<uint32_t> solids;
  std::vector<uint32_t> joints;
  ForceAccumulator forces;
  Pose previous;
  Quaternion rotationBeforeStep;
  bool shapeDirty = true;
};

struct JointRecord {
  JointRecord();
  JointRecord(JointRecord&&) noexcept;
  JointRecord& operator=(JointRecord&&) noexcept;
  ~JointRecord();

  JointDesc desc;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
  std::unique_ptr<btJointFeedback> feedback;
  bool broken = false;
};

struct PhysicsWorld::State {
  State();
  ~State();

  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btBroadphaseInterface> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::unique_ptr<btOverlapFilterCallback> filter;

  SlotTable<BodyRecord> bodies;
  SlotTable<ColliderRecord> colliders;
  SlotTable<JointRecord> joints;

  Vector3 gravity{0.0f, -9.81f, 0.0f};
  LayerMatrix layers;
  ContactTracker tracker;
  std::vector<TrackedPair> touching;  ///< scratch for gathering a step's pairs
  std::vector<PairEvent> events;
  std::vector<ContactPointData> points;
  std::vector<BrokenJoint> broken;
  /// Shapes taken out of use wait here until the bodies that may still hold them are rebuilt.
  std::vector<std::unique_ptr<BulletMeshData>> retiredMeshes;
  std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;
  uint64_t nextOrder = 1;
  int64_t steps = 0;
  bool bodiesDirty = false;

  BodyRecord* Body(BodyHandle h) { return bodies.Find(h.index, h.generation); }
  const BodyRecord* Body(BodyHandle h) const { return bodies.Find(h.index, h.generation); }
  ColliderRecord* Collider(ColliderHandle h) { return colliders.Find(h.index, h.generation); }
  const ColliderRecord* Collider(ColliderHandle h) const {
    return colliders.Find(h.index, h.generation);
  }
  JointRecord* Joint(JointHandle h) { return joints.Find(h.index, h.generation); }
  const JointRecord* Joint(JointHandle h) const { return joints.Find(h.index, h.generation); }
  BodyHandle BodyHandleOf(uint32_t index) const { return {index, bodies.GenerationOf(index)}; }
  ColliderHandle ColliderHandleOf(uint32_t index) const {
    return {index, colliders.GenerationOf(index)};
  }

  /// The body's origin in the world.
  Pose BodyPose(const BodyRecord& body) const;
  /// A collider's pose in the world.
  Pose ColliderPose(const ColliderRecord& collider) const;
  /// Rebuilds the shapes and mass of bodies whose colliders or mass changed.
  void Flush();
  void RebuildBody(uint32_t index);
  /// Gives a collider the collision object it needs (static or trigger) or takes it away
  /// (solid collider of a body).
  void PlaceColliderObject(uint32_t index);
  void RemoveColliderObject(ColliderRecord& collider);
  /// The collider that a contact point or a query hit at `point` on this object refers to (0
  /// for none). Bullet names the piece touched by `part` and `index`: a compound's convex child
  /// by its number (part -1), a triangle of a mesh by the triangle's own number (part >= 0).
  uint32_t ResolveCollider(const btCollisionObject* object, int part, int index,
                           Vector3 point) const;
  /// The mesh collider of a body whose triangle `triangle` lies at `point` (0 for none).
  uint32_t MeshPartAt(const BodyRecord& body, int triangle, Vector3 point) const;
  /// The collider a wrapper of a contact or query stands for: its own shape's, or for a
  /// triangle of a mesh, the mesh's (the wrapper above it). Null for objects not ours.
  const ColliderRecord* LeafCollider(const btCollisionObjectWrapper* wrapper) const;
  /// Joints: (re)builds or drops the Bullet constraint to match the record and its bodies.
  void BindJoint(uint32_t index);
  void UnbindJoint(JointRecord& joint);
  void ApplyJointSettings(JointRecord& joint);
  void CheckJointBreaks();
  /// The torque a joint put on its own body in the last step, about the joint's anchor.
  Vector3 AnchorTorque(const JointRecord& joint) const;
  /// Events of the step just run.
  void GatherPairs();
  /// The filter bits of a layer: its own bit and the layers it collides with.
  void LayerBits(int layer, int& group, int& mask) const;
};

}  // namespace fw
