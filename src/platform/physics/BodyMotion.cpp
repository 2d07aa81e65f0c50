/*
 * Turns the pushes gathered on a body into new velocities, and works out what an explosion gives
 * it. AddForce and AddTorque sort each vector into one of four running sums, which
 * IntegrateVelocities then applies. It takes the accumulator as const, so the caller must clear it
 * between steps or old impulses are applied again. ExplosionAt keeps no state.
 */
#include "platform/physics/BodyMotion.h"

#include <algorithm>
#include <cmath>

namespace fw {

namespace {

void AddByMode(Vector3 v, ForceMode mode, Vector3& force, Vector3& acceleration, Vector3& impulse,
               Vector3& velocityChange) {
  switch (mode) {
    case ForceMode::Force:
      force += v;
      break;
    case ForceMode::Acceleration:
      acceleration += v;
      break;
    case ForceMode::Impulse:
      impulse += v;
      break;
    case ForceMode::VelocityChange:
      velocityChange += v;
      break;
  }
}

// Stops at 0 so strong drag halts the body instead of reversing it: drag 14 at dt 0.1 would
// otherwise give -0.4.
float DragFactor(float drag, float dt) {
  return std::max(0.0f, 1.0f - drag * dt);
}

Vector3 CapLength(Vector3 v, float maximum) {
  const float sq = v.sqrMagnitude();
  // An infinite or NaN maximum means no cap. (3, 4, 0) capped at 2 is scaled by 2/5 to (1.2, 1.6,
  // 0).
  if (!(maximum < kPhysicsInfinity) || sq <= maximum * maximum) return v;
  return v * (maximum / std::sqrt(sq));
}

}  // namespace

void ForceAccumulator::AddForce(Vector3 v, ForceMode mode) {
  AddByMode(v, mode, force, acceleration, impulse, velocityChange);
  any = true;
}

void ForceAccumulator::AddTorque(Vector3 v, ForceMode mode) {
  AddByMode(v, mode, torque, angularAcceleration, angularImpulse, angularVelocityChange);
  any = true;
}

void ApplyFreezes(Vector3& velocity, Vector3& angularVelocity, uint32_t constraints) {
  if (constraints == RigidbodyConstraints::None) return;
  for (int axis = 0; axis < 3; ++axis) {
    // The shift relies on the X, Y and Z flags being adjacent bits in that order.
    if (constraints & (RigidbodyConstraints::FreezePositionX << axis)) velocity[axis] = 0.0f;
    if (constraints & (RigidbodyConstraints::FreezeRotationX << axis)) angularVelocity[axis] = 0.0f;
  }
}

void IntegrateVelocities(Vector3& velocity, Vector3& angularVelocity, const ForceAccumulator& f,
                         const MotionParams& p, const Matrix3Rows& inverseInertiaWorld, float dt) {
  velocity += (p.gravity + f.force * p.inverseMass + f.acceleration) * dt;
  if (f.any) {
    // Impulses and velocity changes are whole amounts, so dt does not scale them.
    velocity += f.impulse * p.inverseMass + f.velocityChange;
    angularVelocity += inverseInertiaWorld * (f.torque * dt + f.angularImpulse) +
                       f.angularAcceleration * dt + f.angularVelocityChange;
  }
  velocity *= DragFactor(p.drag, dt);
  angularVelocity *= DragFactor(p.angularDrag, dt);
  velocity = CapLength(velocity, p.maxLinearVelocity);
  angularVelocity = CapLength(angularVelocity, p.maxAngularVelocity);
  ApplyFreezes(velocity, angularVelocity, p.constraints);
}

ExplosionPush ExplosionAt(float strength, Vector3 origin, float radius, Vector3 nearest,
                          Vector3 fallbackTarget) {
  ExplosionPush push;
  const Vector3 offset = nearest - origin;
  const float distance = offset.magnitude();
  if (radius > 0.0f && distance > radius) return push;
  Vector3 direction = offset.normalized();
  // normalized() gives zero for an offset of 1e-5 or less, hence the two fallbacks.
  if (direction == Vector3::zero()) direction = (fallbackTarget - origin).normalized();
  if (direction == Vector3::zero()) direction = Vector3::up();
  // Distance 1 in radius 4 leaves 0.75 of the strength.
  const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  push.applies = true;
  push.force = direction * (strength * falloff);
  push.point = nearest;
  return push;
}

}  // namespace fw
