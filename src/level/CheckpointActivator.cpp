/*
 * Puts the level into the state of a restart from one checkpoint. Each activator compares its
 * number with the static one in CheckPointManager, and one that differs does nothing. The matching
 * one records the car's local pose in OnStart, then Correction seats the car, replays the events
 * and seats it again over several frames.
 */
#include "level/CheckpointActivator.h"

#include "camera/CameraPoint.h"
#include "level/CheckPointManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "world/LevelState.h"
#include "world/Visibility.h"

namespace fw::game {

void CheckpointActivator::OnStart() {
  if (checkPointNumber != CheckPointManager::checkPointNumber) return;
  SetShown(activated, true);
  SetShown(disactivated, false);
  const LevelState* level = LevelState::I.get();
  // The pose is read before Correction starts, since both seatings put the car back on it; read
  // later, it could include movement from the first frames.
  if (level && level->playerTransform) {
    seat_ = level->playerTransform->localPosition();
    seatRotation_ = level->playerTransform->localRotation();
  }
  StartRoutine(Correction());
}

Routine CheckpointActivator::Correction() {
  // The car is seated twice because physics and the replayed events may move it in the frames
  // between. The camera zone comes last: SeatCar resets the camera point, and would otherwise
  // overwrite a position the zone had set.
  SeatCar();
  co_await NextFrame{};
  co_await NextFrame{};
  ReplayEvents();
  co_await NextFrame{};
  SeatCar();
  if (camPoint) camPoint->Activate();
}

void CheckpointActivator::SeatCar() {
  LevelState* level = LevelState::I.get();
  if (!level) return;
  if (Transform* car = level->playerTransform.get()) {
    car->SetLocalPosition(seat_);
    car->SetLocalRotation(seatRotation_);
    // Whatever the car had begun to do on its first frames (settling, a roll off a slope)
    // starts again from rest on the pose.
    for (Rigidbody* body : car->gameObject()->GetComponentsInChildren<Rigidbody>()) {
      body->SetVelocity(Vector3::zero());
      body->SetAngularVelocity(Vector3::zero());
    }
  }
  if (level->cameraPoint) {
    // The point moves first, because the holder then copies the world position that results from
    // it.
    level->cameraPoint->SetLocalPosition(LevelState::kCameraPoint);
    if (level->cameraHolder) level->cameraHolder->SetPosition(level->cameraPoint->position());
  }
}

int CheckpointActivator::ReplayEvents() {
  int fired = 0;
  for (const Ref<Component>& event : _enableDisable) {
    Component* component = event.get();
    if (!component) continue;
    // The call goes by operation name and its result tells whether the component has that
    // operation. Unset entries were skipped above without a warning, and neither kind adds to the
    // count.
    if (TypeRegistry::Call(*component, "ActivateTrigger", OperationArg())) {
      ++fired;
    } else {
      Log::Warning("checkpoint {}: \"{}\" is no event trigger", checkPointNumber,
                   component->name());
    }
  }
  return fired;
}

void CheckpointActivator::Reflect(TypeBuilder<CheckpointActivator>& t) {
  t.Field("checkPointNumber", &CheckpointActivator::checkPointNumber);
  t.Field("activated", &CheckpointActivator::activated);
  t.Field("disactivated", &CheckpointActivator::disactivated);
  t.Field("camPoint", &CheckpointActivator::camPoint);
  t.Field("_enableDisable", &CheckpointActivator::_enableDisable);
}

}  // namespace fw::game
