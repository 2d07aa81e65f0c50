/*
 * Moves the road's child cars along x each frame, looping them between minX and maxX and
 * re-enabling their wheels whenever they wrap.
 */
#include "menu/MenuTraffic.h"

#include "menu/TrafficWheels.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace fw::game {

void MenuTraffic::Update() {
  const float dt = Time::deltaTime();
  Transform* road = transform();
  const float span = maxX - minX;
  // Child i drives at speeds[i], so child order matters; children beyond the list stay put.
  for (int i = 0; i < road->childCount() && i < static_cast<int>(speeds.size()); ++i) {
    Transform* car = road->GetChild(i);
    const float speed = speeds[static_cast<size_t>(i)];
    Vector3 p = car->position();
    p.x += speed * dt;
    const bool wrapped = p.x > maxX || p.x < minX;
    // Shifting by the span keeps the overshoot: with a range of -50 to 50, 51 becomes -49.
    if (p.x > maxX) p.x -= span;
    if (p.x < minX) p.x += span;
    car->SetPosition(p);
    // A car coming back in gets its wheels going again (they stop far off).
    if (wrapped) {
      for (TrafficWheels* wheels : car->GetComponentsInChildren<TrafficWheels>(true))
        wheels->SetEnabled(true);
    }
  }
}

void MenuTraffic::Reflect(TypeBuilder<MenuTraffic>& t) {
  t.Field("minX", &MenuTraffic::minX);
  t.Field("maxX", &MenuTraffic::maxX);
  t.Field("speeds", &MenuTraffic::speeds);
}

}  // namespace fw::game
