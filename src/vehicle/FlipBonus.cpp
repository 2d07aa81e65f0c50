#include "vehicle/FlipBonus.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "vehicle/CarController.h"
#include "world/LevelState.h"

namespace fw::game {

void FlipBonus::OnStart() {
  LevelState* level = LevelState::I.get();
  controller_ = level && level->carController
                    ? level->carController
                    : Ref<CarController>(GetComponentInParent<CarController>());
  carInput = controller_ ? controller_->carControls.get() : nullptr;
  if (level) {
    flipText = level->flipText;
    animmator = level->flipAnimator;
  }
}

void FlipBonus::Update() {
  LevelState* level = LevelState::I.get();
  if ((controller_ && controller_->isDead) || (level && level->finished)) return;
  MeasurePitch();
}

void FlipBonus::MeasurePitch() {
  if (!parent) return;
  // Going through Euler angles on purpose: the pitch is the Z angle of that decomposition.
  transform()->SetRotation(Quaternion::Euler(parent->eulerAngles()));
  angle = transform()->eulerAngles().z;
  if (LevelState* level = LevelState::I.get()) level->angleCarEulerY = angle;
}

void FlipBonus::Reflect(TypeBuilder<FlipBonus>& t) {
  t.Field("parent", &FlipBonus::parent);
  t.Field("goldCoin", &FlipBonus::goldCoin);
  t.Field("maxCoins", &FlipBonus::maxCoins);
}

}  // namespace fw::game
