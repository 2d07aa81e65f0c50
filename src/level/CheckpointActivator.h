#pragma once
// One per checkpoint, the level start (0) included: when the level starts from this
// checkpoint it shows the taken look, seats the car and the camera on the spawn pose, and
// replays the level's events that the car had set off before reaching it, so the level stands
// as if the car had driven there (released props lie where they fell, gates stand open).
//
// The events are the level's event triggers. They belong to the mechanisms, a folder above
// this one, so the list holds them as plain components and replays each by its registered
// operation "ActivateTrigger" (the entry firing without the tag test); a component without
// that operation is skipped with a warning.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fw {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class CameraPoint;

class CheckpointActivator : public Behaviour {
 public:
  int checkPointNumber = 0;
  /// The taken and untaken looks of the checkpoint. May be unset.
  Ref<GameObject> activated;
  Ref<GameObject> disactivated;
  /// The camera zone the restart begins in, applied at the end of the seating. May be unset.
  Ref<CameraPoint> camPoint;
  /// The level's event triggers to replay, in order.
  std::vector<Ref<Component>> _enableDisable;

  void OnStart() override;

  /// Fires every event of the list now, in order; the number fired.
  int ReplayEvents();

  static void Reflect(TypeBuilder<CheckpointActivator>& t);

 private:
  Routine Correction();
  void SeatCar();

  // Where the car sits on its spawn pose: its template's own lift by its ride height, taken
  // as it was spawned. Seating it at the pose itself would sink its wheels into the road.
  Vector3 seat_;
  Quaternion seatRotation_;
};

}  // namespace fw::game
