#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace fw {

bool AudioListener::pause() {
  return AudioSystem::Main().listenerPaused();
}
void AudioListener::SetPause(bool paused) {
  AudioSystem::Main().SetListenerPaused(paused);
}
float AudioListener::volume() {
  return AudioSystem::Main().listenerVolume();
}
void AudioListener::SetVolume(float volume) {
  AudioSystem::Main().SetListenerVolume(volume);
}

void AudioListener::OnEnable() {
  AudioSystem::Main().SetListener(this);
}

AudioListener::~AudioListener() {
  if (AudioSystem::Main().listener() == this) AudioSystem::Main().SetListener(nullptr);
}

void AudioListener::OnDisable() {
  if (AudioSystem::Main().listener() == this) AudioSystem::Main().SetListener(nullptr);
}

ListenerPose AudioListener::listenerPose() const {
  const Transform* t = transform();
  if (!t) return {};
  auto v = [](const Vector3& a) { return AudioVec3{a.x, a.y, a.z}; };
  return {v(t->position()), v(t->right()), v(t->up()), v(t->forward())};
}

}  // namespace fw
