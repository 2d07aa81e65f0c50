/*
 * Advances an angle with the frame time and writes it as the local rotation about y.
 */
#include "menu/Turntable.h"

#include <cmath>

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace fw::game {

void Turntable::Update() {
  angle = std::fmod(angle + degreesPerSecond * static_cast<float>(Time::deltaTime()), 360.0f);
  // fmod keeps the sign: from 5, a step of -10 gives -5, stored as 355.
  if (angle < 0) angle += 360.0f;
  transform()->SetLocalRotation(Quaternion::Euler(0, angle, 0));
}

void Turntable::Reflect(TypeBuilder<Turntable>& t) {
  t.Field("degreesPerSecond", &Turntable::degreesPerSecond);
  t.Field("angle", &Turntable::angle);
}

}  // namespace fw::game
