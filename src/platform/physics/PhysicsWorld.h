#pragma once
// The physics world: rigid bodies, colliders and joints addressed by handles, stepped at a
// fixed step, with trigger and contact events gathered after each step. It knows nothing of
// scene objects; the physics components (Rigidbody, the colliders, the joints) drive it.
//
// The rules it keeps (the car's tuning depends on them):
// - One step of a dynamic body: v += (gravity + sum F/m) dt + sum(J/m + dv); then drag,
//   v *= max(0, 1 - drag dt) and w *= max(0, 1 - angularDrag dt); then the speed caps
//   (angular default 7 rad/s); then the contact and joint solver. Torques alike, through the
//   world inverse inertia for Force and Impulse.
// - Forces gather until the next step and are cleared by it.
// - A kinematic body moved with MoveBody gets the velocity (target - current) / dt for that
//   step and so pushes what it touches; SetBodyPose moves any body without pushing.
// - Two touching surfaces use the average of their friction, of their bounciness and of their
//   rolling friction.
// - A pair of colliders touches only with a contact point at distance <= 0. Pairs need a body
//   on one side; contact pairs need a dynamic one. Removing a collider (or its body) ends its
//   pairs without an exit event.
// - Runs repeat exactly: one Bullet step per physics step, no substeps, nothing ordered by
//   address.
//
// Bodies never fall asleep: a car parked for a minute must answer the throttle at once, and
// the worlds are small enough that simulating every body costs little.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsTypes.h"

namespace fw {

/// The tunable values of a body.
struct BodyParams {
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  float maxLinearVelocity = kPhysicsInfinity;
  float maxAngularVelocity = 7.0f;  ///< rad/s
  uint32_t constraints = RigidbodyConstraints::None;
  /// Off: centerOfMass (in the body's own space) replaces the one found from the colliders.
  bool automaticCenterOfMass = true;
  Vector3 centerOfMass;

  bool operator==(const BodyParams&) const = default;
};

struct ColliderDesc {
  ShapeDesc shape;
  /// Relative to the body's origin (unscaled) when attached to a body, else in the world.
  Pose pose;
  PhysicMaterial material;
  bool isTrigger = false;
  int layer = 0;
  /// The owner's own value, handed back with events and query hits.
  uint64_t user = 0;
};

enum class JointMotion { Locked, Limited, Free };

/// A spring along or about one joint axis: force = spring * (target - x) - damper * v.
struct SpringDrive {
  float spring = 0.0f;
  float damper = 0.0f;
  bool operator==(const SpringDrive&) const = default;
};

struct JointDesc {
  BodyHandle body;           ///< the joint's own body
  BodyHandle connectedBody;  ///< null: joined to a fixed frame in the world
  /// The joint frame in the own body's space: origin at the anchor, X the primary axis, Y the
  /// secondary axis.
  Pose frame;
  /// The same frame at rest, in the connected body's space (or in the world).
  Pose connectedFrame;
  /// Along the joint's X, Y, Z: the own anchor's travel from the connected one.
  JointMotion linearMotion[3] = {JointMotion::Locked, JointMotion::Locked, JointMotion::Locked};
  float linearLimit = 0.0f;  ///< Limited axes travel within [-limit, limit]
  SpringDrive linearDrive[3];
  Vector3 targetPosition;  ///< where the linear drives pull the own anchor, in the joint frame
  /// About the joint's X, Y, Z (radians).
  JointMotion angularMotion[3] = {JointMotion::Locked, JointMotion::Locked, JointMotion::Locked};
  float angularLow[3] = {0, 0, 0};
  float angularHigh[3] = {0, 0, 0};
  /// A spring about X towards angularTarget, and a motor about X.
  SpringDrive angularDrive;
  float angularTarget = 0.0f;
  bool useMotor = false;
  float motorTargetVelocity = 0.0f;  ///< rad/s
  float motorForce = 0.0f;           ///< the largest torque the motor gives
  float breakForce = kPhysicsInfinity;
  float breakTorque = kPhysicsInfinity;
  bool enableCollision = false;  ///< whether the two bodies collide with each other
};

enum class PairEventType : uint8_t { Enter, Stay, Exit };

/// One contact point of a pair, seen from collider a of its event.
struct ContactPointData {
  Vector3 point;
  Vector3 normal;    ///< from b towards a
  float separation;  ///< negative when the surfaces overlap
  float impulse;     ///< the solver's impulse along the normal in the last step
};

struct PairEvent {
  PairEventType type = PairEventType::Enter;
  bool trigger = false;
  ColliderHandle a, b;
  uint64_t userA = 0, userB = 0;
  /// This event's points in contactPoints() (contact enter and stay only).
  uint32_t firstPoint = 0;
  uint32_t pointCount = 0;
  Vector3 relativeVelocity;  ///< velocity of b's body relative to a's
  Vector3 impulse;           ///< the sum of the contact impulses on a
};

struct WorldHit {
  ColliderHandle collider;
  BodyHandle body;
  uint64_t user = 0;
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
};

/// A line segment of the debug drawing, in world space.
struct PhysicsDebugLine {
  Vector3 from;
  Vector3 to;
  uint32_t colour;  ///< 0xRRGGBB
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void SetGravity(Vector3 gravity);
  Vector3 gravity() const;
  /// Replaces the layer collision matrix; pairs the new matrix forbids end silently.
  void SetLayerMatrix(const LayerMatrix& matrix);
  const LayerMatrix& layerMatrix() const;

  // ---- bodies ----
  BodyHandle CreateBody(const Pose& pose, const BodyParams& params, uint64_t user = 0);
  /// Removes the body, its joints' Bullet constraints (the joints wait for a new body) and
  /// turns its colliders into static ones where they are. Their pairs end silently.
  void DestroyBody(BodyHandle body);
  bool IsValid(BodyHandle body) const;
  uint64_t BodyUser(BodyHandle body) const;
  const BodyParams& GetBodyParams(BodyHandle body) const;
  void SetBodyParams(BodyHandle body, const BodyParams& params);

  /// The body's origin (not its centre of mass).
  Pose BodyPose(BodyHandle body) const;
  /// The pose before the last step (for drawing between steps).
  Pose BodyPreviousPose(BodyHandle body) const;
  /// Moves the body at once, with no effect on what it touches; velocities are kept.
  void SetBodyPose(BodyHandle body, const Pose& pose);
  /// Kinematic bodies: reach this pose in the next step, pushing what is in the way.
  /// Dynamic bodies: the same as SetBodyPose.
  void MoveBody(BodyHandle body, const Pose& target);

  Vector3 Velocity(BodyHandle body) const;
  void SetVelocity(BodyHandle body, Vector3 velocity);
  Vector3 AngularVelocity(BodyHandle body) const;
  void SetAngularVelocity(BodyHandle body, Vector3 angularVelocity);
  Vector3 WorldCenterOfMass(BodyHandle body) const;
  /// The centre of mass in the body's own space.
  Vector3 LocalCenterOfMass(BodyHandle body) const;
  /// The principal moments of inertia.
  Vector3 InertiaTensor(BodyHandle body) const;
  /// Velocity of the body's material at a world point.
  Vector3 PointVelocity(BodyHandle body, Vector3 worldPoint) const;

  void AddForce(BodyHandle body, Vector3 force, ForceMode mode);
  void AddTorque(BodyHandle body, Vector3 torque, ForceMode mode);
  void AddForceAtPosition(BodyHandle body, Vector3 force, Vector3 position, ForceMode mode);
  /// Pushes from centre - up * upwardsModifier towards the nearest point of the body's
  /// colliders, with a strength falling linearly to 0 at the radius (radius 0: no falloff).
  void AddExplosionForce(BodyHandle body, float strength, Vector3 centre, float radius,
                         float upwardsModifier, ForceMode mode);
  /// The point of the body's colliders nearest to a world point (the point itself inside).
  Vector3 ClosestPointOnBody(BodyHandle body, Vector3 point) const;

  // ---- colliders ----
  /// A collider on a body (pose relative to the body) or, with a null body, a static one.
  ColliderHandle CreateCollider(const ColliderDesc& desc, BodyHandle body = {});
  /// Changes a collider in place; its pairs carry on when it still touches.
  void UpdateCollider(ColliderHandle collider, const ColliderDesc& desc, BodyHandle body);
  void DestroyCollider(ColliderHandle collider);
  bool IsValid(ColliderHandle collider) const;
  const ColliderDesc& GetColliderDesc(ColliderHandle collider) const;
  BodyHandle ColliderBody(ColliderHandle collider) const;
  Pose ColliderWorldPose(ColliderHandle collider) const;
  /// The world-space box around the collider.
  Bounds ColliderBounds(ColliderHandle collider) const;
  Vector3 ClosestPoint(ColliderHandle collider, Vector3 point) const;

  // ---- joints ----
  JointHandle CreateJoint(const JointDesc& desc);
  void UpdateJoint(JointHandle joint, const JointDesc& desc);
  void DestroyJoint(JointHandle joint);
  bool IsValid(JointHandle joint) const;
  /// True once the joint broke (it then holds nothing).
  bool JointBroken(JointHandle joint) const;
  /// Joints that broke in the last step, with the force or torque that broke them.
  struct BrokenJoint {
    JointHandle joint;
    float force;
  };
  const std::vector<BrokenJoint>& brokenJoints() const;
  /// Angle (radians) about the joint's X of the own body relative to the connected one, and
  /// its rate.
  float JointAngle(JointHandle joint) const;
  float JointAngularVelocity(JointHandle joint) const;
  /// The own anchor's offset from the connected anchor, in the joint frame.
  Vector3 JointOffset(JointHandle joint) const;
  /// The force and torque (about the anchor) the joint applied to its own body in the last
  /// step.
  Vector3 JointForce(JointHandle joint) const;
  Vector3 JointTorque(JointHandle joint) const;

  // ---- stepping ----
  /// One step of length dt (dt <= 0 does nothing). Events of the step are in events().
  void Step(float dt);
  const std::vector<PairEvent>& events() const;
  const std::vector<ContactPointData>& contactPoints() const;
  /// Steps run so far.
  int64_t stepCount() const;

  // ---- queries (triggers are never hit) ----
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
               WorldHit& hit) const;
  /// Every hit along the ray, nearest first.
  void RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                  std::vector<WorldHit>& hits) const;
  bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int layerMask,
                  WorldHit& hit) const;
  /// Colliders overlapping the sphere, in creation order.
  void OverlapSphere(Vector3 centre, float radius, int layerMask,
                     std::vector<ColliderHandle>& out) const;

  /// Every collider's outline, in world space.
  void DebugDraw(std::vector<PhysicsDebugLine>& lines) const;

  /// Counts for tests and the developer console.
  int bodyCount() const;
  int colliderCount() const;
  int jointCount() const;

  struct State;

 private:
  std::unique_ptr<State> s_;
};

}  // namespace fw
