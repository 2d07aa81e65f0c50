/*
 * Replaces a wheel's physics with a sphere cast and a damped spring. The takeover runs once,
 * measures the rest distance and wheel radius, and strips the wheel; each physics step then casts
 * from the anchor, reports the contact, pushes the car body and places the wheel. The step relies
 * on the measured values, so it asks for the takeover first.
 */
#include "vehicle/AshSuspension.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "vehicle/CarController.h"
#include "vehicle/isGroundedWheels.h"
#include "world/GameLayers.h"

namespace fw::game {

void AshSuspension::OnStart() {
  TakeOverWheel();
}

void AshSuspension::TakeOverWheel() {
  // Called from both start and every step, so a wheel assigned late is still taken over; the flag
  // keeps the measuring from running twice.
  if (tookOver_ || !wheel) return;
  tookOver_ = true;
  // The anchor stands above its wheel, at the body's own height 0.
  transform()->SetPosition(wheel->position());
  Vector3 local = transform()->localPosition();
  local.y = 0.0f;
  transform()->SetLocalPosition(local);
  // Overwrites any reflected values: one sets the cast length and spring, the other the airborne
  // wheel's place.
  suspensionRestDist = wheelRestDistance =
      (transform()->position() - wheel->position()).magnitude();
  // The wheel keeps its looks and its flags; its physics is this component's now.
  if (auto* joint = wheel->GetComponent<ConfigurableJoint>()) DestroyImmediate(joint);
  if (auto* sphere = wheel->GetComponent<SphereCollider>()) {
    // Read before the sphere is destroyed; without a sphere the field's own value stays.
    wheelRadius = sphere->radius();
    DestroyImmediate(sphere);
  }
  if (auto* body = wheel->GetComponent<Rigidbody>()) DestroyImmediate(body);
}

void AshSuspension::ReportContact() const {
  // The wheel's own contacts are gone with its sphere: the ray's hit stands for them.
  const auto* flags = wheel ? wheel->GetComponent<isGroundedWheels>() : nullptr;
  auto* car = carRigidBody ? carRigidBody->GetComponent<CarController>() : nullptr;
  if (!flags || !car) return;
  // Misses are written too, so a wheel leaving the ground clears its flag.
  if (flags->isFL) car->isFLgrounded = rayDidHit;
  if (flags->isFR) car->isFRgrounded = rayDidHit;
  if (flags->isRL) car->isRLgrounded = rayDidHit;
  if (flags->isRR) car->isRRgrounded = rayDidHit;
}

void AshSuspension::PhysicsUpdate() {
  TakeOverWheel();
  const Vector3 origin = transform()->position();
  const Vector3 up = transform()->up();
  RaycastHit ray;
  // The ground the car's rays see: never the car's own body.
  rayDidHit = Physics::SphereCast(origin, wheelRadius, -up, ray, suspensionRestDist,
                                  GameLayers::kCarGroundRayMask);
  if (rayDidHit) hit = KeptRaycastHit(ray);
  ReportContact();
  if (!wheel) return;
  if (rayDidHit) {
    if (carRigidBody) {
      const Vector3 v = carRigidBody->GetPointVelocity(origin);
      // With rest 0.5, distance 0.4 and the default spring, 0.1 × 40000 gives 4000; rising at 1
      // takes off 2000, sinking at 1 adds 2000.
      const float f =
          (suspensionRestDist - ray.distance) * springStrength - Vector3::Dot(up, v) * springDamper;
      carRigidBody->AddForceAtPosition(up * f, origin);
    }
    // The cast distance is the sphere centre's travel, so the wheel's centre goes there without
    // adding the radius.
    wheel->SetPosition(origin - up * ray.distance);
  } else {
    const Vector3 rest = origin - up * wheelRestDistance;
    // Closes a tenth of the gap per step: 0.2 becomes 0.18, then 0.162.
    wheel->SetPosition(Vector3::Lerp(wheel->position(), rest, kEaseBack));
  }
}

void AshSuspension::Reflect(TypeBuilder<AshSuspension>& t) {
  t.Field("suspensionRestDist", &AshSuspension::suspensionRestDist);
  t.Field("wheelRadius", &AshSuspension::wheelRadius);
  t.Field("springStrength", &AshSuspension::springStrength);
  t.Field("springDamper", &AshSuspension::springDamper);
  t.Field("carRigidBody", &AshSuspension::carRigidBody);
  t.Field("wheel", &AshSuspension::wheel);
  t.Field("wheelRestDistance", &AshSuspension::wheelRestDistance);
}

}  // namespace fw::game
