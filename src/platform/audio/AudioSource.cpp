/*
 * Ties a sound's playback to a scene component: enabling can start the clip, disabling stops it,
 * and the object's transform says where it is heard. Playing itself is inherited from
 * AudioPlayback. Reflect gives the type registry the settings and the playback calls under fixed
 * names.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Transform.h"

namespace fw {

void AudioSource::OnEnable() {
  // A source without a clip stays quiet here even with playOnAwake set.
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

AudioVec3 AudioSource::worldPosition() const {
  const Transform* t = transform();
  // Without a transform the position falls back to the base playback's own answer.
  if (!t) return AudioPlayback::worldPosition();
  const Vector3 p = t->position();
  return {p.x, p.y, p.z};
}

std::string AudioSource::outputGroupName() const {
  return std::string(AudioGroupName(outputGroup));
}

void AudioSource::SetOutputGroupName(const std::string& name) {
  // An unknown name leaves outputGroup unchanged and is only logged.
  if (auto group = AudioGroupFromName(name)) {
    outputGroup = *group;
  } else {
    Log::Warning("there is no audio group \"{}\"; the source stays in \"{}\"", name,
                 AudioGroupName(outputGroup));
  }
}

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
  t.Field("clip", &AudioSource::clip);
  // The group goes through the name accessors, so it is stored as text and not as an enum number.
  t.Property("outputGroup", &AudioSource::outputGroupName, &AudioSource::SetOutputGroupName);
  t.Field("loop", &AudioSource::loop);
  t.Field("playOnAwake", &AudioSource::playOnAwake);
  t.Field("mute", &AudioSource::mute);
  t.Field("ignoreListenerPause", &AudioSource::ignoreListenerPause);
  t.Field("volume", &AudioSource::volume);
  t.Field("pitch", &AudioSource::pitch);
  t.Field("spatialBlend", &AudioSource::spatialBlend);
  t.Field("minDistance", &AudioSource::minDistance);
  t.Field("maxDistance", &AudioSource::maxDistance);
  t.Field("rolloffMode", &AudioSource::rolloffMode);
  t.Operation("Play", &AudioSource::Play);
  t.Operation("Stop", &AudioSource::Stop);
  t.Operation("Pause", &AudioSource::Pause);
  t.Operation("UnPause", &AudioSource::UnPause);
}

}  // namespace fw
