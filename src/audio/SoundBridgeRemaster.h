#pragma once
// A bridge that creaks under the car: each crossing (BridgeSoundDestroyer at its ends calls
// RestartSoundBridge) plays the creak for about a second at a new pitch between 0.4 and 1, so
// no two crossings sound the same.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class SoundBridgeRemaster : public Behaviour {
 public:
  /// Seconds a crossing lasts; the creak plays while more than kQuietBelow of it is left.
  static constexpr float kCrossing = 1.5f;
  static constexpr float kQuietBelow = 0.5f;
  static constexpr float kLowestPitch = 0.4f;
  static constexpr float kHighestPitch = 1.0f;

  Ref<AudioSource> sound;
  float soundTimer = 0.0f;  ///< seconds of the crossing left; 0 between crossings
  float pitch = 1.0f;       ///< this crossing's pitch

  void OnStart() override;
  void Update() override;
  void RestartSoundBridge();

  static void Reflect(TypeBuilder<SoundBridgeRemaster>& t);
};

}  // namespace fw::game
