#pragma once
// One source's playback, without the object it sits on: the clip it plays, the one-shots
// played over it, and the settings the audio system reads at every update. The audio
// source component is this plus a place in the scene; tests and tools use it bare.
//
// Positions advance in real time scaled by the effective pitch (the source's pitch times its
// group's): slow motion slows a sound only through the pitch it is given, and a listener
// pause freezes every position.
//
// Play() restarts a playing or paused source from the beginning; a stopped source starts
// from its position, which is 0 unless SetTime moved it (so "set the time, then play" works
// as well as "play, then set the time"). A source that reaches the end of its clip stops and
// goes back to 0; a looping one wraps. Assigning another clip stops the old one.

#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSpatial.h"

namespace fw {

class AudioPlayback {
 public:
  AudioPlayback();
  virtual ~AudioPlayback();
  AudioPlayback(const AudioPlayback&) = delete;
  AudioPlayback& operator=(const AudioPlayback&) = delete;

  AudioClipPtr clip;
  AudioGroup outputGroup = AudioGroup::Other;
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;
  /// Keeps playing while the listener is paused (interface sounds of a pause screen).
  bool ignoreListenerPause = false;
  float volume = 1.0f;  ///< 0..1
  float pitch = 1.0f;   ///< factor, 0..10; 0 holds the sound where it is
  /// 0: flat 2D, the same everywhere; 1: fully 3D, falling off with distance.
  float spatialBlend = 0.0f;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  AudioRolloff rolloffMode = AudioRolloff::Logarithmic;

  void Play();
  /// Plays `oneShot` once over whatever plays, at volume × volumeScale; Stop and Pause reach
  /// it too, but it has no playback position of its own.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();

  /// Playing (or held by a listener pause), counting one-shots; false while paused.
  bool isPlaying() const;
  /// Playback position of the clip in seconds.
  float time() const;
  void SetTime(float seconds);

  /// Where the sound is, for 3D sound. The component answers from its transform.
  virtual AudioVec3 worldPosition() const { return position_; }
  /// Whether Play and PlayOneShot may start anything (a component: only while enabled).
  virtual bool canPlay() const { return true; }
  void SetWorldPosition(const AudioVec3& position) { position_ = position; }

 private:
  friend class AudioSystem;
  enum class State { Stopped, Playing, Paused };
  struct Voice {
    uint64_t id = 0;
    AudioClipPtr clip;
    State state = State::Stopped;
    double position = 0.0;
    double startPosition = 0.0;
    uint32_t serial = 0;
    uint32_t submittedSerial = 0;
    float volumeScale = 1.0f;
  };

  /// Something of this source is playing or paused: it has a voice for the output.
  bool sounding() const { return main_.state != State::Stopped || !oneShots_.empty(); }
  void Start(Voice& voice, double from);
  void Halt(Voice& voice);
  /// The clip field was reassigned while the old one played: the old one stops.
  void DropStaleClip();

  Voice main_;
  std::vector<Voice> oneShots_;
  AudioVec3 position_{};
};

}  // namespace fw
