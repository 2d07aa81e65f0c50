/*
 * Places a prop on a circle or a straight line from the elapsed time alone. Update() adds the
 * frame's time and Place() works out the whole pose afresh, so no error builds up from frame to
 * frame. OnStart() places it at time zero.
 */
#include "menu/MenuFlyer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace fw::game {

void MenuFlyer::OnStart() {
  Place();
}

void MenuFlyer::Update() {
  elapsed_ += Time::deltaTime();
  Place();
}

void MenuFlyer::Place() {
  // The floor of 0.1 s keeps a zero bobSeconds from dividing by zero.
  const float lift =
      bob != 0.0f ? bob * std::sin(elapsed_ * 2.0f * Mathf::PI / std::max(bobSeconds, 0.1f)) : 0.0f;
  if (radius <= 0.0f) {
    // `heading` is a velocity: at 5 units a second with a lap of 30 s, second 31 gives t = 1, 5
    // units from the start. Without a lap time it flies on.
    const float t = lapSeconds > 0.0f ? std::fmod(elapsed_, lapSeconds) : elapsed_;
    transform()->SetPosition(from + heading * t + Vector3(0, lift, 0));
    if (heading.sqrMagnitude() > 0.0f) transform()->SetRotation(Quaternion::LookRotation(heading));
    return;
  }
  const float angle = (startAngle + degreesPerSecond * elapsed_) * Mathf::Deg2Rad;
  const Vector3 offset(std::cos(angle) * radius, lift, std::sin(angle) * radius);
  transform()->SetPosition(centre + offset);
  // Along the circle, nose first, leaning into the turn.
  const float sense = degreesPerSecond >= 0.0f ? 1.0f : -1.0f;
  // The derivative of (cos, sin), so at angle 0 the nose points along +z; `sense` turns it round
  // for negative speeds.
  const Vector3 forward = Vector3(-std::sin(angle), 0, std::cos(angle)) * sense;
  transform()->SetRotation(Quaternion::LookRotation(forward) *
                           Quaternion::Euler(0, 0, bank * sense));
}

void MenuFlyer::Reflect(TypeBuilder<MenuFlyer>& t) {
  t.Field("centre", &MenuFlyer::centre);
  t.Field("radius", &MenuFlyer::radius);
  t.Field("degreesPerSecond", &MenuFlyer::degreesPerSecond);
  t.Field("startAngle", &MenuFlyer::startAngle);
  t.Field("bank", &MenuFlyer::bank);
  t.Field("from", &MenuFlyer::from);
  t.Field("heading", &MenuFlyer::heading);
  t.Field("lapSeconds", &MenuFlyer::lapSeconds);
  t.Field("bob", &MenuFlyer::bob);
  t.Field("bobSeconds", &MenuFlyer::bobSeconds);
}

}  // namespace fw::game
