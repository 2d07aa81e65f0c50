// Reports of a physics step to behaviours: trigger and contact enter, stay and exit, to the
// enabled behaviours on both colliders' objects and on the objects of the bodies they belong
// to; then joints that broke.

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace fw {

namespace {

uint32_t CallbackBit(bool trigger, PairEventType type) {
  switch (type) {
    case PairEventType::Enter:
      return trigger ? kCallbackTriggerEnter : kCallbackCollisionEnter;
    case PairEventType::Stay:
      return trigger ? kCallbackTriggerStay : kCallbackCollisionStay;
    case PairEventType::Exit:
      return trigger ? kCallbackTriggerExit : kCallbackCollisionExit;
  }
  return 0;
}

void Send(Behaviour& b, bool trigger, PairEventType type, Collider& other, const Collision& c) {
  if (trigger) {
    switch (type) {
      case PairEventType::Enter:
        b.OnTriggerEnter(other);
        break;
      case PairEventType::Stay:
        b.OnTriggerStay(other);
        break;
      case PairEventType::Exit:
        b.OnTriggerExit(other);
        break;
    }
  } else {
    switch (type) {
      case PairEventType::Enter:
        b.OnCollisionEnter(c);
        break;
      case PairEventType::Stay:
        b.OnCollisionStay(c);
        break;
      case PairEventType::Exit:
        b.OnCollisionExit(c);
        break;
    }
  }
}

// A behaviour made or switched on by an earlier report of the same step has not had its
// OnStart yet: it hears from the next step on, never before it started.
bool Listening(const Behaviour& b) {
  return b.isActiveAndEnabled() && b.started();
}

}  // namespace

GameObject* Collision::gameObject() const {
  return collider_ ? collider_->gameObject() : nullptr;
}

Transform* Collision::transform() const {
  if (rigidbody_) return rigidbody_->transform();
  return collider_ ? collider_->transform() : nullptr;
}

ContactPoint Collision::GetContact(int index) const {
  if (index < 0 || index >= contactCount()) return {};
  return contacts_[static_cast<size_t>(index)];
}

const PhysicsSystem::Receivers& PhysicsSystem::ReceiversOf(const GameObject& object) {
  const auto components = object.components();
  const ObjectId last = components.empty() ? ObjectId{} : components.back()->id();
  Receivers& r = receivers_[&object];
  if (r.count == components.size() && r.last == last) return r;
  // New, or its components changed since: look again (components are only ever appended, so
  // the length and the last one tell).
  if (receivers_.size() > 4096) {
    receivers_.clear();
    return ReceiversOf(object);
  }
  r.count = components.size();
  r.last = last;
  r.behaviours.clear();
  for (Component* c : components) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (b && b->callbacks()) r.behaviours.push_back({b->id(), b->callbacks()});
  }
  return r;
}

template <class Call>
void PhysicsSystem::Deliver(Collider& self, uint32_t bit, Call&& call) {
  // The receivers on the collider's object, then on its body's (a collider on a child reports
  // to the body's object too). Collected first: a report may add or remove components.
  ObjectId ids[16];
  std::vector<ObjectId> more;
  size_t n = 0;
  auto collect = [&](const GameObject* object) {
    if (!object || !object->activeInHierarchy()) return;
    for (const auto& [id, bits] : ReceiversOf(*object).behaviours) {
      if (!(bits & bit)) continue;
      if (n < std::size(ids)) {
        ids[n++] = id;
      } else {
        more.push_back(id);
      }
    }
  };
  GameObject* own = self.gameObject();
  collect(own);
  Rigidbody* body = self.attached_.get();
  if (body && body->gameObject() != own) collect(body->gameObject());
  auto send = [&](ObjectId id) {
    auto* b = static_cast<Behaviour*>(Object::Find(id));
    if (b && Listening(*b)) call(*b);
  };
  for (size_t i = 0; i < n; ++i)
    send(ids[i]);
  for (ObjectId id : more)
    send(id);
}

void PhysicsSystem::Dispatch() {
  // Nothing gets a report before its before-first-frame routine.
  World::RunPendingStarts();
  // Copies: reports may change the world (and a load may replace it).
  const std::vector<PairEvent> events = world_->events();
  const std::vector<ContactPointData> points = world_->contactPoints();
  Collision collision;
  for (const PairEvent& e : events) {
    const uint32_t bit = CallbackBit(e.trigger, e.type);
    for (int side = 0; side < 2; ++side) {
      Collider* self = ColliderOf(side == 0 ? e.userA : e.userB);
      Collider* other = ColliderOf(side == 0 ? e.userB : e.userA);
      // Either one switched off by an earlier report: the pair ended with it, silently.
      if (!self || !other || !InWorld(*self) || !InWorld(*other)) break;
      if (!(self->handle_ == (side == 0 ? e.a : e.b))) break;
      const float sign = side == 0 ? 1.0f : -1.0f;
      if (!e.trigger) {
        collision.collider_ = other;
        collision.rigidbody_ = other->attachedRigidbody();
        collision.relativeVelocity_ = e.relativeVelocity * sign;
        collision.impulse_ = e.impulse * sign;
        collision.contacts_.clear();
        for (uint32_t i = 0; i < e.pointCount; ++i) {
          const ContactPointData& p = points[e.firstPoint + i];
          collision.contacts_.push_back({p.point, p.normal * sign, p.separation, self, other});
        }
      }
      Deliver(*self, bit, [&](Behaviour& b) { Send(b, e.trigger, e.type, *other, collision); });
    }
  }
  DeliverBrokenJoints();
}

void PhysicsSystem::DeliverBrokenJoints() {
  const std::vector<PhysicsWorld::BrokenJoint> broken = std::move(broken_);
  broken_.clear();
  for (const PhysicsWorld::BrokenJoint& b : broken) {
    Joint* joint = nullptr;
    for (Joint* j : joints_) {
      if (j->handle_ == b.joint) joint = j;
    }
    if (!joint || joint->broken_) continue;
    joint->broken_ = true;
    std::vector<ObjectId> ids;
    for (Component* c : joint->gameObject()->components())
      ids.push_back(c->id());
    for (ObjectId id : ids) {
      auto* behaviour = dynamic_cast<Behaviour*>(Object::Find(id));
      auto* receiver = dynamic_cast<JointBreakReceiver*>(behaviour);
      if (receiver && Listening(*behaviour)) receiver->OnJointBreak(b.force);
    }
    Destroy(joint);
  }
}

}  // namespace fw
