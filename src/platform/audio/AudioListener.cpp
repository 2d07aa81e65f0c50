#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace fw {
namespace {

// Every enabled listener, in the order they were enabled. The last is the one heard from; when
// it goes, the one enabled before it takes over, so a second camera's ears switched off hand
// the sound back to the first rather than to the origin. Never destroyed: listeners held in
// static storage (the type registry's default instance) are destroyed after it would be.
std::vector<const AudioListener*>& Enabled() {
  static auto* enabled = new std::vector<const AudioListener*>();
  return *enabled;
}

void Forget(const AudioListener* listener) {
  std::vector<const AudioListener*>& enabled = Enabled();
  std::erase(enabled, listener);
  AudioSystem& system = AudioSystem::Main();
  if (system.listener() == listener) system.SetListener(enabled.empty() ? nullptr : enabled.back());
}

}  // namespace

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
  std::vector<const AudioListener*>& enabled = Enabled();
  std::erase(enabled, this);
  enabled.push_back(this);
  AudioSystem::Main().SetListener(this);
}

AudioListener::~AudioListener() {
  Forget(this);
}

void AudioListener::OnDisable() {
  Forget(this);
}

ListenerPose AudioListener::listenerPose() const {
  const Transform* t = transform();
  if (!t) return {};
  auto v = [](const Vector3& a) { return AudioVec3{a.x, a.y, a.z}; };
  return {v(t->position()), v(t->right()), v(t->up()), v(t->forward())};
}

}  // namespace fw
