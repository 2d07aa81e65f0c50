#pragma once
// A sound in the scene: the playback of AudioPlayback (clip, one-shots, loop, volume, pitch,
// playback position, group, 2D or 3D) on an object, heard from where the object is.
//
// It plays only while enabled and active: on enable it starts its clip if playOnAwake, and
// disabling it (or deactivating its object) stops it.

#include <string>

#include "platform/audio/AudioPlayback.h"
#include "platform/core/Component.h"

namespace fw {

template <class T>
class TypeBuilder;

class AudioSource : public Behaviour, public AudioPlayback {
 public:
  void OnEnable() override;
  void OnDisable() override;

  AudioVec3 worldPosition() const override;
  bool canPlay() const override { return isActiveAndEnabled(); }

  /// The output group by name ("music", "other", "ui", "explosion"), as files write it.
  std::string outputGroupName() const;
  void SetOutputGroupName(const std::string& name);

  static void Reflect(TypeBuilder<AudioSource>& t);
};

}  // namespace fw
