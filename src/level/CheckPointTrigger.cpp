#include "level/CheckPointTrigger.h"

#include "audio/SoundManager.h"
#include "level/CheckPointManager.h"
#include "level/CoinCanvasText.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "world/LevelState.h"

namespace fw::game {

void CheckPointTrigger::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  // The same pass (the body again after a bounce) or the checkpoint the car started from
  // changes nothing: the state banked there stays as it was.
  if (wasActivated || number == CheckPointManager::checkPointNumber) return;
  Take();
}

void CheckPointTrigger::Take() {
  if (SoundManager::Instance && SoundManager::Instance->check)
    SoundManager::Instance->check->Play();
  wasActivated = true;
  CheckPointManager::checkPointNumber = number;
  const LevelState* level = LevelState::I.get();
  CheckPointManager::goldCount = level && level->coinCanvasText ? level->coinCanvasText->score : 0;
  CheckPointManager::isStarPickedUp = level && level->starReward;
  if (ani) ani->SetEnabled(true);
}

void CheckPointTrigger::Reflect(TypeBuilder<CheckPointTrigger>& t) {
  t.Field("number", &CheckPointTrigger::number);
  t.Field("ani", &CheckPointTrigger::ani);
  t.Field("wasActivated", &CheckPointTrigger::wasActivated);
  t.Operation("Take", &CheckPointTrigger::Take);
}

}  // namespace fw::game
