#pragma once
// The part of a body's step that the physics engine does not do the way the game needs:
// gathering forces in their four modes, gravity, drag as v *= max(0, 1 - drag dt) (drag values
// up to 14 occur, at steps down to 0.001 s), the speed caps and the per-axis freezes. Plain
// arithmetic, so it is tested on its own.

#include <cstdint>

#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"

namespace fw {

/// A 3x3 matrix by rows (the world inverse inertia of a body).
struct Matrix3Rows {
  Vector3 row[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  Vector3 operator*(Vector3 v) const {
    return {Vector3::Dot(row[0], v), Vector3::Dot(row[1], v), Vector3::Dot(row[2], v)};
  }
};

/// Forces and torques gathered since the last step, one sum per mode.
struct ForceAccumulator {
  Vector3 force, acceleration, impulse, velocityChange;
  Vector3 torque, angularAcceleration, angularImpulse, angularVelocityChange;
  bool any = false;

  void AddForce(Vector3 v, ForceMode mode);
  void AddTorque(Vector3 v, ForceMode mode);
  void Clear() { *this = ForceAccumulator{}; }
};

struct MotionParams {
  float inverseMass = 1.0f;
  Vector3 gravity;  ///< zero for bodies that do not use gravity
  float drag = 0.0f;
  float angularDrag = 0.0f;
  float maxLinearVelocity = kPhysicsInfinity;
  float maxAngularVelocity = kPhysicsInfinity;
  uint32_t constraints = RigidbodyConstraints::None;
};

/// Advances a body's velocities by everything but the solver, in this order: gravity and the
/// gathered forces, then drag, then the caps, then the freezes.
void IntegrateVelocities(Vector3& velocity, Vector3& angularVelocity,
                         const ForceAccumulator& forces, const MotionParams& params,
                         const Matrix3Rows& inverseInertiaWorld, float dt);

/// Zeroes the frozen world components of a velocity pair.
void ApplyFreezes(Vector3& velocity, Vector3& angularVelocity, uint32_t constraints);

/// What an explosion does to one body: `force` applied at `point`, or nothing.
struct ExplosionPush {
  bool applies = false;
  Vector3 force;
  Vector3 point;
};

/// The push from `origin` (the explosion centre already moved down by its upward modifier)
/// on a body whose collider point nearest to it is `nearest` (`fallbackTarget`, the body's
/// centre of mass, gives the direction when the origin lies inside the body). Full strength
/// at the origin, falling linearly to 0 at `radius`; radius 0 is full strength everywhere.
ExplosionPush ExplosionAt(float strength, Vector3 origin, float radius, Vector3 nearest,
                          Vector3 fallbackTarget);

}  // namespace fw
