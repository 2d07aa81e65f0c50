/*
 * Keeps rigid bodies and colliders as records behind handles and mirrors them into a Bullet world.
 * A body's solid colliders are merged into that body's own shape, while static colliders and
 * triggers get a collision object each. Edits that alter a body's shape or mass mark it dirty, and
 * Flush later rebuilds the marked bodies in one go, so code that reads mass data or swaps shapes
 * calls Flush first or straight after. Bullet places a body at its centre of mass, so poses pass
 * through the body's frame on the way in and out. Lookups through a stale handle do nothing or
 * return a default.
 */
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/ShapeGeometry.h"
#include "platform/physics/WorldShapes.h"
#include "platform/physics/WorldState.h"

namespace fw {

btVector3 ToBt(Vector3 v) {
  return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(Quaternion q) {
  return {q.x, q.y, q.z, q.w};
}
Quaternion FromBt(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}
btTransform ToBt(const Pose& pose) {
  return btTransform(ToBt(pose.rotation), ToBt(pose.position));
}
// Bullet stores the rotation as a matrix, so the quaternion read back may have the opposite sign
// to the one put in, though it is the same rotation.
Pose FromBt(const btTransform& t) {
  return {FromBt(t.getOrigin()), FromBt(t.getRotation())};
}

// The special members are defined here because body and collider records own Bullet objects
// through unique_ptr, and destroying those needs the complete types included above.
ColliderRecord::ColliderRecord() = default;
ColliderRecord::ColliderRecord(ColliderRecord&&) noexcept = default;
ColliderRecord& ColliderRecord::operator=(ColliderRecord&&) noexcept = default;
ColliderRecord::~ColliderRecord() = default;
BodyRecord::BodyRecord() = default;
BodyRecord::BodyRecord(BodyRecord&&) noexcept = default;
BodyRecord& BodyRecord::operator=(BodyRecord&&) noexcept = default;
BodyRecord::~BodyRecord() = default;
JointRecord::JointRecord() = default;
JointRecord::JointRecord(JointRecord&&) noexcept = default;
JointRecord& JointRecord::operator=(JointRecord&&) noexcept = default;
JointRecord::~JointRecord() = default;

namespace {

// Every object of ours carries the world it belongs to, so the global contact callbacks can
// tell our objects from anyone else's.
void MarkObject(btCollisionObject& object, PhysicsWorld::State* state, int collider, int body) {
  object.setUserPointer(state);
  // A rigid body is marked with collider 0, which ResolveCollider takes as "look among the body's
  // solids"; a collider object carries its own index above 0.
  object.setUserIndex(collider);
  object.setUserIndex2(body);
}

BodyParams Sanitized(BodyParams p) {
  // Written as a negated comparison so that NaN fails it too: 0, -2, NaN and infinity all become
  // 1e-7. A mass of 0 would make Bullet treat the body as static.
  if (!(p.mass > 0.0f) || !std::isfinite(p.mass)) p.mass = 1e-7f;
  // The constant comes first on purpose: std::max returns its first argument when the comparison
  // with NaN is false, so a NaN drag becomes 0 here, as does a negative one.
  p.drag = std::max(0.0f, p.drag);
  p.angularDrag = std::max(0.0f, p.angularDrag);
  p.maxLinearVelocity = std::max(0.0f, p.maxLinearVelocity);
  p.maxAngularVelocity = std::max(0.0f, p.maxAngularVelocity);
  return p;
}

// Builds a per-axis multiplier from three consecutive bits, firstBit being X. With only the second
// of them set, the result is (1, 0, 1) and Bullet lets nothing push the body along Y.
btVector3 Factors(uint32_t constraints, uint32_t firstBit) {
  btVector3 f(1, 1, 1);
  for (int axis = 0; axis < 3; ++axis) {
    if (constraints & (firstBit << axis)) f[axis] = 0;
  }
  return f;
}

// The step hands its velocity changes to Bullet as forces, which a frozen axis scales to
// nothing: whatever motion a body has along a frozen axis must be taken out here, or it would
// go on for ever.
void DropFrozenMotion(btRigidBody& rb, uint32_t constraints) {
  Vector3 v = FromBt(rb.getLinearVelocity()), w = FromBt(rb.getAngularVelocity());
  ApplyFreezes(v, w, constraints);
  rb.setLinearVelocity(ToBt(v));
  rb.setAngularVelocity(ToBt(w));
}

bool NearIdentity(const Pose& p) {
  // The position may be off by 1e-6 units (1e-12 squared). The absolute value of w accepts both q
  // and -q, which are the same rotation.
  return p.position.sqrMagnitude() < 1e-12f && std::fabs(std::fabs(p.rotation.w) - 1.0f) < 1e-7f;
}

}  // namespace

// ---- the world ----

PhysicsWorld::State::State() {
  InstallContactCallbacks();
  // The order matters: the dispatcher keeps a pointer to the configuration, and the world keeps
  // pointers to the dispatcher, broadphase, solver and configuration.
  configuration = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                    solver.get(), configuration.get());
  // Gravity, drag and the caps are applied by us before each step (BodyMotion.h).
  world->setGravity(btVector3(0, 0, 0));
  // Bullet then refreshes bounding boxes of active objects only. Static colliders are put to
  // sleep, so whoever moves one must call updateSingleAabb.
  world->setForceUpdateAllAabbs(false);
  // Makes Bullet process overlapping pairs in a sorted order, which repeatable runs depend on.
  world->getDispatchInfo().m_deterministicOverlappingPairs = true;
  filter = MakePairFilter();
  // The pair cache keeps just the raw pointer, so the filter has to stay alive as long as pairs
  // can be made.
  broadphase->getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
}

PhysicsWorld::State::~State() {
  // Constraints refer to rigid bodies, so joints are unbound before the bodies go. Everything
  // leaves the Bullet world here, while the world still exists, and the records are freed
  // afterwards.
  joints.ForEach([&](uint32_t, JointRecord& j) { UnbindJoint(j); });
  colliders.ForEach([&](uint32_t, ColliderRecord& c) { RemoveColliderObject(c); });
  bodies.ForEach([&](uint32_t, BodyRecord& b) {
    if (b.rb && b.rb->isInWorld()) world->removeRigidBody(b.rb.get());
  });
}

PhysicsWorld::PhysicsWorld() : s_(std::make_unique<State>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vector3 gravity) {
  s_->gravity = gravity;
}
Vector3 PhysicsWorld::gravity() const {
  return s_->gravity;
}

const LayerMatrix& PhysicsWorld::layerMatrix() const {
  return s_->layers;
}

void PhysicsWorld::SetLayerMatrix(const LayerMatrix& matrix) {
  State& s = *s_;
  // An equal matrix must stop here, since going on would take every object out and rebuild its
  // pairs for nothing.
  if (matrix == s.layers) return;
  s.layers = matrix;
  // New filter bits for everything: re-adding the objects rebuilds their pairs under the new
  // matrix, and pairs it forbids end without an exit, like any pair that is taken away.
  s.colliders.ForEach([&](uint32_t i, ColliderRecord& c) {
    // Static colliders and triggers have an object of their own to re-add. A body's solid has none
    // and gets its new bits when the body is rebuilt below.
    if (c.object) s.PlaceColliderObject(i);
  });
  s.bodies.ForEach([&](uint32_t, BodyRecord& b) { b.shapeDirty = true; });
  s.bodiesDirty = true;
  s.Flush();
  // Runs after the rebuild and drops the tracked pairs that the new matrix forbids, along with
  // those whose colliders no longer exist. Forgetting them is what keeps an exit event from being
  // raised.
  s.tracker.ForgetIf([&](const TrackedPair& p) {
    const ColliderRecord* a = s.Collider(p.event.a);
    const ColliderRecord* b = s.Collider(p.event.b);
    return !a || !b || !matrix.Collides(a->desc.layer, b->desc.layer);
  });
}

void PhysicsWorld::State::LayerBits(int layer, int& group, int& mask) const {
  // A layer becomes one bit: layer 3 gives group 8. The clamp keeps the shift within 32 bits, so
  // layer 40 is grouped as 31.
  group = static_cast<int>(1u << std::clamp(layer, 0, 31));
  mask = static_cast<int>(layers.Row(layer));
}

// ---- poses ----

Pose PhysicsWorld::State::BodyPose(const BodyRecord& b) const {
  // Bullet's transform is the body pose times the frame, so the inverse frame takes it back to the
  // origin. For an unrotated body at the world origin whose centre of mass is at (0, 1, 0), Bullet
  // holds (0, 1, 0) and this gives (0, 0, 0).
  return FromBt(b.rb->getWorldTransform()) * b.frame.Inverse();
}

Pose PhysicsWorld::State::ColliderPose(const ColliderRecord& c) const {
  // Index 0 means no body, and then desc.pose is already a world pose.
  if (c.body) {
    if (const BodyRecord* b = bodies.At(c.body)) return BodyPose(*b) * c.desc.pose;
  }
  return c.desc.pose;
}

// ---- bodies ----

BodyHandle PhysicsWorld::CreateBody(const Pose& pose, const BodyParams& params, uint64_t user) {
  State& s = *s_;
  auto [index, generation] = s.bodies.Add(BodyRecord{});
  BodyRecord& b = *s.bodies.At(index);
  b.params = Sanitized(params);
  b.user = user;
  // An empty placeholder shape, and the unit inertia below is a placeholder too. The body is not
  // in the Bullet world yet: the first RebuildBody fills in its real shape and mass and adds it.
  b.compound = std::make_unique<btCompoundShape>(false);
  btRigidBody::btRigidBodyConstructionInfo info(b.params.mass, nullptr, b.compound.get(),
                                                btVector3(1, 1, 1));
  b.rb = std::make_unique<btRigidBody>(info);
  MarkObject(*b.rb, &s, 0, static_cast<int>(index));
  // No gyroscopic terms: a free body keeps its angular velocity, as the force rules assume.
  b.rb->setFlags(BT_DISABLE_WORLD_GRAVITY);
  b.rb->setGravity(btVector3(0, 0, 0));
  b.rb->setDamping(0, 0);
  b.rb->forceActivationState(DISABLE_DEACTIVATION);
  const btTransform t = ToBt(pose);
  b.rb->setWorldTransform(t);
  // Both transforms start equal, so a kinematic body does not appear to have moved, and gains no
  // velocity, before its first step.
  b.rb->setInterpolationWorldTransform(t);
  b.previous = pose;
  b.shapeDirty = true;
  s.bodiesDirty = true;
  return {index, generation};
}

void PhysicsWorld::DestroyBody(BodyHandle h) {
  State& s = *s_;
  BodyRecord* b = s.Body(h);
  if (!b) return;
  // The joint records stay and are merely unbound from Bullet, so they can be bound again later.
  // This comes before the body leaves the world because their constraints refer to it.
  for (uint32_t j : b->joints) {
    if (JointRecord* joint = s.joints.At(j)) s.UnbindJoint(*joint);
  }
  // Its colliders stay where they are, as static ones.
  const Pose pose = s.BodyPose(*b);
  const std::vector<uint32_t> attached = b->colliders;
  if (b->rb->isInWorld()) s.world->removeRigidBody(b->rb.get());
  for (uint32_t ci : attached) {
    ColliderRecord* c = s.colliders.At(ci);
    if (!c) continue;
    // Turns the body-relative pose into a world pose: a body at (10, 0, 0), unrotated, with a
    // collider at (0, 1, 0) leaves a static collider at (10, 1, 0).
    c->desc.pose = pose * c->desc.pose;
    // Must be cleared before PlaceColliderObject, which looks at it to choose between a static
    // object and a part of a body. For a former solid that call creates its first own object.
    c->body = 0;
    s.tracker.Forget(c->order);
    s.PlaceColliderObject(ci);
  }
  s.bodies.Remove(h.index);
}

bool PhysicsWorld::IsValid(BodyHandle h) const {
  return s_->Body(h) != nullptr;
}

uint64_t PhysicsWorld::BodyUser(BodyHandle h) const {
  const BodyRecord* b = s_->Body(h);
  return b ? b->user : 0;
}

// The reference points into the body's record, or at shared defaults for a stale handle, so copy
// the value if it must outlast a later change to the body.
const BodyParams& PhysicsWorld::GetBodyParams(BodyHandle h) const {
  static const BodyParams kNone;
  const BodyRecord* b = s_->Body(h);
  return b ? b->params : kNone;
}

void PhysicsWorld::SetBodyParams(BodyHandle h, const BodyParams& raw) {
  State& s = *s_;
  BodyRecord* b = s.Body(h);
  if (!b) return;
  const BodyParams p = Sanitized(raw);
  const BodyParams old = b->params;
  b->params = p;
  // These values feed the mass layout or the shape, so they wait for the next rebuild. Drag, speed
  // caps and gravity use are just stored. A changed centerOfMass counts only while the automatic
  // one is off.
  if (p.mass != old.mass || p.isKinematic != old.isKinematic ||
      p.automaticCenterOfMass != old.automaticCenterOfMass ||
      (!p.automaticCenterOfMass && !(p.centerOfMass == old.centerOfMass))) {
    b->shapeDirty = true;
    s.bodiesDirty = true;
  }
  // Constraints take effect at once, without a rebuild. Motion already present along a newly
  // frozen axis is removed too.
  if (p.constraints != old.constraints) {
    b->rb->setLinearFactor(Factors(p.constraints, RigidbodyConstraints::FreezePositionX));
    b->rb->setAngularFactor(Factors(p.constraints, RigidbodyConstraints::FreezeRotationX));
    DropFrozenMotion(*b->rb, p.constraints);
  }
}

Pose PhysicsWorld::BodyPose(BodyHandle h) const {
  const BodyRecord* b = s_->Body(h);
  return b ? s_->BodyPose(*b) : Pose{};
}

Pose PhysicsWorld::BodyPreviousPose(BodyHandle h) const {
  const BodyRecord* b = s_->Body(h);
  return b ? b->previous : Pose{};
}

void PhysicsWorld::SetBodyPose(BodyHandle h, const Pose& pose) {
  State& s = *s_;
  BodyRecord* b = s.Body(h);
  if (!b) return;
  const btTransform t = ToBt(pose * b->frame);
  b->rb->setWorldTransform(t);
  // Moving the interpolation transform along with the world transform hides the jump from Bullet,
  // so a kinematic body gets no velocity from it.
  b->rb->setInterpolationWorldTransform(t);
  // The world-space inertia depends on the orientation, which has just changed.
  b->rb->updateInertiaTensor();
  // Without this, drawing between steps would sweep the body from its old place to the new one.
  b->previous = pose;
  if (b->rb->isInWorld()) s.world->updateSingleAabb(b->rb.get());
}

void PhysicsWorld::MoveBody(BodyHandle h, const Pose& target) {
  State& s = *s_;
  BodyRecord* b = s.Body(h);
  if (!b) return;
  if (!b->params.isKinematic) {
    SetBodyPose(h, target);
    return;
  }
  // Bullet turns the move from the last pose (kept as the interpolation transform) into the
  // body's velocity at the start of the next step.
  b->rb->setWorldTransform(ToBt(target * b->frame));
  b->rb->updateInertiaTensor();
  if (b->rb->isInWorld()) s.world->updateSingleAabb(b->rb.get());
}

Vector3 PhysicsWorld::Velocity(BodyHandle h) const {
  const BodyRecord* b = s_->Body(h);
  return b ? FromBt(b->rb->getLinearVelocity()) : Vector3{};
}

// A velocity set directly keeps the body's freezes (see DropFrozenMotion).
void PhysicsWorld::SetVelocity(BodyHandle h, Vector3 v) {
  BodyRecord* b = s_->Body(h);
  if (!b || b->params.isKinematic) return;
  Vector3 unusedSpin;
  // ApplyFreezes handles linear and angular motion together, so a zero spin is passed in and
  // thrown away.
  ApplyFreezes(v, unusedSpin, b->params.constraints);
  b->rb->setLinearVelocity(ToBt(v));
}

Vector3 PhysicsWorld::AngularVelocity(BodyHandle h) const {
  const BodyRecord* b = s_->Body(h);
  return b ? FromBt(b->rb->getAngularVelocity()) : Vector3{};
}

void PhysicsWorld::SetAngularVelocity(BodyHandle h, Vector3 w) {
  BodyRecord* b = s_->Body(h);
  if (!b || b->params.isKinematic) return;
  Vector3 unusedVelocity;
  ApplyFreezes(unusedVelocity, w, b->params.constraints);
  b->rb->setAngularVelocity(ToBt(w));
}

Vector3 PhysicsWorld::WorldCenterOfMass(BodyHandle h) const {
  // A pending collider or mass change would otherwise leave the old centre of mass in place. The
  // State sits behind a pointer, so this const method can still rebuild bodies.
  s_->Flush();
  const BodyRecord* b = s_->Body(h);
  return b ? FromBt(b->rb->getCenterOfMassPosition()) : Vector3{};
}

Vector3 PhysicsWorld::LocalCenterOfMass(BodyHandle h) const {
  s_->Flush();
  const BodyRecord* b = s_->Body(h);
  return b ? b->frame.position : Vector3{};
}

Vector3 PhysicsWorld::InertiaTensor(BodyHandle h) const {
  s_->Flush();
  const BodyRecord* b = s_->Body(h);
  // Read from the record because Bullet is given zero inertia for a kinematic body.
  return b ? b->inertia : Vector3{};
}

Vector3 PhysicsWorld::PointVelocity(BodyHandle h, Vector3 p) const {
  s_->Flush();
  const BodyRecord* b = s_->Body(h);
  if (!b) return {};
  // Bullet wants the offset from the centre of mass in world axes and returns v + w x r. With v =
  // 0, w = (0, 0, 2) and r = (1, 0, 0), the result is (0, 2, 0).
  return FromBt(b->rb->getVelocityInLocalPoint(ToBt(p) - b->rb->getCenterOfMassPosition()));
}

void PhysicsWorld::AddForce(BodyHandle h, Vector3 force, ForceMode mode) {
  BodyRecord* b = s_->Body(h);
  // Kinematic bodies ignore forces. For the others nothing reaches Bullet yet: the force is added
  // to the body's accumulator.
  if (b && !b->params.isKinematic) b->forces.AddForce(force, mode);
}

void PhysicsWorld::AddTorque(BodyHandle h, Vector3 torque, ForceMode mode) {
  BodyRecord* b = s_->Body(h);
  if (b && !b->params.isKinematic) b->forces.AddTorque(torque, mode);
}

void PhysicsWorld::AddForceAtPosition(BodyHandle h, Vector3 force, Vector3 position,
                                      ForceMode mode) {
  BodyRecord* b = s_->Body(h);
  if (!b || b->params.isKinematic) return;
  s_->Flush();  // the centre of mass must be the current one
  // An off-centre force equals the same force at the centre plus a torque, arm x force. An arm of
  // (1, 0, 0) and a force of (0, 10, 0) add a torque of (0, 0, 10).
  const Vector3 arm = position - FromBt(b->rb->getCenterOfMassPosition());
  b->forces.AddForce(force, mode);
  b->forces.AddTorque(Vector3::Cross(arm, force), mode);
}

Vector3 PhysicsWorld::ClosestPointOnBody(BodyHandle h, Vector3 point) const {
  const State& s = *s_;
  const BodyRecord* b = s.Body(h);
  if (!b) return point;
  float best = kPhysicsInfinity;
  // The answer for a body without solid colliders is its centre of mass. Triggers are skipped, and
  // on equal distances the collider earlier in the list wins.
  Vector3 nearest = FromBt(b->rb->getCenterOfMassPosition());
  for (uint32_t ci : b->colliders) {
    const ColliderRecord* c = s.colliders.At(ci);
    if (!c || c->desc.isTrigger) continue;
    const Vector3 q = ShapeClosestPoint(c->desc.shape, s.ColliderPose(*c), point);
    const float d = (q - point).sqrMagnitude();
    if (d < best) {
      best = d;
      nearest = q;
    }
  }
  return nearest;
}

void PhysicsWorld::AddExplosionForce(BodyHandle h, float strength, Vector3 centre, float radius,
                                     float upwardsModifier, ForceMode mode) {
  BodyRecord* b = s_->Body(h);
  if (!b || b->params.isKinematic) return;
  s_->Flush();
  // Lowering the origin makes the push point more upwards: with the centre at height 5 and a
  // modifier of 2, the blast starts at height 3.
  const Vector3 origin = centre - Vector3::up() * upwardsModifier;
  const Vector3 nearest = ClosestPointOnBody(h, origin);
  const ExplosionPush push =
      ExplosionAt(strength, origin, radius, nearest, FromBt(b->rb->getCenterOfMassPosition()));
  if (push.applies) AddForceAtPosition(h, push.force, push.point, mode);
}

// ---- rebuilding a body's shape and mass ----

void PhysicsWorld::State::Flush() {
  // Rebuilds are batched: ten edits to a body between two flushes cost one rebuild.
  if (!bodiesDirty) return;
  bodiesDirty = false;
  bodies.ForEach([&](uint32_t i, BodyRecord& b) {
    if (b.shapeDirty) RebuildBody(i);
  });
  // Retired shapes can be freed only now, since a compound holds bare pointers to its children
  // until it is rebuilt. The mesh data goes after the shapes that were made from it.
  retiredShapes.clear();
  retiredMeshes.clear();
}

void PhysicsWorld::State::RebuildBody(uint32_t index) {
  BodyRecord& b = *bodies.At(index);
  b.shapeDirty = false;
  btRigidBody& rb = *b.rb;
  // The pose, the earlier pose and the old centre are read while b.frame is still the old one.
  // Read after the new layout, they would be off by the difference between the frames.
  const Pose pose = BodyPose(b);
  const Pose before = FromBt(rb.getInterpolationWorldTransform()) * b.frame.Inverse();
  const btVector3 oldCentre = rb.getCenterOfMassPosition();
  const bool kinematic = b.params.isKinematic;
  // The body leaves the world while its shape, mass and filter bits change, and is added again at
  // the end.
  if (rb.isInWorld()) world->removeRigidBody(&rb);

  // The order of solids is also the order of the compound's children. ResolveCollider turns a
  // child number straight into an entry of this list, so the two must be filled alike.
  b.solids.clear();
  for (uint32_t ci : b.colliders) {
    ColliderRecord* c = colliders.At(ci);
    if (!c || c->desc.isTrigger) continue;
    if (c->desc.shape.type == ShapeType::Mesh && !kinematic) {
      if (!c->warnedMeshOnBody) {
        Log::Warning(
            "a mesh collider on a moving body is ignored: meshes are for static and "
            "kinematic colliders only");
        c->warnedMeshOnBody = true;
      }
      continue;
    }
    b.solids.push_back(ci);
  }

  const MassLayout layout = LayoutMass(*this, b);
  b.frame = layout.frame;
  b.inertia = layout.inertia;

  // The shape: a solid collider sitting exactly on the body's frame is used as it is; anything
  // else goes into a compound with each child placed relative to the frame.
  btCollisionShape* shape = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  // Using the collider's shape directly saves a level of nesting. It leaves b.compound null, which
  // ResolveCollider reads as "the one solid". With no solids at all the compound below is empty:
  // the body still moves but touches nothing.
  if (b.solids.size() == 1) {
    const ColliderRecord& only = *colliders.At(b.solids[0]);
    if (NearIdentity(b.frame.Inverse() * only.desc.pose)) shape = only.shape.get();
  }
  if (!shape) {
    compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.solids.size()));
    for (uint32_t ci : b.solids) {
      const ColliderRecord& c = *colliders.At(ci);
      compound->addChildShape(ToBt(b.frame.Inverse() * c.desc.pose), c.shape.get());
    }
    compound->setUserPointer(this);
    compound->setUserIndex(0);
    shape = compound.get();
  }
  // The new shape is set before the next line replaces b.compound, which frees the old compound
  // the body was pointing at.
  rb.setCollisionShape(shape);
  b.compound = std::move(compound);

  // Bullet calls its contact-added callback only when one of the two objects has this flag.
  int flags = rb.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (kinematic) {
    rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Zero mass gives zero inverse mass, so the solver cannot push the body. It also sets Bullet's
    // static flag, which setMassProps clears again when given a positive mass.
    rb.setMassProps(0, btVector3(0, 0, 0));
  } else {
    rb.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    rb.setMassProps(b.params.mass, ToBt(b.inertia));
  }
  // A new body gets its freezes here for the first time, as CreateBody does not set them.
  rb.setLinearFactor(Factors(b.params.constraints, RigidbodyConstraints::FreezePositionX));
  rb.setAngularFactor(Factors(b.params.constraints, RigidbodyConstraints::FreezeRotationX));
  // The same body pose seen through the new frame: the body stays put although its centre of mass
  // may have moved. Keeping the earlier pose as well preserves a MoveBody that is waiting for the
  // step.
  rb.setWorldTransform(ToBt(pose * b.frame));
  rb.setInterpolationWorldTransform(ToBt(before * b.frame));
  rb.updateInertiaTensor();
  // The velocity Bullet keeps is the centre of mass's: carry it over to the new centre.
  rb.setLinearVelocity(rb.getLinearVelocity() +
                       rb.getAngularVelocity().cross(rb.getCenterOfMassPosition() - oldCentre));
  // The carried-over velocity can gain a part along a frozen axis from the spin, so the freezes
  // are applied again.
  DropFrozenMotion(rb, b.params.constraints);
  ConfigureSweep(*this, b);

  int group = 0, mask = 0;
  for (uint32_t ci : b.solids) {
    int g, m;
    LayerBits(colliders.At(ci)->desc.layer, g, m);
    // The body takes the union of its solids' bits: layers 2 and 5 give group 4 | 32 = 36. That is
    // wider than what a single solid allows, so the bits alone do not decide whether two
    // particular colliders may touch.
    group |= g;
    mask |= m;
  }
  world->addRigidBody(&rb, group, mask);
  rb.forceActivationState(DISABLE_DEACTIVATION);
  // Bullet's constraint frames are relative to the centre of mass, so the joints have to be bound
  // again under the new frame.
  for (uint32_t j : b.joints)
    BindJoint(j);
}

// ---- colliders ----

void PhysicsWorld::State::RemoveColliderObject(ColliderRecord& c) {
  if (!c.object) return;
  // The array index is -1 while the object is outside the world.
  if (c.object->getWorldArrayIndex() >= 0) world->removeCollisionObject(c.object.get());
  c.object.reset();
}

void PhysicsWorld::State::PlaceColliderObject(uint32_t index) {
  ColliderRecord& c = *colliders.At(index);
  if (c.body && !c.desc.isTrigger) {
    // A solid collider of a body is part of the body's shape.
    RemoveColliderObject(c);
    return;
  }
  if (!c.object) {
    // An existing object is reused but first taken out of the world, so that adding it below gives
    // the broadphase its current filter bits.
    c.object = std::make_unique<btCollisionObject>();
  } else if (c.object->getWorldArrayIndex() >= 0) {
    world->removeCollisionObject(c.object.get());
  }
  btCollisionObject& o = *c.object;
  o.setCollisionShape(c.shape.get());
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  // Bullet still reports overlaps with such an object but does not push anything apart.
  if (c.desc.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  // A trigger riding on a body is moved by us every step, like a kinematic object.
  flags |= c.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  o.setCollisionFlags(flags);
  MarkObject(o, this, static_cast<int>(index), static_cast<int>(c.body));
  o.setFriction(c.desc.material.friction);
  o.setRestitution(c.desc.material.bounciness);
  o.setRollingFriction(c.desc.material.rollingFriction);
  o.setWorldTransform(ToBt(ColliderPose(c)));
  int group, mask;
  LayerBits(c.desc.layer, group, mask);
  world->addCollisionObject(&o, group, mask);
  // Static objects sleep so that their bounding boxes are not recomputed every step; we
  // update them ourselves when they are moved.
  o.forceActivationState(c.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

ColliderHandle PhysicsWorld::CreateCollider(const ColliderDesc& desc, BodyHandle body) {
  State& s = *s_;
  // A null or stale body handle makes the collider static, and its pose is then taken as a world
  // pose.
  BodyRecord* b = body ? s.Body(body) : nullptr;
  auto [index, generation] = s.colliders.Add(ColliderRecord{});
  ColliderRecord& c = *s.colliders.At(index);
  c.desc = desc;
  // Unlike the slot index, the order number is not handed out again, so the pair tracker can
  // identify a collider by it.
  c.order = s.nextOrder++;
  c.shape = MakeShape(desc.shape, c.mesh);
  c.shape->setUserPointer(&s);
  c.shape->setUserIndex(static_cast<int>(index));
  if (b) {
    c.body = body.index;
    b->colliders.push_back(index);
    // A trigger is no part of the body's shape, so it causes no rebuild. It enters the world
    // through PlaceColliderObject below, whereas a solid waits for the next Flush.
    if (!desc.isTrigger) {
      b->shapeDirty = true;
      s.bodiesDirty = true;
    }
  }
  s.PlaceColliderObject(index);
  return {index, generation};
}

namespace {
bool SameShape(const ShapeDesc& a, const ShapeDesc& b) {
  // The comparison is exact and covers every field, whatever the type: a sphere whose halfExtents
  // change counts as changed and gets a new shape.
  return a.type == b.type && a.halfExtents == b.halfExtents && a.radius == b.radius &&
         a.height == b.height && a.direction == b.direction && a.mesh == b.mesh;
}
}  // namespace

// Takes the cheapest of three paths: store the material, move the collider, or place it again. The
// collider keeps its record and order number in all three, so its tracked pairs can continue.
void PhysicsWorld::UpdateCollider(ColliderHandle h, const ColliderDesc& desc, BodyHandle body) {
  State& s = *s_;
  ColliderRecord* c = s.Collider(h);
  if (!c) return;
  const uint32_t newBody = body && s.Body(body) ? body.index : 0;
  const ColliderDesc old = c->desc;
  const uint32_t oldBody = c->body;
  const bool shapeChanged = !SameShape(old.shape, desc.shape);
  const bool placementChanged = shapeChanged || newBody != oldBody ||
                                old.isTrigger != desc.isTrigger || old.layer != desc.layer;
  // Index 0 may be passed for "no body"; the lookup is expected to find nothing there.
  auto markDirty = [&](uint32_t bi) {
    if (BodyRecord* b = s.bodies.At(bi)) {
      b->shapeDirty = true;
      s.bodiesDirty = true;
    }
  };
  if (!placementChanged && old.pose == desc.pose) {
    c->desc = desc;  // material or user value only
    if (c->object) {
      c->object->setFriction(desc.material.friction);
      c->object->setRestitution(desc.material.bounciness);
      c->object->setRollingFriction(desc.material.rollingFriction);
    }
    return;
  }
  if (!placementChanged) {
    // Moved only: a static or trigger collider is moved in place; a body's solid reshapes it.
    c->desc = desc;
    if (c->object) {
      c->object->setWorldTransform(ToBt(s.ColliderPose(*c)));
      if (c->object->getWorldArrayIndex() >= 0) s.world->updateSingleAabb(c->object.get());
    } else {
      // No object of its own means a solid on a body, whose place is fixed inside the body's
      // shape.
      markDirty(c->body);
    }
    return;
  }
  if (newBody != oldBody) {
    if (BodyRecord* b = s.bodies.At(oldBody)) std::erase(b->colliders, h.index);
    if (BodyRecord* b = s.bodies.At(newBody)) b->colliders.push_back(h.index);
  }
  // The old state decides for the old body and the new state for the new one. A solid turned
  // trigger marks the body it leaves, a trigger turned solid the body it joins, and a solid that
  // changes bodies marks both.
  if (!old.isTrigger) markDirty(oldBody);
  if (!desc.isTrigger) markDirty(newBody);
  c->desc = desc;
  c->body = newBody;
  if (shapeChanged) {
    // The old shape may still be inside a body's compound until the next rebuild.
    s.retiredShapes.push_back(std::move(c->shape));
    if (c->mesh) s.retiredMeshes.push_back(std::move(c->mesh));
    c->shape = MakeShape(desc.shape, c->mesh);
    c->shape->setUserPointer(&s);
    c->shape->setUserIndex(static_cast<int>(h.index));
  }
  // Needs the new desc, body and shape set above: it points the object at the new shape, or drops
  // the object if the collider is now a body's solid.
  s.PlaceColliderObject(h.index);
  // Rebuilds at once so that no compound keeps using the replaced shape.
  if (shapeChanged) s.Flush();
}

void PhysicsWorld::DestroyCollider(ColliderHandle h) {
  State& s = *s_;
  ColliderRecord* c = s.Collider(h);
  if (!c) return;
  // Forgetting the pairs by order number ends them without an exit event.
  s.tracker.Forget(c->order);
  s.RemoveColliderObject(*c);
  if (BodyRecord* b = s.bodies.At(c->body)) {
    std::erase(b->colliders, h.index);
    if (!c->desc.isTrigger) {
      b->shapeDirty = true;
      s.bodiesDirty = true;
    }
  }
  // The shape outlives its record because the body's compound may still point at it. The Flush at
  // the end rebuilds that body and then frees the shape.
  s.retiredShapes.push_back(std::move(c->shape));
  if (c->mesh) s.retiredMeshes.push_back(std::move(c->mesh));
  s.colliders.Remove(h.index);
  if (s.bodiesDirty) s.Flush();
}

bool PhysicsWorld::IsValid(ColliderHandle h) const {
  return s_->Collider(h) != nullptr;
}

const ColliderDesc& PhysicsWorld::GetColliderDesc(ColliderHandle h) const {
  static const ColliderDesc kNone;
  const ColliderRecord* c = s_->Collider(h);
  return c ? c->desc : kNone;
}

BodyHandle PhysicsWorld::ColliderBody(ColliderHandle h) const {
  const ColliderRecord* c = s_->Collider(h);
  return c && c->body ? s_->BodyHandleOf(c->body) : BodyHandle{};
}

Pose PhysicsWorld::ColliderWorldPose(ColliderHandle h) const {
  const ColliderRecord* c = s_->Collider(h);
  return c ? s_->ColliderPose(*c) : Pose{};
}

Bounds PhysicsWorld::ColliderBounds(ColliderHandle h) const {
  const ColliderRecord* c = s_->Collider(h);
  return c ? ShapeWorldBounds(c->desc.shape, s_->ColliderPose(*c)) : Bounds{};
}

Vector3 PhysicsWorld::ClosestPoint(ColliderHandle h, Vector3 point) const {
  const ColliderRecord* c = s_->Collider(h);
  return c ? ShapeClosestPoint(c->desc.shape, s_->ColliderPose(*c), point) : point;
}

uint32_t PhysicsWorld::State::ResolveCollider(const btCollisionObject* object, int part, int index,
                                              Vector3 point) const {
  const int own = object->getUserIndex();
  // Static colliders and triggers name themselves; the rest deals with a body's merged shape.
  if (own > 0) return static_cast<uint32_t>(own);
  const BodyRecord* b = bodies.At(static_cast<uint32_t>(object->getUserIndex2()));
  if (!b || b->solids.empty()) return 0;
  if (!b->compound) return b->solids.front();
  // A triangle of a mesh inside the compound comes without the number of its child.
  if (part >= 0) return MeshPartAt(*b, index, point);
  if (index < 0 || index >= static_cast<int>(b->solids.size())) return 0;
  // With solids {7, 9}, child 1 is collider 9. A result of 0 means no collider was found.
  return b->solids[static_cast<size_t>(index)];
}

// A triangle number counts within its own mesh, so several meshes of one compound may have a
// triangle with that number. The one whose triangle lies nearest to the point is chosen, and 0 is
// returned if none fits.
uint32_t PhysicsWorld::State::MeshPartAt(const BodyRecord& b, int triangle, Vector3 point) const {
  uint32_t found = 0;
  float nearest = kPhysicsInfinity;
  for (uint32_t ci : b.solids) {
    const ColliderRecord* c = colliders.At(ci);
    if (!c || !c->mesh || triangle < 0) continue;
    const std::vector<int>& indices = c->mesh->indices;
    // Three indices make a triangle: number 4 uses entries 12 to 14. A mesh too short to have it
    // cannot be the one hit.
    const size_t first = 3 * static_cast<size_t>(triangle);
    if (first + 2 >= indices.size()) continue;
    const Pose pose = ColliderPose(*c);
    Vector3 corner[3];
    for (int k = 0; k < 3; ++k) {
      // Vertices are packed as x, y, z, so vertex 5 starts at float 15.
      const float* v = &c->mesh->vertices[3 * static_cast<size_t>(indices[first + k])];
      corner[k] = pose.TransformPoint({v[0], v[1], v[2]});
    }
    const float d =
        (ClosestPointOnTriangle(point, corner[0], corner[1], corner[2]) - point).sqrMagnitude();
    if (d < nearest) {
      nearest = d;
      found = ci;
    }
  }
  return found;
}

// ---- counts and drawing ----

int PhysicsWorld::bodyCount() const {
  return s_->bodies.size();
}
int PhysicsWorld::colliderCount() const {
  return s_->colliders.size();
}
int PhysicsWorld::jointCount() const {
  return s_->joints.size();
}
int64_t PhysicsWorld::stepCount() const {
  return s_->steps;
}

void PhysicsWorld::DebugDraw(std::vector<PhysicsDebugLine>& lines) const {
  const State& s = *s_;
  std::vector<Vector3> segments;
  s.colliders.ForEach([&](uint32_t, const ColliderRecord& c) {
    // The buffer is shared between colliders and emptied for each, while lines is only appended
    // to.
    segments.clear();
    AppendShapeOutline(c.desc.shape, s.ColliderPose(c), segments);
    // Triggers yellow, static colliders grey, colliders on bodies green.
    const uint32_t colour = c.desc.isTrigger ? 0xffd200u : (c.body ? 0x40e040u : 0xa0a0a0u);
    // Points come in pairs, 0-1, 2-3 and so on, and the bound ignores an unpaired last one.
    for (size_t i = 0; i + 1 < segments.size(); i += 2) {
      lines.push_back({segments[i], segments[i + 1], colour});
    }
  });
}

}  // namespace fw
