/*
 * Copies the car's three engine sound references into the level's SoundManager at start, replacing
 * what its slots held, and publishes the wiring fields by name. BuildCarTemplate fills those
 * fields while it builds the car, ahead of this hand-over.
 */
#include "vehicle/Car_Initialization.h"

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "vehicle/FlipBonus.h"

namespace fw::game {

void Car_Initialization::OnStart() {
  SoundManager* sounds = SoundManager::Instance.get();
  if (!sounds) return;
  sounds->engine = engineSound;
  sounds->maxRPM = maxRPM;
  sounds->engineIdle = engineIdle;
}

void Car_Initialization::Reflect(TypeBuilder<Car_Initialization>& t) {
  t.Field("cameraPoint", &Car_Initialization::cameraPoint);
  t.Field("engineSound", &Car_Initialization::engineSound);
  t.Field("maxRPM", &Car_Initialization::maxRPM);
  t.Field("engineIdle", &Car_Initialization::engineIdle);
  t.Field("flipBonus", &Car_Initialization::flipBonus);
}

}  // namespace fw::game
