/*
 * Runs a countdown that RestartSoundBridge fills and Update drains, keeping the creak playing
 * until only the quiet tail is left.
 */
#include "audio/SoundBridgeRemaster.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace fw::game {

void SoundBridgeRemaster::OnStart() {
  sound = GetComponent<AudioSource>();
  pitch = Random::Range(kLowestPitch, kHighestPitch);
}

void SoundBridgeRemaster::RestartSoundBridge() {
  soundTimer = kCrossing;
  pitch = Random::Range(kLowestPitch, kHighestPitch);
}

void SoundBridgeRemaster::Update() {
  // Comparing with exactly 0 works because the end of a crossing assigns that value rather than
  // counting down to it.
  if (soundTimer == 0.0f) return;
  soundTimer -= Time::deltaTime();
  if (soundTimer > kQuietBelow) {
    if (sound && !sound->isPlaying()) {
      sound->pitch = pitch;
      sound->Play();
    }
  } else {
    if (sound) sound->Stop();
    soundTimer = 0.0f;
  }
}

void SoundBridgeRemaster::Reflect(TypeBuilder<SoundBridgeRemaster>& t) {
  t.Operation("RestartSoundBridge", &SoundBridgeRemaster::RestartSoundBridge);
}

}  // namespace fw::game
