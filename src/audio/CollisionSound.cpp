/*
 * Plays the listed sources when something tagged Player or Wheel touches the object: solid
 * contacts and trigger entries both end in Hit, which does the filtering.
 */
#include "audio/CollisionSound.h"

#include "input/RumbleManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace fw::game {

void CollisionSound::OnCollisionEnter(const Collision& collision) {
  Hit(collision.collider());
}

void CollisionSound::OnTriggerEnter(Collider& other) {
  Hit(&other);
}

void CollisionSound::Hit(const Collider* other) {
  // A switched-off component still receives contacts: a vibrating one has had its one hit.
  if (!enabled() || !other || !(other->CompareTag("Player") || other->CompareTag("Wheel"))) return;
  for (const Ref<AudioSource>& source : sound) {
    // A source still sounding is left to finish, so body and wheels hitting in quick succession do
    // not restart it.
    if (source && !source->isPlaying()) source->Play();
  }
  if (!isVibro) return;
  if (RumbleManager* rumble = RumbleManager::I.get()) rumble->VibroCarExplosion();
  SetEnabled(false);
}

void CollisionSound::Reflect(TypeBuilder<CollisionSound>& t) {
  t.Field("sound", &CollisionSound::sound);
  t.Field("isVibro", &CollisionSound::isVibro);
}

}  // namespace fw::game
