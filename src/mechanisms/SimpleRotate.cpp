/*
 * Rotates an object in one of three ways: freely through its transform in Update, endlessly
 * through its rigidbody, or as a rigidbody swing that ends at maxAngle. Both rigidbody ways run in
 * PhysicsUpdate and share physPower, the current angle, which OnStart sets to defaultRot. A
 * finished swing disables the component.
 */
#include "mechanisms/SimpleRotate.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace fw::game {

Vector3 SimpleRotate::axis() const {
  const auto index = static_cast<size_t>(direction);
  // A direction beyond the list gives a zero axis instead of reading outside it.
  return index < vectorAxes.size() ? vectorAxes[index] : Vector3::zero();
}

void SimpleRotate::OnStart() {
  tr = transform();
  rb = GetComponent<Rigidbody>();
  physPower = defaultRot;
}

void SimpleRotate::Update() {
  if (!isPhysics) transform()->Rotate(rotDirection * rotPower * Time::deltaTime(), Space::Self);
}

void SimpleRotate::PhysicsUpdate() {
  if (physycalAnim) {
    if (startSound && !startSound->isPlaying()) startSound->Play();
    // A left swing counts down to maxAngle and a right swing counts up to it. With neither flag
    // set, the swing ends on its first step.
    const bool turning =
        (physPower > maxAngle && toTheLeft) || (physPower < maxAngle && toTheRight);
    if (!turning) {
      if (startSound) startSound->Stop();
      if (endSound) endSound->Play();
      // Resetting the angle lets the component be enabled again for another full swing.
      physPower = defaultRot;
      SetEnabled(false);
      return;
    }
  } else if (!isPhysics) {
    return;
  }
  // With rotPower at 1 and a 0.02 s step this adds 2 degrees, so a swing from 0 to 90 takes about
  // 45 steps.
  physPower += rotPower * Time::fixedDeltaTime() * 100.0f;
  // The rotation is rebuilt from the total angle, so it replaces any starting rotation rather than
  // adding to it.
  rot = Quaternion::AngleAxis(physPower, axis());
  if (rb) rb->MoveRotation(rot);
}

void SimpleRotate::OnEnable() {
  if (!staticSound) return;
  staticSound->Play();
  Log::Debug("Sound");
}

void SimpleRotate::OnDisable() {
  if (staticSound) {
    staticSound->Stop();
    Log::Debug("Sound_Stop");
  }
  // A finished swing rests exactly at its end angle, whatever the last step overshot.
  if (isPhysics && physycalAnim) transform()->SetRotation(Quaternion::AngleAxis(maxAngle, axis()));
}

void SimpleRotate::Reflect(TypeBuilder<SimpleRotate>& t) {
  t.Field("rotPower", &SimpleRotate::rotPower);
  t.Field("rotDirection", &SimpleRotate::rotDirection);
  t.Field("isPhysics", &SimpleRotate::isPhysics);
  t.Field("physPower", &SimpleRotate::physPower);
  t.Field("rot", &SimpleRotate::rot);
  t.Field("defaultRot", &SimpleRotate::defaultRot);
  t.Field("physycalAnim", &SimpleRotate::physycalAnim);
  t.Field("maxAngle", &SimpleRotate::maxAngle);
  t.Field("toTheLeft", &SimpleRotate::toTheLeft);
  t.Field("toTheRight", &SimpleRotate::toTheRight);
  t.Field("startSound", &SimpleRotate::startSound);
  t.Field("endSound", &SimpleRotate::endSound);
  t.Field("staticSound", &SimpleRotate::staticSound);
  t.Field("rb", &SimpleRotate::rb);
  t.Field("tr", &SimpleRotate::tr);
  t.Field("vectorAxes", &SimpleRotate::vectorAxes);
  t.Field("direction", &SimpleRotate::direction);
}

}  // namespace fw::game
