// One step of the physics world: our part of each body's motion, Bullet's step, and what
// follows it (exact turns of fast spinning bodies, joints that broke, the step's pairs).

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "platform/physics/WorldState.h"

namespace fw {

namespace {

using State = PhysicsWorld::State;

// Bullet turns a body by at most this much per step while keeping its angular velocity.
constexpr float kBulletTurnLimit = 0.25f * 3.14159265358979f;

Matrix3Rows Rows(const btMatrix3x3& m) {
  Matrix3Rows r;
  for (int i = 0; i < 3; ++i)
    r.row[i] = FromBt(m.getRow(i));
  return r;
}

void BeforeStep(State& s, BodyRecord& b, float dt) {
  btRigidBody& rb = *b.rb;
  if (b.params.isKinematic) {
    // Bullet keeps the pose of the last step as the interpolation transform until it turns a
    // move into velocity.
    b.previous = FromBt(rb.getInterpolationWorldTransform()) * b.frame.Inverse();
  } else {
    b.previous = s.BodyPose(b);
    MotionParams p;
    p.inverseMass = 1.0f / b.params.mass;
    p.gravity = b.params.useGravity ? s.gravity : Vector3::zero();
    p.drag = b.params.drag;
    p.angularDrag = b.params.angularDrag;
    p.maxLinearVelocity = b.params.maxLinearVelocity;
    p.maxAngularVelocity = b.params.maxAngularVelocity;
    p.constraints = b.params.constraints;
    const Vector3 v0 = FromBt(rb.getLinearVelocity());
    const Vector3 w0 = FromBt(rb.getAngularVelocity());
    Vector3 v = v0, w = w0;
    const btMatrix3x3& inverseInertia = rb.getInvInertiaTensorWorld();
    IntegrateVelocities(v, w, b.forces, p, Rows(inverseInertia), dt);
    // The change goes to Bullet as this step's force rather than into the velocity: joint
    // springs read the velocity the body came in with, and a damper that saw this step's
    // gravity would hold a suspension up by c g dt and miss its rest height of m g / k.
    rb.clearForces();
    rb.applyCentralForce(ToBt((v - v0) * (b.params.mass / dt)));
    if (p.constraints & RigidbodyConstraints::FreezeRotation) {
      // Bullet masks a torque by the frozen axes before its inverse inertia: on a body turned
      // off the world axes that couples them, so the frozen axes would turn (and run away).
      // The turn goes in as velocity; the freezes are already applied to it.
      rb.setAngularVelocity(ToBt(w));
    } else {
      rb.applyTorque(inverseInertia.inverse() * ToBt((w - w0) / dt));
    }
    b.rotationBeforeStep = FromBt(rb.getWorldTransform().getRotation());
  }
  b.forces.Clear();
  // Triggers riding on the body go where the body is.
  bool placed = false;
  Pose pose;
  for (uint32_t ci : b.colliders) {
    ColliderRecord* c = s.colliders.At(ci);
    if (!c || !c->object) continue;
    if (!placed) {
      pose = s.BodyPose(b);
      placed = true;
    }
    c->object->setWorldTransform(ToBt(pose * c->desc.pose));
  }
}

/// Bullet caps a step's turn; a body spinning faster gets the turn its velocity asks for.
void ExactTurn(BodyRecord& b, float dt) {
  btRigidBody& rb = *b.rb;
  const btVector3 w = rb.getAngularVelocity();
  const float speed = w.length();
  if (speed * dt <= kBulletTurnLimit || rb.getHitFraction() < 1.0f) return;
  const btQuaternion turn(w / speed, speed * dt);  // axis and angle
  btTransform t = rb.getWorldTransform();
  t.setRotation((turn * ToBt(b.rotationBeforeStep)).normalized());
  rb.setWorldTransform(t);
  rb.setInterpolationWorldTransform(t);
  rb.updateInertiaTensor();
}

}  // namespace

void PhysicsWorld::Step(float dt) {
  State& s = *s_;
  s.events.clear();
  s.points.clear();
  s.broken.clear();
  if (!(dt > 0.0f) || !std::isfinite(dt)) return;
  s.Flush();
  s.bodies.ForEach([&](uint32_t, BodyRecord& b) { BeforeStep(s, b, dt); });
  s.world->stepSimulation(dt, 0);
  s.bodies.ForEach([&](uint32_t, BodyRecord& b) {
    if (!b.params.isKinematic) ExactTurn(b, dt);
  });
  s.CheckJointBreaks();
  s.GatherPairs();
  ++s.steps;
}

const std::vector<PairEvent>& PhysicsWorld::events() const {
  return s_->events;
}
const std::vector<ContactPointData>& PhysicsWorld::contactPoints() const {
  return s_->points;
}

}  // namespace fw
