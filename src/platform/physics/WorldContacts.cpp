// The world's contact handling: which pairs are looked at, what each contact point gets
// (friction, bounce, smoothed normals on mesh seams), and the pairs of each step turned into
// events.

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <algorithm>
#include <tuple>

#include "platform/physics/WorldState.h"

namespace fw {

namespace {

using State = PhysicsWorld::State;

/// How far apart two solid colliders may be and still touch. A body resting or rolling on
/// the ground ends each step a hair above it (the solver's push-out), so a strict zero would
/// drop and re-report the pair every few steps. Triggers keep the strict test: their
/// manifolds can hold points of shapes that are only near.
constexpr btScalar kContactOffset = 0.001f;

/// After its normal was smoothed, a ball's contact point moves to the ball's lowest point
/// along the new normal. Bullet leaves it where the edge was touched, and there a rolling
/// ball's surface moves towards the road: the solver would kick the ball up at every seam.
void SeatBall(btManifoldPoint& cp, const btCollisionObjectWrapper* ball, bool ballIsFirst) {
  if (ball->getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE) return;
  const btScalar radius = static_cast<const btSphereShape*>(ball->getCollisionShape())->getRadius();
  const btVector3 out = ballIsFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;  // mesh to ball
  const btVector3 onBall = ball->getWorldTransform().getOrigin() - out * radius;
  const btVector3 onMesh = ballIsFirst ? cp.m_positionWorldOnB : cp.m_positionWorldOnA;
  const btScalar distance = (onBall - onMesh).dot(out);
  const btVector3 seat = onBall - out * distance;
  cp.m_distance1 = distance;
  cp.m_positionWorldOnA = ballIsFirst ? onBall : seat;
  cp.m_positionWorldOnB = ballIsFirst ? seat : onBall;
}

/// Bullet's seam smoothing expects the mesh to be the point's second object; when it is the
/// first, look at the point from the other side and back.
void SmoothMeshSeam(btManifoldPoint& cp, const btCollisionObjectWrapper* mesh,
                    const btCollisionObjectWrapper* other, int part, int index, bool meshIsFirst) {
  const btVector3 before = cp.m_normalWorldOnB;
  if (!meshIsFirst) {
    btAdjustInternalEdgeContacts(cp, mesh, other, part, index);
  } else {
    btManifoldPoint flipped = cp;
    flipped.m_normalWorldOnB = -cp.m_normalWorldOnB;
    flipped.m_positionWorldOnA = cp.m_positionWorldOnB;
    flipped.m_positionWorldOnB = cp.m_positionWorldOnA;
    flipped.m_localPointA = cp.m_localPointB;
    flipped.m_localPointB = cp.m_localPointA;
    btAdjustInternalEdgeContacts(flipped, mesh, other, part, index);
    cp.m_normalWorldOnB = -flipped.m_normalWorldOnB;
    cp.m_positionWorldOnA = flipped.m_positionWorldOnB;
  }
  if (cp.m_normalWorldOnB == before) return;
  SeatBall(cp, other, !meshIsFirst);
  // Local points follow the world points (each relative to its own object).
  const btCollisionObjectWrapper* first = meshIsFirst ? mesh : other;
  const btCollisionObjectWrapper* second = meshIsFirst ? other : mesh;
  cp.m_localPointA =
      first->getCollisionObject()->getWorldTransform().invXform(cp.m_positionWorldOnA);
  cp.m_localPointB =
      second->getCollisionObject()->getWorldTransform().invXform(cp.m_positionWorldOnB);
}

bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                    const btCollisionObjectWrapper* w1, int part1, int index1) {
  const void* owner = w0->getCollisionObject()->getUserPointer();
  if (!owner || owner != w1->getCollisionObject()->getUserPointer()) return false;
  const auto* s = static_cast<const State*>(owner);
  const ColliderRecord* c0 = s->LeafCollider(w0);
  const ColliderRecord* c1 = s->LeafCollider(w1);
  if (c0 && c1) {
    // Two surfaces meet halfway (Bullet would multiply the frictions).
    cp.m_combinedFriction = 0.5f * (c0->desc.material.friction + c1->desc.material.friction);
    cp.m_combinedRestitution = 0.5f * (c0->desc.material.bounciness + c1->desc.material.bounciness);
    cp.m_combinedRollingFriction =
        0.5f * (c0->desc.material.rollingFriction + c1->desc.material.rollingFriction);
  }
  if (w1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
    SmoothMeshSeam(cp, w1, w0, part1, index1, false);
  } else if (w0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
    SmoothMeshSeam(cp, w0, w1, part0, index0, true);
  }
  return false;
}

/// The layers of the separate colliders of one body: the broadphase only knows the body as a
/// whole.
bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
  const void* owner = a->getUserPointer();
  if (!owner || owner != b->getUserPointer() || a->getUserIndex() <= 0 || b->getUserIndex() <= 0) {
    return true;
  }
  const auto* s = static_cast<const State*>(owner);
  const ColliderRecord* ca = s->colliders.At(static_cast<uint32_t>(a->getUserIndex()));
  const ColliderRecord* cb = s->colliders.At(static_cast<uint32_t>(b->getUserIndex()));
  return !ca || !cb || s->layers.Collides(ca->desc.layer, cb->desc.layer);
}

struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) {
      return false;
    }
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const int b0 = o0->getUserIndex2(), b1 = o1->getUserIndex2();
    if (b0 == b1) return false;  // nothing moves, or a body and its own triggers
    const bool trigger = !o0->hasContactResponse() || !o1->hasContactResponse();
    const bool dynamic = !o0->isStaticOrKinematicObject() || !o1->isStaticOrKinematicObject();
    // Solid contacts are only worth finding when one side can be pushed.
    return trigger || dynamic;
  }
};

struct FoundPoint {
  uint64_t orderA, orderB;
  bool trigger;
  uint32_t a, b;
  ContactPointData point;

  auto key() const { return std::make_tuple(orderA, orderB, trigger); }
};

}  // namespace

const ColliderRecord* PhysicsWorld::State::LeafCollider(const btCollisionObjectWrapper* w) const {
  for (; w; w = w->m_parent) {
    const btCollisionShape* shape = w->getCollisionShape();
    if (shape->getUserPointer() == this && shape->getUserIndex() > 0) {
      return colliders.At(static_cast<uint32_t>(shape->getUserIndex()));
    }
  }
  return nullptr;
}

void InstallContactCallbacks() {
  gContactAddedCallback = &OnContactAdded;
  gCompoundChildShapePairCallback = &ChildPairAllowed;
}

std::unique_ptr<btOverlapFilterCallback> MakePairFilter() {
  return std::make_unique<PairFilter>();
}

void PhysicsWorld::State::GatherPairs() {
  std::vector<FoundPoint> found;
  const int manifolds = dispatcher->getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
    const btCollisionObject* o0 = manifold->getBody0();
    const btCollisionObject* o1 = manifold->getBody1();
    if (o0->getUserPointer() != this || o1->getUserPointer() != this) continue;
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& cp = manifold->getContactPoint(p);
      // A manifold can hold points of surfaces that are merely close: only touching counts
      // (within the contact offset for solids, strictly for triggers below).
      if (cp.getDistance() > kContactOffset) continue;
      const uint32_t i0 =
          ResolveCollider(o0, cp.m_partId0, cp.m_index0, FromBt(cp.getPositionWorldOnA()));
      const uint32_t i1 =
          ResolveCollider(o1, cp.m_partId1, cp.m_index1, FromBt(cp.getPositionWorldOnB()));
      const ColliderRecord* c0 = colliders.At(i0);
      const ColliderRecord* c1 = colliders.At(i1);
      if (!c0 || !c1 || i0 == i1) continue;
      const bool trigger = c0->desc.isTrigger || c1->desc.isTrigger;
      if (trigger && cp.getDistance() > 0) continue;
      const bool swap = c0->order > c1->order;
      FoundPoint f;
      f.trigger = trigger;
      f.orderA = swap ? c1->order : c0->order;
      f.orderB = swap ? c0->order : c1->order;
      f.a = swap ? i1 : i0;
      f.b = swap ? i0 : i1;
      const Vector3 normal = FromBt(cp.m_normalWorldOnB);  // from object 1 towards object 0
      f.point.normal = swap ? -normal : normal;
      f.point.point = (FromBt(cp.getPositionWorldOnA()) + FromBt(cp.getPositionWorldOnB())) * 0.5f;
      f.point.separation = cp.getDistance();
      f.point.impulse = cp.getAppliedImpulse();
      found.push_back(f);
    }
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const FoundPoint& x, const FoundPoint& y) { return x.key() < y.key(); });

  auto velocityOf = [&](uint32_t collider) {
    const ColliderRecord* c = colliders.At(collider);
    const BodyRecord* b = c ? bodies.At(c->body) : nullptr;
    return b ? FromBt(b->rb->getLinearVelocity()) : Vector3{};
  };
  touching.clear();
  for (size_t i = 0; i < found.size();) {
    size_t end = i;
    while (end < found.size() && found[end].key() == found[i].key())
      ++end;
    const FoundPoint& f = found[i];
    TrackedPair pair;
    pair.orderA = f.orderA;
    pair.orderB = f.orderB;
    PairEvent& e = pair.event;
    e.trigger = f.trigger;
    e.a = ColliderHandleOf(f.a);
    e.b = ColliderHandleOf(f.b);
    e.userA = colliders.At(f.a)->desc.user;
    e.userB = colliders.At(f.b)->desc.user;
    e.relativeVelocity = velocityOf(f.b) - velocityOf(f.a);
    if (!f.trigger) {
      e.firstPoint = static_cast<uint32_t>(points.size());
      e.pointCount = static_cast<uint32_t>(end - i);
      for (size_t k = i; k < end; ++k) {
        points.push_back(found[k].point);
        e.impulse += found[k].point.normal * found[k].point.impulse;
      }
    }
    touching.push_back(pair);
    i = end;
  }
  tracker.Update(touching, [&](const PairEvent& e) {
    events.push_back(e);
    if (e.type == PairEventType::Exit) {
      events.back().relativeVelocity = velocityOf(e.b.index) - velocityOf(e.a.index);
      events.back().impulse = Vector3{};
    }
  });
}

}  // namespace fw
