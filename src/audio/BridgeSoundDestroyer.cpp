/*
 * Restarts the linked bridge sound when a collider tagged Player enters this object's trigger.
 */
#include "audio/BridgeSoundDestroyer.h"

#include "audio/SoundBridgeRemaster.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider.h"

namespace fw::game {

void BridgeSoundDestroyer::OnTriggerEnter(Collider& other) {
  // While `sound` is unset, a player's entry does nothing.
  if (other.CompareTag("Player") && sound) sound->RestartSoundBridge();
}

void BridgeSoundDestroyer::Reflect(TypeBuilder<BridgeSoundDestroyer>& t) {
  t.Field("sound", &BridgeSoundDestroyer::sound);
}

}  // namespace fw::game
