#pragma once
// The level's music object. Before the first frame it picks a track that differs from the
// last level's; the player's first throttle or tilt marks the level as started (enableMusic,
// which also releases the held car) and starts the track, fading it in. When the win or
// game-over panel shows, the music and the effects fade out.

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Curve.h"

namespace fw {
class Animator;
class AudioSource;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace fw

namespace fw::game {

class GameMusicList;

class RandomMusic : public Behaviour {
 public:
  /// The volume the track fades in to and then holds.
  static constexpr float kFullVolume = 0.85f;
  /// The fade-in follows soundFadeCurve for this many seconds of the track at most.
  static constexpr float kFadeSeconds = 3.0f;

  Ref<GameMusicList> gameMusic;  ///< the track list on the same object
  std::vector<AudioClipPtr> musicClip;
  Ref<AudioSource> musicSource;
  /// Index of the chosen track; -1 when the list is empty.
  int curentMusic = -1;
  /// The player has given the first input: the level has started.
  bool enableMusic = false;
  Ref<Animator> startAnimation;  ///< enabled at the first input (optional)
  Ref<GameObject> startEvent;    ///< shown at the first input (optional)
  /// Volume by seconds of the track: 0.1 rising to 0.85 over the first second.
  Curve soundFadeCurve;
  /// The negated sound and music settings: 0 means on.
  float sound = 0.0f;
  float music = 0.0f;
  /// The level has ended (a results panel showed).
  bool isDead = false;
  /// The effects' level in dB while they fade out at the end.
  float _value = 1.0f;

  void OnCreate() override;
  void OnStart() override;
  void Update() override;

  /// The start logic of one frame of play: the first input starts the level, then the
  /// track plays and fades in (unless the music is switched off).
  void StartMusic();

  /// The fade-in curve: keys (0, 0.1) and (1, 0.85) with flat tangents.
  static Curve FadeInCurve();
  /// A track index in [0, count) other than `last`, drawn from the game's random numbers.
  /// With a single track that track is the only choice; with none the result is -1.
  static int PickTrack(int count, int last);

  static void Reflect(TypeBuilder<RandomMusic>& t);

 private:
  void FadeOut(float dt);
};

}  // namespace fw::game
