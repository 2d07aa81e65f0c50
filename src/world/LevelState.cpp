#include "world/LevelState.h"

#include "world/CarDrive.h"
#include "world/Visibility.h"

namespace fw::game {

void LevelState::OnDestroy() {
  if (I.get() == this) I = nullptr;
}

CarDrive* LevelState::carDrive() const {
  // The handle names the controller's object; the controller is a CarDrive, so the same
  // object is one.
  return Ref<CarDrive>::FromId(carController.id()).get();
}

Behaviour* LevelState::carExplosion() const {
  return Ref<Behaviour>::FromId(carExplosionManager.id()).get();
}

bool LevelState::won() const {
  return Shown(winUI);
}
bool LevelState::lost() const {
  return Shown(gameoverUI);
}

}  // namespace fw::game
