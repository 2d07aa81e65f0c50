// Joints of the physics world: one Bullet six-axis spring constraint per joint, with Bullet's
// first body the connected one (or the fixed world) and its second the joint's own body, so
// that the joint's offsets and angles read as the own body's relative to the connected one.

#include <btBulletDynamicsCommon.h>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <algorithm>

#include "platform/physics/WorldState.h"

namespace fw {

namespace {

using State = PhysicsWorld::State;

void Link(State& s, BodyHandle body, uint32_t joint) {
  if (BodyRecord* b = s.Body(body)) b->joints.push_back(joint);
}

void Unlink(State& s, BodyHandle body, uint32_t joint) {
  if (BodyRecord* b = s.Body(body)) std::erase(b->joints, joint);
}

// Bullet measures the turns of this constraint the other way round from the right-hand rule
// the rest of the engine uses (a positive angle about +X turns +Z towards -Y): angular
// limits, targets, speeds and readings change sign on the way in and out.

void SetMotion(btGeneric6DofSpring2Constraint& c, int axis, JointMotion motion, float low,
               float high) {
  switch (motion) {
    case JointMotion::Locked:
      c.setLimit(axis, 0, 0);
      break;
    case JointMotion::Limited:
      if (axis < 3) {
        c.setLimit(axis, low, high);
      } else {
        c.setLimitReversed(axis, low, high);
      }
      break;
    case JointMotion::Free:
      c.setLimit(axis, 1, -1);
      break;  // lower above upper: free
  }
}

void SetDrive(btGeneric6DofSpring2Constraint& c, int axis, const SpringDrive& drive, float target) {
  const bool on = drive.spring > 0.0f || drive.damper > 0.0f;
  c.enableSpring(axis, on);
  if (!on) return;
  // Passing false keeps Bullet from quietly softening stiff springs at small steps, which
  // would change the suspension in slow motion.
  c.setStiffness(axis, drive.spring, false);
  c.setDamping(axis, drive.damper, false);
  c.setEquilibriumPoint(axis, target);
}

}  // namespace

void PhysicsWorld::State::UnbindJoint(JointRecord& j) {
  if (!j.constraint) return;
  world->removeConstraint(j.constraint.get());
  j.constraint.reset();
  j.feedback.reset();
}

void PhysicsWorld::State::ApplyJointSettings(JointRecord& j) {
  btGeneric6DofSpring2Constraint& c = *j.constraint;
  const JointDesc& d = j.desc;
  for (int i = 0; i < 3; ++i) {
    SetMotion(c, i, d.linearMotion[i], -d.linearLimit, d.linearLimit);
    SetDrive(c, i, d.linearDrive[i], d.targetPosition[i]);
    SetMotion(c, 3 + i, d.angularMotion[i], d.angularLow[i], d.angularHigh[i]);
  }
  SetDrive(c, 3, d.angularDrive, -d.angularTarget);
  c.enableMotor(3, d.useMotor);
  c.setTargetVelocity(3, -d.motorTargetVelocity);
  c.setMaxMotorForce(3, d.motorForce);
}

void PhysicsWorld::State::BindJoint(uint32_t index) {
  JointRecord& j = *joints.At(index);
  UnbindJoint(j);
  if (j.broken) return;
  BodyRecord* own = Body(j.desc.body);
  BodyRecord* other = j.desc.connectedBody ? Body(j.desc.connectedBody) : nullptr;
  // Waiting for a body (one that is switched off comes back with a new handle).
  if (!own || (j.desc.connectedBody && !other) || own == other) return;
  const Pose frameB = own->frame.Inverse() * j.desc.frame;
  const Pose frameA =
      other ? other->frame.Inverse() * j.desc.connectedFrame : j.desc.connectedFrame;
  btRigidBody& a = other ? *other->rb : btTypedConstraint::getFixedBody();
  j.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(a, *own->rb, ToBt(frameA),
                                                                  ToBt(frameB), RO_XYZ);
  j.feedback = std::make_unique<btJointFeedback>();
  j.constraint->setJointFeedback(j.feedback.get());
  j.constraint->enableFeedback(true);
  ApplyJointSettings(j);
  world->addConstraint(j.constraint.get(), !j.desc.enableCollision);
}

Vector3 PhysicsWorld::State::AnchorTorque(const JointRecord& j) const {
  const BodyRecord* own = Body(j.desc.body);
  if (!own || !j.feedback) return {};
  // Bullet gives the torque about the body's centre of mass; the joint's is about its anchor.
  const Vector3 force = FromBt(j.feedback->m_appliedForceBodyB);
  const Vector3 anchor = BodyPose(*own).TransformPoint(j.desc.frame.position);
  const Vector3 arm = anchor - FromBt(own->rb->getCenterOfMassPosition());
  return FromBt(j.feedback->m_appliedTorqueBodyB) - Vector3::Cross(arm, force);
}

void PhysicsWorld::State::CheckJointBreaks() {
  // Bullet's own breaking compares each row's impulse with one threshold, which cannot tell a
  // force from a torque; the joint's total force and torque are measured instead.
  joints.ForEach([&](uint32_t index, JointRecord& j) {
    if (!j.constraint) return;
    const JointDesc& d = j.desc;
    if (!(d.breakForce < kPhysicsInfinity) && !(d.breakTorque < kPhysicsInfinity)) return;
    const float f = FromBt(j.feedback->m_appliedForceBodyB).magnitude();
    const float t = AnchorTorque(j).magnitude();
    if (f <= d.breakForce && t <= d.breakTorque) return;
    broken.push_back({{index, joints.GenerationOf(index)}, f > d.breakForce ? f : t});
    UnbindJoint(j);
    j.broken = true;
  });
}

JointHandle PhysicsWorld::CreateJoint(const JointDesc& desc) {
  State& s = *s_;
  s.Flush();
  auto [index, generation] = s.joints.Add(JointRecord{});
  s.joints.At(index)->desc = desc;
  Link(s, desc.body, index);
  Link(s, desc.connectedBody, index);
  s.BindJoint(index);
  return {index, generation};
}

void PhysicsWorld::UpdateJoint(JointHandle h, const JointDesc& desc) {
  State& s = *s_;
  JointRecord* j = s.Joint(h);
  if (!j) return;
  const bool rebind =
      !(desc.body == j->desc.body) || !(desc.connectedBody == j->desc.connectedBody) ||
      !(desc.frame == j->desc.frame) || !(desc.connectedFrame == j->desc.connectedFrame) ||
      desc.enableCollision != j->desc.enableCollision || !j->constraint;
  if (!(desc.body == j->desc.body) || !(desc.connectedBody == j->desc.connectedBody)) {
    Unlink(s, j->desc.body, h.index);
    Unlink(s, j->desc.connectedBody, h.index);
    Link(s, desc.body, h.index);
    Link(s, desc.connectedBody, h.index);
  }
  j->desc = desc;
  if (rebind) {
    s.Flush();
    s.BindJoint(h.index);
  } else {
    s.ApplyJointSettings(*j);
  }
}

void PhysicsWorld::DestroyJoint(JointHandle h) {
  State& s = *s_;
  JointRecord* j = s.Joint(h);
  if (!j) return;
  s.UnbindJoint(*j);
  Unlink(s, j->desc.body, h.index);
  Unlink(s, j->desc.connectedBody, h.index);
  s.joints.Remove(h.index);
}

bool PhysicsWorld::IsValid(JointHandle h) const {
  return s_->Joint(h) != nullptr;
}

bool PhysicsWorld::JointBroken(JointHandle h) const {
  const JointRecord* j = s_->Joint(h);
  return j && j->broken;
}

const std::vector<PhysicsWorld::BrokenJoint>& PhysicsWorld::brokenJoints() const {
  return s_->broken;
}

float PhysicsWorld::JointAngle(JointHandle h) const {
  const JointRecord* j = s_->Joint(h);
  if (!j || !j->constraint) return 0.0f;
  j->constraint->calculateTransforms();
  return -j->constraint->getAngle(0);
}

float PhysicsWorld::JointAngularVelocity(JointHandle h) const {
  const JointRecord* j = s_->Joint(h);
  if (!j || !j->constraint) return 0.0f;
  btGeneric6DofSpring2Constraint& c = *j->constraint;
  c.calculateTransforms();
  const btVector3 relative =
      c.getRigidBodyB().getAngularVelocity() - c.getRigidBodyA().getAngularVelocity();
  return relative.dot(c.getAxis(0));
}

Vector3 PhysicsWorld::JointOffset(JointHandle h) const {
  const JointRecord* j = s_->Joint(h);
  if (!j || !j->constraint) return {};
  j->constraint->calculateTransforms();
  return {j->constraint->getRelativePivotPosition(0), j->constraint->getRelativePivotPosition(1),
          j->constraint->getRelativePivotPosition(2)};
}

Vector3 PhysicsWorld::JointForce(JointHandle h) const {
  const JointRecord* j = s_->Joint(h);
  return j && j->feedback ? FromBt(j->feedback->m_appliedForceBodyB) : Vector3{};
}

Vector3 PhysicsWorld::JointTorque(JointHandle h) const {
  const JointRecord* j = s_->Joint(h);
  return j ? s_->AnchorTorque(*j) : Vector3{};
}

}  // namespace fw
