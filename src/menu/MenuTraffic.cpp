#include "menu/MenuTraffic.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace fw::game {

void MenuTraffic::Update() {
  const float dt = Time::deltaTime();
  Transform* road = transform();
  const float span = maxX - minX;
  for (int i = 0; i < road->childCount() && i < static_cast<int>(speeds.size()); ++i) {
    Transform* car = road->GetChild(i);
    const float speed = speeds[static_cast<size_t>(i)];
    Vector3 p = car->position();
    p.x += speed * dt;
    if (p.x > maxX) p.x -= span;
    if (p.x < minX) p.x += span;
    car->SetPosition(p);
    const float degrees = std::abs(speed) * dt / wheelRadius * Mathf::Rad2Deg;
    for (int w = 0; w < car->childCount(); ++w) {
      Transform* wheel = car->GetChild(w);
      if (wheel->gameObject()->name() == "Wheel")
        wheel->SetLocalRotation(wheel->localRotation() * Quaternion::Euler(degrees, 0, 0));
    }
  }
}

void MenuTraffic::Reflect(TypeBuilder<MenuTraffic>& t) {
  t.Field("minX", &MenuTraffic::minX);
  t.Field("maxX", &MenuTraffic::maxX);
  t.Field("speeds", &MenuTraffic::speeds);
  t.Field("wheelRadius", &MenuTraffic::wheelRadius);
}

}  // namespace fw::game
