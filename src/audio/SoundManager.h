#pragma once
// The level's shared sounds, one named slot each, so that the car, the zones and the panels
// play the same sources instead of making their own. The car fills engine, maxRPM and
// engineIdle when it spawns; the other slots are set on the level. Instance is the first
// manager made; a second one stays out of the way.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class SoundManager : public Behaviour {
 public:
  /// The live sound manager of the current level; absent when there is none.
  static inline Ref<SoundManager> Instance;
  /// Puts the statics above back to their start values (ResetGameStatics, for test worlds).
  static void ResetStatics() { Instance = nullptr; }

  Ref<AudioSource> engine;       ///< revving engine (the car's)
  Ref<AudioSource> maxRPM;       ///< the rev limiter (the car's)
  Ref<AudioSource> engineIdle;   ///< idling engine (the car's)
  Ref<AudioSource> nitroEngine;  ///< nitro burning
  Ref<AudioSource> skid;         ///< tyre skid
  Ref<AudioSource> music;        ///< the music object's source (it carries RandomMusic)
  Ref<AudioSource> starReward;   ///< star picked up
  Ref<AudioSource> slowMotionEnter;
  Ref<AudioSource> heart;        ///< heartbeat of slow motion and pause
  Ref<AudioSource> waterSplash;  ///< water and lava splash
  Ref<AudioSource> check;        ///< checkpoint reached

  void OnCreate() override;
  void OnDestroy() override;

  static void Reflect(TypeBuilder<SoundManager>& t);
};

}  // namespace fw::game
