// Ray casts, sphere casts and overlap tests of the physics world. Triggers are never hit; a
// body's separate colliders are told apart by their own layers.

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/LayerMask.h"
#include "platform/physics/WorldState.h"

namespace fw {

namespace {

using State = PhysicsWorld::State;

// Rays longer than this are cut to it (an infinite ray has no end point to give Bullet).
constexpr float kLongestRay = 1e6f;

/// Whether a query with this mask looks at an object at all (its own layer bits decide the
/// rest per collider).
bool Considers(const State& s, const btBroadphaseProxy* proxy, int mask) {
  // Replaces Bullet's usual two-way filter test: only the object's group is held against the
  // query's mask, and the object's own filter mask plays no part. The user pointer must be this
  // world's State, so objects that don't carry it are passed over, as are those flagged as giving
  // no contact response.
  const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  return o->getUserPointer() == &s && o->hasContactResponse() &&
         (proxy->m_collisionFilterGroup & mask) != 0;
}

/// The collider a query hit at `point` refers to, if the query takes it.
const ColliderRecord* Accepted(const State& s, const btCollisionObject* object,
                               const btCollisionWorld::LocalShapeInfo* piece,
                               const btVector3& point, int mask, uint32_t& index) {
  // The -1 values stand for a hit that came without shape part or triangle numbers. index is
  // written even when the result is null, so callers may use it only after a non-null return.
  index = s.ResolveCollider(object, piece ? piece->m_shapePart : -1,
                            piece ? piece->m_triangleIndex : -1, FromBt(point));
  const ColliderRecord* c = s.colliders.At(index);
  if (!c || c->desc.isTrigger || !LayerMask::Contains(mask, c->desc.layer)) return nullptr;
  return c;
}

// c must be the record stored at index, since the handle comes from one and the rest from the
// other. A collider with no body gets a default BodyHandle.
WorldHit MakeHit(const State& s, uint32_t index, const ColliderRecord& c, const btVector3& point,
                 const btVector3& normal, float distance) {
  WorldHit hit;
  hit.collider = s.ColliderHandleOf(index);
  hit.body = c.body ? s.BodyHandleOf(c.body) : BodyHandle{};
  hit.user = c.desc.user;
  hit.point = FromBt(point);
  hit.normal = FromBt(normal).normalized();
  hit.distance = distance;
  return hit;
}

// These overloads hide the different field names of Bullet's ray and sweep results, so that
// Closest can be written once for both.
const btCollisionObject* HitObject(const btCollisionWorld::LocalRayResult& r) {
  return r.m_collisionObject;
}
const btCollisionObject* HitObject(const btCollisionWorld::LocalConvexResult& r) {
  return r.m_hitCollisionObject;
}

// A ray result carries only a fraction, so the point is worked out along the ray: from x = 0 to x
// = 10, a fraction of 0.25 gives x = 2.5.
btVector3 HitPoint(const btCollisionWorld::ClosestRayResultCallback& ray,
                   const btCollisionWorld::LocalRayResult& r) {
  return ray.m_rayFromWorld.lerp(ray.m_rayToWorld, r.m_hitFraction);
}
btVector3 HitPoint(const btCollisionWorld::ClosestConvexResultCallback&,
                   const btCollisionWorld::LocalConvexResult& r) {
  return r.m_hitPointLocal;  // in the world, whatever its name says
}

/// Bullet's closest-hit callback `Base` looking only at what the query takes, and keeping
/// which collider the hit is. Sweeps also pass over what they overlap at the start.
template <class Base, class Result>
struct Closest : Base {
  Closest(const State& state, int layerMask, const btVector3& from, const btVector3& to,
          bool skipStartOverlaps)
      : Base(from, to), s(state), mask(layerMask), skipStart(skipStartOverlaps) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return Considers(s, proxy, mask); }
  // Refusing a hit returns the closest fraction unchanged, so Bullet keeps searching the same
  // stretch. With a hit kept at 0.6, a trigger at 0.3 is refused and 0.6 returned, and a wall at
  // 0.4 can still win. Taking a hit lets Base lower the fraction.
  btScalar addSingleResult(Result& r, bool normalInWorld) override {
    uint32_t index;
    if ((skipStart && r.m_hitFraction <= 0) || r.m_hitFraction > this->m_closestHitFraction ||
        !Accepted(s, HitObject(r), r.m_localShapeInfo, HitPoint(*this, r), mask, index)) {
      return this->m_closestHitFraction;
    }
    // Stored only once the hit is taken, because Accepted also overwrites index for colliders it
    // refuses.
    collider = index;
    return Base::addSingleResult(r, normalInWorld);
  }
  const State& s;
  int mask;
  bool skipStart;
  // Zero is also a possible index, so this means something only when hasHit() is true.
  uint32_t collider = 0;
};
using ClosestRay =
    Closest<btCollisionWorld::ClosestRayResultCallback, btCollisionWorld::LocalRayResult>;
using ClosestSweep =
    Closest<btCollisionWorld::ClosestConvexResultCallback, btCollisionWorld::LocalConvexResult>;

// Collects each accepted hit along the ray into the caller's vector, in whatever order Bullet
// reports them; RaycastAll sorts them afterwards.
struct AllRay : btCollisionWorld::RayResultCallback {
  AllRay(const State& state, int layerMask, const btVector3& from, const btVector3& to,
         float length, std::vector<WorldHit>& out)
      : s(state), mask(layerMask), from(from), to(to), length(length), hits(out) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return Considers(s, proxy, mask); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    uint32_t index;
    const btVector3 point = from.lerp(to, r.m_hitFraction);
    const ColliderRecord* c =
        Accepted(s, r.m_collisionObject, r.m_localShapeInfo, point, mask, index);
    if (!c) return m_closestHitFraction;
    // Bullet may give the normal in the object's own axes; only the rotation is applied, as a
    // direction has no position.
    const btVector3 normal =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hits.push_back(MakeHit(s, index, *c, point, normal, r.m_hitFraction * length));
    m_collisionObject = r.m_collisionObject;
    // Nothing here lowers this fraction, so the ray is not cut short at a hit and farther objects
    // are still tested.
    return m_closestHitFraction;  // keep going: every hit counts
  }
  const State& s;
  int mask;
  btVector3 from, to;
  float length;
  std::vector<WorldHit>& hits;
};

// Called once per contact point, so one collider can turn up several times; the set keeps it once.
struct Overlaps : btCollisionWorld::ContactResultCallback {
  Overlaps(const State& state, int layerMask, const btCollisionObject& probe)
      : s(state), mask(layerMask), probe(probe) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return Considers(s, proxy, mask); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // A positive distance is a gap between the shapes; touching at exactly 0 counts as overlap.
    if (cp.getDistance() > 0) return 0;
    // The probe may be on either side of the pair.
    const btCollisionObjectWrapper* other = w0->getCollisionObject() == &probe ? w1 : w0;
    const ColliderRecord* c = s.LeafCollider(other);
    if (c && !c->desc.isTrigger && LayerMask::Contains(mask, c->desc.layer)) found.insert(c->order);
    return 0;
  }
  const State& s;
  int mask;
  const btCollisionObject& probe;
  std::set<uint64_t> found;  // by creation order
};

// Gives the end points and the length used, which callers need to turn a hit fraction back into a
// distance. The direction's own length doesn't matter: (0, 0, 5) with a maxDistance of 10 reaches
// 10 units. The outputs are left unset on false.
bool RayEnds(Vector3 origin, Vector3 direction, float maxDistance, btVector3& from, btVector3& to,
             float& length) {
  const Vector3 d = direction.normalized();
  // Written as a negated comparison so that a NaN distance is refused too.
  if (d == Vector3::zero() || !(maxDistance > 0.0f)) return false;
  length = std::min(maxDistance, kLongestRay);
  from = ToBt(origin);
  to = ToBt(origin + d * length);
  return true;
}

}  // namespace

// Closest hit along the ray. hit is written only when the result is true.
bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                           WorldHit& hit) const {
  s_->Flush();
  btVector3 from, to;
  float length;
  if (!RayEnds(origin, direction, maxDistance, from, to, length)) return false;
  // Passing false keeps hits at fraction 0, which a sweep leaves out.
  ClosestRay ray(*s_, layerMask, from, to, false);
  s_->world->rayTest(from, to, ray);
  const ColliderRecord* c = s_->colliders.At(ray.collider);
  if (!ray.hasHit() || !c) return false;
  hit = MakeHit(*s_, ray.collider, *c, ray.m_hitPointWorld, ray.m_hitNormalWorld,
                ray.m_closestHitFraction * length);
  return true;
}

// hits is emptied first, so an unusable ray leaves it empty. A collider can appear more than once,
// for example a mesh whose triangles the ray crosses at several places.
void PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                              std::vector<WorldHit>& hits) const {
  hits.clear();
  s_->Flush();
  btVector3 from, to;
  float length;
  if (!RayEnds(origin, direction, maxDistance, from, to, length)) return;
  AllRay ray(*s_, layerMask, from, to, length, hits);
  s_->world->rayTest(from, to, ray);
  const State& s = *s_;
  // Nearest first; equal distances fall back to creation order, so the result doesn't hang on the
  // order in which Bullet visits objects.
  std::stable_sort(hits.begin(), hits.end(), [&](const WorldHit& a, const WorldHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return s.colliders.At(a.collider.index)->order < s.colliders.At(b.collider.index)->order;
  });
}

// The distance returned is how far the sphere's centre travels, not how far away the contact point
// is: radius 0.5 towards a wall 10 units off gives about 9.5.
bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                              int layerMask, WorldHit& hit) const {
  s_->Flush();
  btVector3 from, to;
  float length;
  if (!(radius > 0.0f) || !RayEnds(origin, direction, maxDistance, from, to, length)) return false;
  btSphereShape sphere(radius);
  ClosestSweep sweep(*s_, layerMask, from, to, true);
  btTransform start, end;
  start.setIdentity();
  end.setIdentity();
  start.setOrigin(from);
  end.setOrigin(to);
  s_->world->convexSweepTest(&sphere, start, end, sweep);
  const ColliderRecord* c = s_->colliders.At(sweep.collider);
  if (!sweep.hasHit() || !c) return false;
  hit = MakeHit(*s_, sweep.collider, *c, sweep.m_hitPointWorld, sweep.m_hitNormalWorld,
                sweep.m_closestHitFraction * length);
  return true;
}

void PhysicsWorld::OverlapSphere(Vector3 centre, float radius, int layerMask,
                                 std::vector<ColliderHandle>& out) const {
  out.clear();
  s_->Flush();
  if (!(radius > 0.0f)) return;
  btSphereShape sphere(radius);
  // The probe is never added to the world; contactTest only needs its shape and transform. The
  // shape is declared before it, so it outlives the probe that points to it.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  btTransform t;
  t.setIdentity();
  t.setOrigin(ToBt(centre));
  probe.setWorldTransform(t);
  Overlaps overlaps(*s_, layerMask, probe);
  s_->world->contactTest(&probe, overlaps);
  // Back from creation order to handles.
  s_->colliders.ForEach([&](uint32_t index, const ColliderRecord& c) {
    if (overlaps.found.count(c.order)) out.push_back(s_->ColliderHandleOf(index));
  });
  std::sort(out.begin(), out.end(), [&](ColliderHandle a, ColliderHandle b) {
    return s_->colliders.At(a.index)->order < s_->colliders.At(b.index)->order;
  });
}

}  // namespace fw
