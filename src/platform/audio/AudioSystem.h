#pragma once
// The audio layer's state of the run: every source's playback, the listener (its pose,
// pause and master volume), the mixer and the output. Update() runs once per frame with
// the frame's real length: it advances playback, ends and wraps clips, and hands what is
// audible to the output (OpenAL, or the null output of headless runs and tests).

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioPlayback.h"

namespace fw {

class AudioSystem {
 public:
  static AudioSystem& Main();

  /// Replaces the output; null means the null output. Voices carry on where they are.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

  AudioMixer& mixer() { return AudioMixer::Main(); }

  bool listenerPaused() const { return listenerPaused_; }
  void SetListenerPaused(bool paused) { listenerPaused_ = paused; }
  float listenerVolume() const { return listenerVolume_; }
  /// Master volume, 0..1.
  void SetListenerVolume(float volume);
  /// Who tells where the listener is; null leaves it at the origin facing +Z.
  void SetListener(const ListenerPoseSource* listener) { listener_ = listener; }
  const ListenerPoseSource* listener() const { return listener_; }

  /// Advances every playing source by `realSeconds` and updates the output.
  void Update(double realSeconds);

  /// Source pitch × group pitch.
  float EffectivePitch(const AudioPlayback& playback) const;
  /// Source volume × group gain × listener volume × distance falloff, in [0, 1]; 0 when muted.
  float EffectiveGain(const AudioPlayback& playback) const;

  /// Back to the start of a run: listener unpaused at full volume, no listener, the mixer
  /// reset, the null output. Sources keep existing (they belong to their owners).
  void Reset();

  size_t playbackCount() const { return playbacks_.size(); }

 private:
  friend class AudioPlayback;
  AudioSystem();
  void Register(AudioPlayback* playback);
  void Unregister(AudioPlayback* playback);
  uint64_t NextVoiceId() { return nextVoiceId_++; }
  ListenerPose CurrentListener() const;
  float DistanceFactor(const AudioPlayback& playback, const ListenerPose& listener,
                       AudioVec3* direction) const;
  float SourceGain(const AudioPlayback& playback, float distanceFactor) const;
  void Advance(AudioPlayback& playback, double realSeconds);
  void Collect(const AudioPlayback& playback, const ListenerPose& listener);

  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioPlayback*> playbacks_;
  std::vector<VoiceOutput> outputs_;
  const ListenerPoseSource* listener_ = nullptr;
  bool listenerPaused_ = false;
  float listenerVolume_ = 1.0f;
  uint64_t nextVoiceId_ = 1;
};

}  // namespace fw
