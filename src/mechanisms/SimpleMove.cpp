/*
 * Drives an object forward in one of three ways and turns it into a wreck on a qualifying contact.
 * Update moves road cars and plain movers, PhysicsUpdate pushes physical ones, and
 * OnCollisionEnter picks RoadCrash or PoliceCrash. Both crashes clear ExplosionEvent and letsMove,
 * which disarms further contacts and stops the drive. Only RoadCrash sets exploded, which starts
 * the removal countdown in Update.
 */
#include "mechanisms/SimpleMove.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "world/Visibility.h"

namespace fw::game {
namespace {

// The police car's ray up from its body: something over it means it was landed on.
constexpr float kPoliceRay = 3.0f;
// Seconds a crashed road car and its wreck stay.
constexpr float kWreckSeconds = 7.0f;

}  // namespace

void SimpleMove::OnStart() {
  // A plain mover needs no body, so its rb field is left as it was.
  if (physicalMove || roadCar) rb = GetComponent<Rigidbody>();
}

void SimpleMove::Update() {
  const float dt = Time::deltaTime();
  if (roadCar) {
    if (letsMove && rb) {
      // The pose is written straight to the transform, so physics must neither push the body nor
      // interpolate it. RoadCrash clears letsMove, otherwise this would make the thrown car
      // kinematic again.
      rb->SetIsKinematic(true);
      rb->SetInterpolation(RigidbodyInterpolation::None);
      transform()->SetPosition(transform()->position() + transform()->forward() * speed * dt);
    }
  } else if (!physicalMove) {
    if (letsMove) {
      transform()->SetPosition(transform()->position() + transform()->forward() * speed * dt);
    }
  } else if (movePos && rb) {
    const Vector3 next = transform()->position() + transform()->forward() * speed * dt;
    transform()->SetPosition(next);
    rb->MovePosition(next);
  }
  if (exploded) {
    // Physics moves the body after the crash, so its motion is smoothed between steps again.
    if (rb) rb->SetInterpolation(RigidbodyInterpolation::Interpolate);
    timer -= dt;
    if (timer < 0.0f) {
      // RoadCrash has detached the wreck from this object, so it has to be destroyed separately.
      if (coll) Destroy(coll.get());
      Destroy(gameObject());
    }
  }
}

void SimpleMove::PhysicsUpdate() {
  if (!physicalMove || roadCar || !letsMove || !rb) return;
  // The step length makes speed an acceleration here: at 30 with a 0.02 s step, each step adds 0.6
  // m/s.
  rb->AddForce(transform()->forward() * Time::fixedDeltaTime() * speed, ForceMode::VelocityChange);
  if (maxVel) {
    const Vector3 v = rb->velocity();
    // The whole velocity is limited, falling included: 72 m/s becomes 60 in the same direction.
    if (v.magnitude() > kMaxSpeed) rb->SetVelocity(v.normalized() * kMaxSpeed);
  }
}

void SimpleMove::OnTriggerEnter(Collider& other) {
  // The horn is for intact road cars only; a crashed one stays silent.
  if (!roadCar || exploded || !other.CompareTag("Player")) return;
  if (auto* horn = GetComponent<AudioSource>()) horn->Play();
}

void SimpleMove::OnCollisionEnter(const Collision& collision) {
  if (!ExplosionEvent) return;
  if (policeExplo && policeMeshColl) {
    RaycastHit up;
    // The ray does not depend on what was touched: any contact while armed makes a police car look
    // for something above it.
    if (Physics::Raycast(policeMeshColl->transform()->position(), transform()->up(), up,
                         kPoliceRay)) {
      hit = KeptRaycastHit(up);
      PoliceCrash();
      Log::Debug("1");
    }
  }
  const Collider* other = collision.collider();
  if (!other) return;
  const bool trafficOrProps = other->CompareTag("traffic") || other->CompareTag("props");
  // This test comes first, so a road car that hits a trap takes the road crash, not the police
  // one.
  if (!trafficOrProps && roadCar) {
    RoadCrash();
    Log::Debug("2");
  } else if (other->CompareTag("Trap") || other->CompareTag("Event")) {
    PoliceCrash();
    Log::Debug("3");
  }
}

void SimpleMove::RoadCrash() {
  ExplosionEvent = false;
  letsMove = false;
  SetShown(mesh, false);
  if (coll) {
    coll->SetActive(true);
    coll->transform()->SetParent(nullptr, true);
  }
  if (rb) {
    // Must come before the push, since a kinematic body ignores forces. The impulse is divided by
    // the body's mass, so an explosionMass equal to that mass gives 50 m/s.
    rb->SetIsKinematic(false);
    rb->AddForce(transform()->forward() * 50.0f * static_cast<float>(explosionMass),
                 ForceMode::Impulse);
  }
  if (carExplosion) carExplosion->SetEnabled(true);
  exploded = true;
  timer = kWreckSeconds;
  for (const Ref<GameObject>& p : particles)
    SetShown(p, true);
}

void SimpleMove::PoliceCrash() {
  ExplosionEvent = false;
  letsMove = false;
  if (policeExplo) {
    // The simple box gives way to the mesh collider for the wrecked shape.
    if (policeBoxColl) policeBoxColl->SetEnabled(false);
    if (policeMeshColl) policeMeshColl->SetEnabled(true);
  }
  SetShown(mesh, false);
  if (coll) {
    coll->SetActive(true);
    coll->transform()->SetParent(nullptr, true);
  }
  for (const Ref<GameObject>& p : particles)
    SetShown(p, true);
  // Unlike in a road crash, the explosion is optional here.
  if (bigExplode && carExplosion) carExplosion->SetEnabled(true);
}

void SimpleMove::Reflect(TypeBuilder<SimpleMove>& t) {
  t.Field("speed", &SimpleMove::speed);
  t.Field("direction", &SimpleMove::direction);
  t.Field("physicalMove", &SimpleMove::physicalMove);
  t.Field("movePos", &SimpleMove::movePos);
  t.Field("rb", &SimpleMove::rb);
  t.Field("ExplosionEvent", &SimpleMove::ExplosionEvent);
  t.Field("mesh", &SimpleMove::mesh);
  t.Field("coll", &SimpleMove::coll);
  t.Field("particles", &SimpleMove::particles);
  t.Field("letsMove", &SimpleMove::letsMove);
  t.Field("towards", &SimpleMove::towards);
  t.Field("toward", &SimpleMove::toward);
  t.Field("maxVel", &SimpleMove::maxVel);
  t.Field("roadCar", &SimpleMove::roadCar);
  t.Field("exploEffect", &SimpleMove::exploEffect);
  t.Field("carExplosion", &SimpleMove::carExplosion);
  t.Field("explosionMass", &SimpleMove::explosionMass);
  t.Field("timer", &SimpleMove::timer);
  t.Field("exploded", &SimpleMove::exploded);
  t.Field("bigExplode", &SimpleMove::bigExplode);
  t.Field("policeExplo", &SimpleMove::policeExplo);
  t.Field("policeBoxColl", &SimpleMove::policeBoxColl);
  t.Field("policeMeshColl", &SimpleMove::policeMeshColl);
}

}  // namespace fw::game
