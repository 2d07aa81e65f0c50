/*
 * Times how long the car is off the ground and, on the first grounded frame after a long enough
 * flight, plays the impact at a matching volume.
 */
#include "audio/LandingThump.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "world/LevelState.h"

namespace fw::game {

float LandingThump::VolumeFor(float fall) const {
  // Equal limits would divide by zero below, so this case is a plain step at loudFall.
  if (loudFall <= quietFall) return fall >= loudFall ? loudest : 0.0f;
  // With the defaults a fall at 9 m/s gives (9 - 3) / 12 = 0.5 of loudest.
  return loudest * std::clamp((fall - quietFall) / (loudFall - quietFall), 0.0f, 1.0f);
}

void LandingThump::Update() {
  const LevelState* level = LevelState::I.get();
  const Rigidbody* body = level ? level->playerRigidbody.get() : nullptr;
  if (!body || level->over()) {
    airTime = 0.0f;
    return;
  }
  if (!level->carGrounded) {
    airTime += Time::deltaTime();
    // Recorded in the air because touching down may already have cut the speed; a rising car
    // counts as 0.
    fallSpeed = std::max(0.0f, -body->velocity().y);
    return;
  }
  const bool landed = airTime >= minAirTime;
  airTime = 0.0f;
  if (!landed || !sound) return;
  const float volume = VolumeFor(fallSpeed);
  if (volume <= 0.0f) return;
  sound->volume = volume;
  sound->Play();
}

void LandingThump::Reflect(TypeBuilder<LandingThump>& t) {
  t.Field("sound", &LandingThump::sound);
  t.Field("minAirTime", &LandingThump::minAirTime);
  t.Field("quietFall", &LandingThump::quietFall);
  t.Field("loudFall", &LandingThump::loudFall);
  t.Field("loudest", &LandingThump::loudest);
}

}  // namespace fw::game
