#include "vehicle/WheelVisual.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "vehicle/CarController.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

// Below these speeds (m/s) a throttle can spin the rear tyres; at kRollAlways and over they
// always roll with their body.
constexpr float kStandstill = 1.0f;
constexpr float kRollAlways = 15.0f;
// Braking at this speed and over holds the rear tyres still; slower, a brake turns into a
// burnout (the throttle against the way the car rolls spins the tyres up).
constexpr float kBrakeHolds = 10.0f;
// The free spin: degrees per second per unit of gain, curve and power.
constexpr float kSpinRate = 50.0f;

float Wrap(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  return degrees < 0.0f ? degrees + 360.0f : degrees;
}

// The wheel body a tyre rides on: the nearest parent that has one. Null for a tyre that is
// placed by hand (the ray-cast suspension's wheels).
const Transform* WheelBodyOf(const Transform& tyre) {
  for (const Transform* t = tyre.parent(); t; t = t->parent()) {
    if (t->GetComponent<Rigidbody>()) return t->parent() ? t : nullptr;
  }
  return nullptr;
}

// The turn of a tyre at rest: the steering only, without the body's roll.
Quaternion RestFrame(const Transform& tyre) {
  const Transform* parent = tyre.parent();
  const Quaternion parentRotation = parent ? parent->rotation() : Quaternion::identity();
  const Transform* wheel = WheelBodyOf(tyre);
  return wheel ? parentRotation * Quaternion::Inverse(wheel->localRotation()) : parentRotation;
}

}  // namespace

void ShowTyreAngle(Transform& tyre, float degrees) {
  const Transform* wheel = WheelBodyOf(tyre);
  const Quaternion counter =
      wheel ? Quaternion::Inverse(wheel->localRotation()) : Quaternion::identity();
  tyre.SetLocalRotation(counter * Quaternion::AngleAxis(degrees, Vector3::right()));
}

WheelVisual::Decision WheelVisual::Decide(float p, float m, bool brake, bool backWheelsGrounded) {
  if ((p > 1.0f && m < kStandstill) || (p > 0.7f && m > kStandstill && m < kRollAlways)) {
    return {false, backWheelsGrounded, false};
  }
  if (m >= kBrakeHolds) return {brake, false, brake};
  if (brake) return {false, backWheelsGrounded, false};
  return {false, false, false};
}

void WheelVisual::OnStart() {
  // The controller measures its wheels in its first physics step; before that the front
  // wheel's sphere is what it will find.
  const auto* car = GetComponent<CarController>();
  const auto* sphere =
      frontWheelCollider ? frontWheelCollider->GetComponent<SphereCollider>() : nullptr;
  if (car && car->wheelRadius > 0.0f) {
    wheelRadius = car->wheelRadius;
  } else if (sphere) {
    wheelRadius = sphere->radius();
  }
  if (frontWheelCollider) frontRigidbody = frontWheelCollider->GetComponent<Rigidbody>();
  if (rearWheelCollider) backRigidbody = rearWheelCollider->GetComponent<Rigidbody>();
  // Zero tangents: the spin eases in from a gentle start.
  startCurve = Curve{{0, 1}, {3, 5}};
}

void WheelVisual::Roll(const std::vector<Ref<Transform>>& set, const Rigidbody* body, float& angle,
                       float dt) {
  // A wheel placed by hand has no body: the car body's velocity is the wheel's.
  if (!body) body = GetComponent<Rigidbody>();
  if (!body) return;
  const float divisor = wheelSpin_normalOffset.empty() || wheelSpin_normalOffset[0] == 0.0f
                            ? 1.0f
                            : wheelSpin_normalOffset[0];
  const float circumference = std::max(wheelRadius, 0.01f) * 2.0f * Mathf::PI;
  bool advanced = false;
  for (const Ref<Transform>& tyre : set) {
    if (!tyre) continue;
    if (!advanced) {
      // The set turns as one: its angle moves once a frame, whatever the number of tyres.
      inverse = Quaternion::Inverse(RestFrame(*tyre)) * body->velocity();
      angle = Wrap(angle + dt * (inverse.z + inverse.x) / divisor / circumference * 360.0f);
      advanced = true;
    }
  }
}

void WheelVisual::Update() {
  LevelState* level = LevelState::I.get();
  const float dt = Time::deltaTime();
  direction = inverse.z + inverse.x >= 0.0f ? 1.0f : -1.0f;
  if (level) level->wheelsDirection = direction;

  const float p = level ? level->enginePower : 0.0f;
  const float m = level ? level->magnitude : 0.0f;
  backWheelValue = p < 1.0f ? 4.0f : 2.0f;
  if (level) {
    const Decision d = Decide(p, m, level->brake, level->backWheelsGrounded);
    level->brake = d.brake;
    level->burnOut = d.burnOut;
    if (d.rearHeld) {
      // Braking at speed: the rear tyres are locked, the front ones roll on.
      Roll(frontWheelMesh, frontRigidbody.get(), frontAngle, dt);
      return;
    }
  }

  const auto* car = GetComponent<CarController>();
  const float throttle = car ? car->speedInput : 0.0f;
  if (m >= kRollAlways || throttle == 0.0f) {
    Roll(backWheelMesh, backRigidbody.get(), BackAngle, dt);
  } else {
    const float spin = backWheelValue * startCurve.Evaluate(p) * p * dt * kSpinRate;
    BackAngle = Wrap(BackAngle + (throttle > 0.0f ? spin : -spin));
  }
  Roll(frontWheelMesh, frontRigidbody.get(), frontAngle, dt);
}

void WheelVisual::LateUpdate() {
  // Shown against the wheel bodies' poses as they are drawn (between two physics steps), so
  // the tyres do not shake with the step the drawing is between.
  for (const Ref<Transform>& tyre : frontWheelMesh) {
    if (tyre) ShowTyreAngle(*tyre, frontAngle);
  }
  for (const Ref<Transform>& tyre : backWheelMesh) {
    if (tyre) ShowTyreAngle(*tyre, BackAngle);
  }
}

void WheelVisual::Reflect(TypeBuilder<WheelVisual>& t) {
  t.Field("frontWheelMesh", &WheelVisual::frontWheelMesh);
  t.Field("backWheelMesh", &WheelVisual::backWheelMesh);
  t.Field("frontWheelCollider", &WheelVisual::frontWheelCollider);
  t.Field("rearWheelCollider", &WheelVisual::rearWheelCollider);
  t.Field("wheelSpin_normalOffset", &WheelVisual::wheelSpin_normalOffset);
}

}  // namespace fw::game
