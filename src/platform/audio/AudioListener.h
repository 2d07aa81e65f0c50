#pragma once
// The ears of the game, on the camera: 3D sounds are heard from its position and facing.
// The most recently enabled listener is the one in use; when it is disabled or destroyed, the
// one enabled before it takes over again.
//
// pause() holds every sound where it is (a source marked ignoreListenerPause goes on), and
// volume() is the master volume over everything.

#include "platform/audio/AudioSpatial.h"
#include "platform/core/Component.h"

namespace fw {

template <class T>
class TypeBuilder;

class AudioListener : public Behaviour, public ListenerPoseSource {
 public:
  static bool pause();
  static void SetPause(bool paused);
  /// Master volume, 0..1.
  static float volume();
  static void SetVolume(float volume);

  ~AudioListener() override;
  void OnEnable() override;
  void OnDisable() override;
  ListenerPose listenerPose() const override;

  static void Reflect(TypeBuilder<AudioListener>& t) {}
};

}  // namespace fw
