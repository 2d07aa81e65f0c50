#pragma once
// The level's time-scale changes. A slow-motion jump slows time to a quarter, with world
// sounds lowered and pitched down and the music all but stopped; a destroyed car slows it
// further while the wreck flies; SlowmoOFF puts everything back. In both slow motions the
// physics step is the time scale / 50, so the physics runs 50 steps per real second and
// stays smooth (normal play runs 100).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

/// Normal time: time scale 1 and the usual physics step.
void NormalTime();

class SlowMotion : public Behaviour {
 public:
  static constexpr float kJumpTimeScale = 0.25f;
  static constexpr float kJumpStep = 0.005f;
  static constexpr float kDeathTimeScale = 0.05f;
  static constexpr float kDeathStep = 0.001f;
  /// How far world sounds drop in either slow motion, decibels.
  static constexpr float kSlowVolume = -30.0f;
  /// The music's pitch in a slow-motion jump: it all but stops.
  static constexpr float kSlowMusicPitch = 0.01f;

  /// The player's music and sound levels in decibels (0 audible, -80 muted).
  int music = 0;
  int sound = 0;
  /// The level's music (SoundManager.music).
  Ref<AudioSource> musicSource;

  void OnStart() override;

  /// A slow-motion jump.
  void SlowmoON();
  /// The car is destroyed: time almost stops while the wreck flies (only while the explosion
  /// runs its slow motion).
  void SlowmotionDeath();
  /// Back to normal time and sound.
  void SlowmoOFF();

  static void Reflect(TypeBuilder<SlowMotion>& t);
};

}  // namespace fw::game
