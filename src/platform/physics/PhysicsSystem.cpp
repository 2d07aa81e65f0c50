/*
 * Mirrors live bodies, colliders and joints into a physics world and carries poses between that
 * world and the scene's transforms. Components are listed and given handles by Add, and a step
 * then settles pending attachments and joints, pushes moved transforms in, advances the world and
 * writes poses out. Moves by game code are told from physics' own writes by comparing a
 * transform's change count with the count last synced, so pose writes sit between noting moves and
 * absorbing the new counts. An epoch number ties handles to one world: replacing the world raises
 * it, which makes older handles read as out.
 */
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace fw {

namespace {

Pose PoseOf(const Transform& t) {
  return {t.position(), t.rotation()};
}

bool Near(Vector3 a, Vector3 b, float tolerance) {
  return (a - b).sqrMagnitude() <= tolerance * tolerance;
}

/// Two descriptions that differ only by rounding (a child collider's place recomputed from
/// transforms every step) are the same: rebuilding a body for them would cost its contacts.
bool SamePlacement(const ColliderDesc& a, const ColliderDesc& b) {
  constexpr float kTolerance = 1e-5f;
  // The absolute dot treats q and -q as the same rotation. It is the cosine of half the angle
  // between the two, so the limit of 1 - 1e-6 lets through about 0.0028 radians, or 0.16 degrees.
  return a.isTrigger == b.isTrigger && a.layer == b.layer && a.material == b.material &&
         a.shape.type == b.shape.type && a.shape.mesh == b.shape.mesh &&
         a.shape.direction == b.shape.direction &&
         Near(a.shape.halfExtents, b.shape.halfExtents, kTolerance) &&
         std::fabs(a.shape.radius - b.shape.radius) <= kTolerance &&
         std::fabs(a.shape.height - b.shape.height) <= kTolerance &&
         Near(a.pose.position, b.pose.position, kTolerance) &&
         std::fabs(Quaternion::Dot(a.pose.rotation, b.pose.rotation)) >= 1.0f - 1e-6f;
}

}  // namespace

BodyParams PhysicsSystem::ParamsOf(const Rigidbody& rb) {
  BodyParams p;
  p.mass = rb.mass();
  p.drag = rb.drag();
  p.angularDrag = rb.angularDrag();
  p.useGravity = rb.useGravity();
  p.isKinematic = rb.isKinematic();
  p.maxLinearVelocity = rb.maxLinearVelocity();
  p.maxAngularVelocity = rb.maxAngularVelocity();
  p.constraints = rb.constraints();
  p.automaticCenterOfMass = rb.automaticCenterOfMass_;
  p.centerOfMass = rb.centerOfMass_;
  return p;
}

namespace {

// Counts ancestors: a root gives 0, its grandchild 2.
int Depth(const Transform* t) {
  int depth = 0;
  for (const Transform* p = t->parent(); p; p = p->parent())
    ++depth;
  return depth;
}

/// The rotation of a joint frame whose X runs along `axis` and Y as near `secondary` as that
/// allows.
Quaternion FrameRotation(Vector3 axis, Vector3 secondary) {
  Vector3 x = axis.normalized();
  if (x == Vector3::zero()) x = Vector3::right();
  // Takes out of `secondary` its part along x, leaving a perpendicular: with x (1,0,0) and
  // secondary (1,1,0) the dot is 1 and (0,1,0) remains. A secondary parallel to x leaves nothing,
  // hence the fallback below.
  Vector3 y = (secondary - x * Vector3::Dot(x, secondary)).normalized();
  if (y == Vector3::zero()) y = Vector3::AnyPerpendicular(x);
  return Quaternion::FromBasis(x, y, Vector3::Cross(x, y));
}

}  // namespace

// Packs the id with the index in the high 32 bits and the generation in the low: index 5,
// generation 2 gives 0x0000000500000002. FromUser unpacks it the same way, so the two must change
// together.
uint64_t PhysicsUserOf(const Object& object) {
  const ObjectId id = object.id();
  return (uint64_t{id.index} << 32) | id.generation;
}

namespace {
Object* FromUser(uint64_t user) {
  return Object::Find({static_cast<uint32_t>(user >> 32), static_cast<uint32_t>(user)});
}
}  // namespace

// Gives null both when the id finds no object and when the object found is of another kind.
Collider* PhysicsSystem::ColliderOf(uint64_t user) {
  return dynamic_cast<Collider*>(FromUser(user));
}
Rigidbody* PhysicsSystem::BodyOf(uint64_t user) {
  return dynamic_cast<Rigidbody*>(FromUser(user));
}

PhysicsSystem& PhysicsSystem::Get() {
  static PhysicsSystem system;
  return system;
}

namespace {
// The settings too, which Reset keeps: a test that turns gravity off or ignores a pair of
// layers must not hand that on.
[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add([] {
  // The settings go first because Reset copies gravity_ and layers_ into the new world it makes.
  PhysicsSystem& system = PhysicsSystem::Get();
  system.SetGravity(PhysicsSystem::kDefaultGravity);
  system.SetLayers(LayerMatrix());
  system.Reset();
});
}  // namespace

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>()) {
  world_->SetGravity(gravity_);
}

void PhysicsSystem::SetGravity(Vector3 gravity) {
  gravity_ = gravity;
  world_->SetGravity(gravity);
}

void PhysicsSystem::SetLayers(const LayerMatrix& layers) {
  layers_ = layers;
  world_->SetLayerMatrix(layers);
}

// The epoch test comes with the handle test because a handle from a replaced world may still look
// non-null. Epoch 0 marks a component as out; epoch_ itself starts at 1.
bool PhysicsSystem::InWorld(const Rigidbody& b) const {
  return b.epoch_ == epoch_ && b.body_;
}
bool PhysicsSystem::InWorld(const Collider& c) const {
  return c.epoch_ == epoch_ && c.handle_;
}
bool PhysicsSystem::InWorld(const Joint& j) const {
  return j.epoch_ == epoch_ && j.handle_;
}

// ---- bodies ----

void PhysicsSystem::Add(Rigidbody& rb) {
  if (InWorld(rb)) return;
  Transform* t = rb.transform();
  rb.epoch_ = epoch_;
  rb.order_ = nextOrder_++;
  rb.body_ = world_->CreateBody(PoseOf(*t), ParamsOf(rb), PhysicsUserOf(rb));
  rb.slot_ = static_cast<int>(bodies_.size());
  bodies_.push_back(&rb);
  // The body was just created at this pose, so the current count is taken as seen and the next
  // SyncBodies does not push it again.
  rb.syncedCount_ = t->changeCount();
  // Colliders below may belong to this body now.
  attachmentsDirty_ = true;
  jointsDirty_ = true;
}

// The loop walks a copy of the collider list because Attach erases from the original as it goes.
void PhysicsSystem::Remove(Rigidbody& rb) {
  if (InWorld(rb)) world_->DestroyBody(rb.body_);
  // Its colliders find their new body (or none) before the next step.
  for (Collider* c : std::vector<Collider*>(rb.colliders_))
    Attach(*c, nullptr);
  // With handle and epoch cleared, InWorld is false, so FindBody passes over this body when the
  // next Prepare looks for a new home for its colliders.
  rb.body_ = {};
  rb.epoch_ = 0;
  Unlist(bodies_, rb);
  attachmentsDirty_ = true;
  jointsDirty_ = true;
}

void PhysicsSystem::ParamsChanged(Rigidbody& rb) {
  // Changes made while out of the world need no record: Add reads the parameters afresh.
  if (!InWorld(rb)) return;
  world_->SetBodyParams(rb.body_, ParamsOf(rb));
}

// ---- colliders ----

Rigidbody* PhysicsSystem::FindBody(const Collider& c) const {
  // Starts at the collider's own object and climbs, so the nearest body wins. A Rigidbody that is
  // not in the world is skipped and the search goes on above it.
  for (const Transform* t = c.transform(); t; t = t->parent()) {
    Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
    if (rb && InWorld(*rb)) return rb;
  }
  return nullptr;
}

ColliderDesc PhysicsSystem::Describe(const Collider& c, const Rigidbody* body) const {
  const Transform& t = *c.transform();
  ColliderDesc d;
  d.shape = c.Shape(t.lossyScale());
  const Pose world{t.TransformPoint(c.shapeCenter()), t.rotation()};
  // A collider on a body is placed relative to it: with an unrotated body at (10,0,0) and a shape
  // centre at (10,2,0), the pose is (0,2,0). Without a body the world pose is used.
  d.pose = body ? PoseOf(*body->transform()).Inverse() * world : world;
  d.material = c.material();
  d.isTrigger = c.isTrigger();
  d.layer = c.gameObject()->layer();
  d.user = PhysicsUserOf(c);
  return d;
}

void PhysicsSystem::Add(Collider& c) {
  if (InWorld(c)) return;
  Rigidbody* body = FindBody(c);
  c.epoch_ = epoch_;
  Attach(c, body);
  const ColliderDesc d = Describe(c, body);
  c.handle_ = world_->CreateCollider(d, body ? body->body_ : BodyHandle{});
  // The slot number and the entry must both exist before MarkSynced, which finds the entry through
  // slot_ and fills in the zero count and layer.
  c.slot_ = static_cast<int>(colliders_.size());
  colliders_.push_back({&c, c.gameObject(), 0, nextOrder_++, 0, false});
  MarkSynced(c, d.layer);
}

// The collider must be listed: slot_ is used as an index unchecked, and -1 stands for unlisted.
PhysicsSystem::ColliderSlot& PhysicsSystem::SlotOf(const Collider& c) {
  return colliders_[static_cast<size_t>(c.slot_)];
}

void PhysicsSystem::MarkSynced(Collider& c, int layer) {
  ColliderSlot& slot = SlotOf(c);
  slot.syncedCount = slot.object->transform()->changeCount();
  slot.layer = layer;
}

void PhysicsSystem::Remove(Collider& c) {
  if (InWorld(c)) world_->DestroyCollider(c.handle_);
  c.handle_ = {};
  c.epoch_ = 0;
  Attach(c, nullptr);
  const int slot = c.slot_;
  // The last entry fills the gap: removing slot 1 of 4 moves the entry from slot 3 to 1 and
  // corrects its collider's slot_. Checking the pointer first keeps a stale slot number from
  // removing another collider's entry.
  if (slot >= 0 && slot < static_cast<int>(colliders_.size()) && colliders_[slot].collider == &c) {
    colliders_[slot] = colliders_.back();
    colliders_[slot].collider->slot_ = slot;
    colliders_.pop_back();
  }
  // Must come after the swap: when c is itself the last entry, the swap writes its old slot number
  // back.
  c.slot_ = -1;
}

void PhysicsSystem::Reattach(Collider& c) {
  Rigidbody* body = FindBody(c);
  const ColliderDesc d = Describe(c, body);
  const BodyHandle handle = body ? body->body_ : BodyHandle{};
  // The world's collider is touched only if its body or placement really differs. The sync count
  // is renewed below in either case, so an unchanged collider is not examined again next step.
  if (!(world_->ColliderBody(c.handle_) == handle) ||
      !SamePlacement(d, world_->GetColliderDesc(c.handle_))) {
    world_->UpdateCollider(c.handle_, d, handle);
  }
  Attach(c, body);
  MarkSynced(c, d.layer);
}

// Keeps both sides of the link in agreement: the collider's attached_ and the body's colliders_
// list. The early return also prevents a second entry in the same list.
void PhysicsSystem::Attach(Collider& c, Rigidbody* body) {
  Rigidbody* old = c.attached_.get();
  if (old == body) return;
  if (old) std::erase(old->colliders_, &c);
  if (body) body->colliders_.push_back(&c);
  c.attached_ = body;
}

// Returns one flag per body, in step with `order`. It has to run before physics writes a
// transform, since afterwards both kinds of move look alike in the count.
std::vector<char> PhysicsSystem::NoteMoves(const std::vector<Rigidbody*>& order) {
  std::vector<char> moved(order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    moved[i] = order[i]->transform()->changeCount() != order[i]->syncedCount_;
  }
  NoteAttachedMoves();
  return moved;
}

void PhysicsSystem::AbsorbMoves(const std::vector<Rigidbody*>& order,
                                const std::vector<char>& moved) {
  for (size_t i = 0; i < order.size(); ++i) {
    // A body synced at 7 and drawn by physics to count 8 is stored as 8, so the next step sees no
    // move. One that game code moved keeps its old count, and SyncBodies then pushes its pose in.
    if (!moved[i]) order[i]->syncedCount_ = order[i]->transform()->changeCount();
  }
  AbsorbAttachedMoves();
}

// Covers colliders attached to a body. Loose ones are left out, so a change to their transforms
// reaches SyncColliders as a move.
void PhysicsSystem::NoteAttachedMoves() {
  for (Rigidbody* rb : bodies_) {
    for (Collider* c : rb->colliders_) {
      ColliderSlot& slot = SlotOf(*c);
      slot.movedByGame = slot.object->transform()->changeCount() != slot.syncedCount;
    }
  }
}

void PhysicsSystem::AbsorbAttachedMoves() {
  for (Rigidbody* rb : bodies_) {
    for (Collider* c : rb->colliders_) {
      ColliderSlot& slot = SlotOf(*c);
      if (!slot.movedByGame) slot.syncedCount = slot.object->transform()->changeCount();
    }
  }
}

void PhysicsSystem::Changed(Collider& c) {
  if (InWorld(c)) Reattach(c);
}

// ---- joints ----

void PhysicsSystem::Add(Joint& j) {
  if (InWorld(j)) return;
  j.epoch_ = epoch_;
  j.order_ = nextOrder_++;
  // Created empty to obtain a handle; Bind then fills in the description through UpdateJoint.
  j.handle_ = world_->CreateJoint(JointDesc{});
  j.slot_ = static_cast<int>(joints_.size());
  joints_.push_back(&j);
  if (!j.GetComponent<Rigidbody>()) {
    Log::Warning("joint on \"{}\" has no Rigidbody on its object: it holds nothing", j.name());
  }
  Bind(j);
}

void PhysicsSystem::Remove(Joint& j) {
  if (InWorld(j)) world_->DestroyJoint(j.handle_);
  j.handle_ = {};
  j.epoch_ = 0;
  Unlist(joints_, j);
}

void PhysicsSystem::Changed(Joint& j) {
  if (InWorld(j)) Bind(j);
}

void PhysicsSystem::Bind(Joint& j) {
  JointDesc d;
  Rigidbody* own = j.GetComponent<Rigidbody>();
  Rigidbody* other = j.connectedBody_.get();
  const bool ownReady = own && InWorld(*own);
  // No connected body counts as ready, because the joint is then held to a fixed frame in the
  // world.
  const bool otherReady = !other || InWorld(*other);
  // When a body is still absent the description goes out without bodies. Adding that body later
  // sets jointsDirty_, and Prepare binds the joint again.
  if (ownReady && otherReady) {
    const Transform& t = *j.transform();
    d.body = own->body_;
    d.connectedBody = other ? other->body_ : BodyHandle{};
    // A Pose carries no scale, so the anchor is scaled here: (0,1,0) on an object of scale 2
    // becomes (0,2,0).
    d.frame = {Vector3::Scale(j.anchor_, t.lossyScale()),
               FrameRotation(j.axis_, j.frameSecondaryAxis())};
    // The rest frame is captured once and reused by later binds. Reset leaves hasRest_ alone, so a
    // joint put back by Recreate keeps its original rest instead of adopting wherever its bodies
    // have drifted.
    if (!j.hasRest_) {
      // The rest frame on the connected side is where the joint frame is now.
      const Pose worldFrame = PoseOf(t) * d.frame;
      j.connectedFrame_ = other ? PoseOf(*other->transform()).Inverse() * worldFrame : worldFrame;
      // A hand-set anchor replaces just the position; the rotation stays as captured. It is scaled
      // by the connected object, or taken as a world point when there is none.
      if (!j.autoConfigureConnectedAnchor_) {
        j.connectedFrame_.position =
            other ? Vector3::Scale(j.connectedAnchor_, other->transform()->lossyScale())
                  : j.connectedAnchor_;
      }
      j.hasRest_ = true;
    }
    d.connectedFrame = j.connectedFrame_;
  }
  // Without its bodies the joint waits in the world, holding nothing.
  d.breakForce = j.breakForce_;
  d.breakTorque = j.breakTorque_;
  d.enableCollision = j.enableCollision_;
  j.Describe(d);
  world_->UpdateJoint(j.handle_, d);
}

// ---- the step ----

void PhysicsSystem::Prepare() {
  if (attachmentsDirty_) {
    // Cleared before the work, so a mark set during the loop survives to the next call.
    attachmentsDirty_ = false;
    std::vector<Collider*> all;
    for (const ColliderSlot& slot : colliders_)
      all.push_back(slot.collider);
    for (Collider* c : all) {
      if (InWorld(*c)) Reattach(*c);
    }
  }
  if (jointsDirty_) {
    jointsDirty_ = false;
    for (Joint* j : std::vector<Joint*>(joints_)) {
      if (InWorld(*j)) Bind(*j);
    }
  }
}

void PhysicsSystem::WriteBodyPose(Rigidbody& rb) {
  Transform& t = *rb.transform();
  const Pose pose = world_->BodyPose(rb.body_);
  // Skipping equal poses leaves a resting body's transform, and with it the change counts of its
  // children, untouched.
  if (!(t.position() == pose.position) || !(t.rotation() == pose.rotation)) {
    t.SetPositionAndRotation(pose.position, pose.rotation);
  }
}

// Parents must be written first, since moving a parent carries its children along and a child
// written earlier would end up displaced. The unique order_ breaks ties, so the result is
// repeatable. The returned list is a member that the next call refills.
const std::vector<Rigidbody*>& PhysicsSystem::BodiesByDepth() {
  std::vector<std::pair<std::pair<int, uint64_t>, Rigidbody*>> keyed;
  keyed.reserve(bodies_.size());
  for (Rigidbody* rb : bodies_)
    keyed.push_back({{Depth(rb->transform()), rb->order_}, rb});
  std::sort(keyed.begin(), keyed.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  byDepth_.clear();
  for (const auto& k : keyed)
    byDepth_.push_back(k.second);
  return byDepth_;
}

void PhysicsSystem::SyncBodies(const std::vector<Rigidbody*>& order) {
  // Game code moved these (or a parent of theirs) since the last step: the body follows, with
  // no push on what it touches.
  for (Rigidbody* rb : order) {
    Transform& t = *rb->transform();
    const uint64_t count = t.changeCount();
    if (count == rb->syncedCount_) continue;
    world_->SetBodyPose(rb->body_, PoseOf(t));
    rb->syncedCount_ = count;
  }
}

void PhysicsSystem::SyncColliders() {
  // Every collider every step, so this stays lean: a moved transform or a new layer.
  for (size_t i = 0; i < colliders_.size(); ++i) {
    const ColliderSlot& slot = colliders_[i];
    if (slot.object->transform()->changeCount() != slot.syncedCount ||
        slot.object->layer() != slot.layer) {
      // A collider carried by its moved body also lands here, but its place relative to the body
      // is unchanged, so Reattach finds the same placement and leaves the world's collider as it
      // is.
      Reattach(*slot.collider);
    }
  }
}

void PhysicsSystem::WriteBack(const std::vector<Rigidbody*>& order) {
  // Bodies need no such note here: SyncBodies has already pushed their moves in this step, so
  // their counts can be taken as seen without a test.
  NoteAttachedMoves();
  for (Rigidbody* rb : order)
    WriteBodyPose(*rb);
  // Parents written first moved their children: all of that is physics' own doing.
  for (Rigidbody* rb : order)
    rb->syncedCount_ = rb->transform()->changeCount();
  AbsorbAttachedMoves();
}

void PhysicsSystem::Step(float dt) {
  Prepare();
  // The world step changes no hierarchy: one depth order serves both sides of it.
  const std::vector<Rigidbody*>& order = BodiesByDepth();
  SyncBodies(order);
  SyncColliders();
  world_->Step(dt);
  WriteBack(order);
  // Held here until Dispatch reports them; another Step before that replaces the list.
  broken_ = world_->brokenJoints();
}

// ---- drawing between steps ----

void PhysicsSystem::DrawBetweenSteps() {
  const float step = Time::fixedDeltaTime();
  // The fraction of a step since the last one: with a step of 0.02, time 1.03 and fixed time 1.02
  // it is 0.5. Clamping keeps a late frame from drawing more than one step ahead.
  const float alpha =
      static_cast<float>(std::clamp((Time::time() - Time::fixedTime()) / double{step}, 0.0, 1.0));
  const std::vector<Rigidbody*>& order = BodiesByDepth();
  const std::vector<char> moved = NoteMoves(order);
  for (size_t i = 0; i < order.size(); ++i) {
    Rigidbody* rb = order[i];
    if (moved[i] || rb->interpolation_ == RigidbodyInterpolation::None) continue;
    const Pose now = world_->BodyPose(rb->body_);
    Pose drawn;
    if (rb->interpolation_ == RigidbodyInterpolation::Interpolate) {
      // Blends the last two step poses, so what is drawn trails the simulation by up to one step
      // but does not overshoot it.
      const Pose before = world_->BodyPreviousPose(rb->body_);
      drawn = {Vector3::LerpUnclamped(before.position, now.position, alpha),
               Quaternion::Slerp(before.rotation, now.rotation, alpha)};
    } else {
      // Extrapolation carries the current motion forward: alpha 0.5 of a 0.02 step is 0.01 s, so 3
      // units per second adds 0.03, and a spin of 2 radians per second turns it 0.02 radians,
      // about 1.15 degrees.
      const float ahead = alpha * step;
      const Vector3 w = world_->AngularVelocity(rb->body_);
      const float radians = w.magnitude() * ahead;
      drawn = {now.position + world_->Velocity(rb->body_) * ahead,
               Quaternion::AngleAxis(radians * Mathf::Rad2Deg, w) * now.rotation};
    }
    rb->transform()->SetPositionAndRotation(drawn.position, drawn.rotation);
    anyDrawnBetween_ = true;
  }
  AbsorbMoves(order, moved);
}

void PhysicsSystem::RestoreTruePoses() {
  if (!anyDrawnBetween_) return;
  anyDrawnBetween_ = false;
  const std::vector<Rigidbody*>& order = BodiesByDepth();
  const std::vector<char> moved = NoteMoves(order);
  for (size_t i = 0; i < order.size(); ++i) {
    Rigidbody* rb = order[i];
    // A transform that game code moved after it was drawn keeps the game's pose: the next
    // step moves the body there.
    if (moved[i]) continue;
    // Bodies without interpolation are restored too, because a drawn parent may have carried them
    // along.
    WriteBodyPose(*rb);
  }
  AbsorbMoves(order, moved);
}

// ---- whole worlds ----

void PhysicsSystem::Recreate() {
  // A load happens at the end of a frame, before the drawn poses are taken back: the new
  // world must start from the true ones.
  RestoreTruePoses();
  struct Motion {
    Vector3 velocity, angularVelocity;
  };
  // Everything goes back in the order it first came, as at a first start: the lists were
  // reordered by the removals since (a removal moves the last item into the gap).
  std::vector<Rigidbody*> bodies = bodies_;
  std::sort(bodies.begin(), bodies.end(),
            [](const Rigidbody* a, const Rigidbody* b) { return a->order_ < b->order_; });
  // Velocities must be read before Reset destroys the old world; Add restores just pose and
  // parameters.
  std::vector<Motion> motion;
  for (Rigidbody* rb : bodies) {
    motion.push_back({world_->Velocity(rb->body_), world_->AngularVelocity(rb->body_)});
  }
  std::vector<ColliderSlot> slots = colliders_;
  std::sort(slots.begin(), slots.end(),
            [](const ColliderSlot& a, const ColliderSlot& b) { return a.order < b.order; });
  std::vector<Collider*> colliders;
  for (const ColliderSlot& slot : slots)
    colliders.push_back(slot.collider);
  std::vector<Joint*> joints = joints_;
  std::sort(joints.begin(), joints.end(),
            [](const Joint* a, const Joint* b) { return a->order_ < b->order_; });
  Reset();
  // Bodies go in first so that colliders find theirs in FindBody and joints can bind at once.
  for (size_t i = 0; i < bodies.size(); ++i) {
    Add(*bodies[i]);
    world_->SetVelocity(bodies[i]->body_, motion[i].velocity);
    world_->SetAngularVelocity(bodies[i]->body_, motion[i].angularVelocity);
  }
  for (Collider* c : colliders)
    Add(*c);
  for (Joint* j : joints)
    Add(*j);
  // Adding the bodies marked attachments and joints as dirty; this settles them now instead of at
  // the next step.
  Prepare();
}

void PhysicsSystem::Reset() {
  for (Rigidbody* rb : bodies_) {
    rb->body_ = {};
    rb->epoch_ = 0;
    rb->slot_ = -1;
    // Cleared directly, without Attach, because the colliders' side of the link is dropped in the
    // loop below.
    rb->colliders_.clear();
  }
  for (ColliderSlot& slot : colliders_) {
    Collider* c = slot.collider;
    c->handle_ = {};
    c->epoch_ = 0;
    c->slot_ = -1;
    c->attached_ = nullptr;
  }
  for (Joint* j : joints_) {
    j->handle_ = {};
    j->epoch_ = 0;
    j->slot_ = -1;
  }
  bodies_.clear();
  colliders_.clear();
  joints_.clear();
  broken_.clear();
  ++epoch_;
  world_ = std::make_unique<PhysicsWorld>();
  // A new world knows neither setting, so the kept gravity and layers are handed over again.
  world_->SetGravity(gravity_);
  world_->SetLayerMatrix(layers_);
  attachmentsDirty_ = jointsDirty_ = anyDrawnBetween_ = false;
  receivers_.clear();
}

}  // namespace fw
