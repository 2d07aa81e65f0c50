/*
 * Polls the explosion manager's press flags every frame and squashes this object's local scale to
 * match; nothing here restores it.
 */
#include "mechanisms/CarPress.h"

#include "level/CarExplosionManager.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "world/LevelState.h"

namespace fw::game {

void CarPress::Update() {
  LevelState* level = LevelState::I.get();
  CarExplosionManager* explosion = level ? level->carExplosionManager.get() : nullptr;
  if (!explosion) return;
  Vector3 scale = transform()->localScale();
  // Each flag sets its own axis, so both together flatten height and width.
  if (explosion->isPress) scale.y = kFlattened;
  if (explosion->isPress_Side) scale.x = kFlattened;
  if (scale != transform()->localScale()) transform()->SetLocalScale(scale);
}

void CarPress::Reflect(TypeBuilder<CarPress>&) {}

}  // namespace fw::game
