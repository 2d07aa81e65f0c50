/*
 * Answers a Player-tagged collider entering the zone by placing a splash and playing its sound.
 * The spot mixes the car's place on the ground plane with a height set on the zone.
 */
#include "level/WaterLavaParticle.h"

#include "level/Splash.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "world/LevelState.h"

namespace fw::game {

void WaterLavaParticle::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  // The entering collider's own position is only the fallback, for when there is no level state or
  // no player transform in it.
  const LevelState* level = LevelState::I.get();
  const Vector3 car = level && level->playerTransform ? level->playerTransform->position()
                                                      : other.transform()->position();
  // Without isCustomSize no size is passed at all, so customSize then has no effect.
  PlaceSplash(particle, {car.x, positionY, car.z}, Quaternion::Euler(angle),
              isCustomSize ? std::optional<Vector3>(customSize) : std::nullopt);
  PlaySplashSound();
}

void WaterLavaParticle::Reflect(TypeBuilder<WaterLavaParticle>& t) {
  t.Field("particle", &WaterLavaParticle::particle);
  t.Field("angle", &WaterLavaParticle::angle);
  t.Field("positionY", &WaterLavaParticle::positionY);
  t.Field("isCustomSize", &WaterLavaParticle::isCustomSize);
  t.Field("customSize", &WaterLavaParticle::customSize);
}

}  // namespace fw::game
