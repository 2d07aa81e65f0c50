/*
 * Checks each frame how far the moving cars have come along the line from start to end, and puts
 * those past the end back or stops them. It only shifts positions and clears letsMove; the driving
 * itself is left to SimpleMove.
 */
#include "mechanisms/TrafficLane.h"

#include <cmath>

#include "mechanisms/SimpleMove.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "world/LevelState.h"

namespace fw::game {

void TrafficLane::Update() {
  const Vector3 along = end - start;
  const float lengthSq = Vector3::Dot(along, along);
  // A lane of no length would make the division below fail.
  if (lengthSq < 1e-6f) return;
  for (const Ref<SimpleMove>& car : cars) {
    if (!car || car->exploded || !car->letsMove || !car->isActiveAndEnabled()) continue;
    Transform* t = car->transform();
    // Progress as a fraction of the lane, by projection, so an offset to the side does not count:
    // 0 at start, 1 at end.
    const float past = Vector3::Dot(t->position() - start, along) / lengthSq;
    if (past < 1.0f) continue;
    if (stopAtEnd) {
      t->SetPosition(t->position() - along * (past - 1.0f));
      car->letsMove = false;
    } else if (PlayerNearStart()) {
      t->SetPosition(t->position() - along * (past - 1.0f));
    } else {
      // Whole lengths are taken off: a car at 1.25 loses one and lands at 0.25, in the same track.
      t->SetPosition(t->position() - along * std::floor(past));
    }
  }
}

bool TrafficLane::PlayerNearStart() const {
  if (clearance <= 0.0f || !LevelState::I || !LevelState::I->playerTransform) return false;
  return (LevelState::I->playerTransform->position() - start).magnitude() < clearance;
}

void TrafficLane::Reflect(TypeBuilder<TrafficLane>& t) {
  t.Field("cars", &TrafficLane::cars);
  t.Field("start", &TrafficLane::start);
  t.Field("end", &TrafficLane::end);
  t.Field("stopAtEnd", &TrafficLane::stopAtEnd);
  t.Field("clearance", &TrafficLane::clearance);
}

}  // namespace fw::game
