#pragma once
// Explosive barrels that come back: Reload() (an explosive barrel's boost with its reload
// option) switches every barrel on again 5 s of game time later.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace fw {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class BarrelRestart : public Behaviour {
 public:
  static constexpr float kReloadTime = 5.0f;

  std::vector<Ref<GameObject>> barrels;

  void Reload();

  static void Reflect(TypeBuilder<BarrelRestart>& t);

 private:
  Routine Restart();
};

}  // namespace fw::game
