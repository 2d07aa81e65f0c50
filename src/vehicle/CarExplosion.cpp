/*
 * Enabling the object only sets a flag; the next physics step clears it and runs Explode once.
 * Explode is also a registered operation and then acts at once, without the flag.
 */
#include "vehicle/CarExplosion.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace fw::game {

void CarExplosion::OnEnable() {
  // The wreck's pieces join the physics world after this object is switched on: wait for
  // the step, by when they are all there.
  pending_ = true;
}

void CarExplosion::PhysicsUpdate() {
  if (!pending_) return;
  pending_ = false;
  Explode();
}

void CarExplosion::Explode() {
  if (lvl1_police) {
    if (auto* own = GetComponent<Rigidbody>()) {
      own->SetVelocity(Vector3::zero());
      own->SetConstraints(RigidbodyConstraints::None);
      own->SetMass(kPoliceMass);
      own->AddForce(transform()->forward() * kPoliceKick);
    }
  }
  const Vector3 at = transform()->position();
  for (size_t i = 0; i < overlapColliders.size(); ++i) {
    const int r = Random::Range(kPowerFrom, kPowerTo);
    const int piece = i == 0 ? 5 * r : r;
    // For a draw of 20000 the first piece gets 100000 and the others 20000; with lvl1_police that
    // becomes 500000 and 100000.
    power = lvl1_police ? 5 * piece : piece;
    Collider* collider = overlapColliders[i].get();
    Rigidbody* body = collider ? collider->attachedRigidbody() : nullptr;
    // An empty slot still uses up its index: if the first has no body, no piece gets the fivefold
    // push.
    if (!body) continue;
    // A kinematic body ignores forces, so it must be released before the push.
    if (body->isKinematic()) body->SetIsKinematic(false);
    body->AddExplosionForce(static_cast<float>(power), at, radius, kUpwardsModifier);
  }
  if (lvl1_police) {
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
  }
}

void CarExplosion::Reflect(TypeBuilder<CarExplosion>& t) {
  t.Field("overlapColliders", &CarExplosion::overlapColliders);
  t.Field("radius", &CarExplosion::radius);
  t.Field("lvl1_police", &CarExplosion::lvl1_police);
  t.Field("power", &CarExplosion::power);
  t.Operation("Explode", &CarExplosion::Explode);
}

}  // namespace fw::game
