/*
 * Measures the car's distance to this object every frame and starts the source on the first frame
 * it is below the limit.
 */
#include "audio/SoundDistanceEvent.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "world/LevelState.h"

namespace fw::game {

void SoundDistanceEvent::OnStart() {
  sound = GetComponent<AudioSource>();
}

void SoundDistanceEvent::Update() {
  const LevelState* level = LevelState::I.get();
  const Transform* car = level ? level->playerTransform.get() : nullptr;
  if (!car) return;
  calculatedDistance = Vector3::Distance(car->position(), transform()->position());
  // Only a real start clears active: a missing or busy source leaves the event armed. The default
  // distance of 0 never triggers.
  if (distance > calculatedDistance && sound && !sound->isPlaying() && active) {
    sound->Play();
    active = false;
  }
}

void SoundDistanceEvent::Reflect(TypeBuilder<SoundDistanceEvent>& t) {
  t.Field("distance", &SoundDistanceEvent::distance);
}

}  // namespace fw::game
