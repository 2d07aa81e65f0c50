/*
 * Turns the registered playbacks into one list of voices per frame. Update() moves every playback
 * on by the frame's time scaled by its pitch, reads the listener once, works out gain, pitch and
 * direction for the voices that have not stopped, submits the list to the backend and then records
 * the serials as sent. Playbacks are held as raw pointers, so each must be unregistered before it
 * is destroyed.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/NullAudioBackend.h"
#include "platform/core/StaticResets.h"

namespace fw {

AudioSystem& AudioSystem::Main() {
  // Never destroyed: sources held in static storage (the type registry's default instances)
  // unregister at exit, after any ordinary static would already be gone.
  static AudioSystem* system = new AudioSystem();
  return *system;
}

namespace {
// The listener, the mixer and the null output, as at start.
[[maybe_unused]] const bool kResetWithTestWorld =
    StaticResets::Add([] { AudioSystem::Main().Reset(); });
}  // namespace

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // backend_ is never left null, so Update() can call it unchecked.
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void AudioSystem::SetListenerVolume(float volume) {
  listenerVolume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::Register(AudioPlayback* playback) {
  playbacks_.push_back(playback);
}

void AudioSystem::Unregister(AudioPlayback* playback) {
  auto it = std::find(playbacks_.begin(), playbacks_.end(), playback);
  if (it != playbacks_.end()) playbacks_.erase(it);
}

ListenerPose AudioSystem::CurrentListener() const {
  return listener_ ? listener_->listenerPose() : ListenerPose{};
}

float AudioSystem::EffectivePitch(const AudioPlayback& p) const {
  // NaN falls back to normal speed, whereas a NaN volume is silent. std::clamp would let it
  // through.
  const float own = std::isnan(p.pitch) ? 1.0f : std::clamp(p.pitch, 0.0f, AudioMixer::kMaxPitch);
  return own * AudioMixer::Main().pitch(p.outputGroup);
}

float AudioSystem::DistanceFactor(const AudioPlayback& p, const ListenerPose& listener,
                                  AudioVec3* direction) const {
  const float blend = std::isnan(p.spatialBlend) ? 0.0f : std::clamp(p.spatialBlend, 0.0f, 1.0f);
  if (direction) *direction = {};
  if (blend == 0.0f) return 1.0f;
  const AudioVec3 offset = p.worldPosition() - listener.position;
  const float distance = Length(offset);
  const float full = DistanceGain(p.rolloffMode, distance, p.minDistance, p.maxDistance);
  // Very near the listener the direction stays zero, which avoids dividing by a vanishing
  // distance.
  if (direction && distance > 1e-4f) {
    const float k = blend / distance;
    *direction = {Dot(offset, listener.right) * k, Dot(offset, listener.up) * k,
                  Dot(offset, listener.forward) * k};
  }
  // Blend 0.5 with a full falloff gain of 0.2 gives 1 + (0.2 - 1) * 0.5 = 0.6.
  return 1.0f + (full - 1.0f) * blend;
}

float AudioSystem::SourceGain(const AudioPlayback& p, float distanceFactor) const {
  if (p.mute) return 0.0f;
  const float volume = std::isnan(p.volume) ? 0.0f : std::clamp(p.volume, 0.0f, 1.0f);
  // Left unclamped so that Collect() can apply a voice's own scale first: 1.5 with a scale of 0.5
  // gives 0.75, where clamping early would give 0.5.
  return volume * AudioMixer::Main().gain(p.outputGroup) * listenerVolume_ * distanceFactor;
}

float AudioSystem::EffectiveGain(const AudioPlayback& p) const {
  return std::clamp(SourceGain(p, DistanceFactor(p, CurrentListener(), nullptr)), 0.0f, 1.0f);
}

void AudioSystem::Advance(AudioPlayback& p, double realSeconds) {
  p.DropStaleClip();
  if (!p.sounding() || (listenerPaused_ && !p.ignoreListenerPause)) return;
  const double step = realSeconds * EffectivePitch(p);
  auto advance = [step](AudioPlayback::Voice& v, bool loop) {
    if (v.state != AudioPlayback::State::Playing || !v.clip) return;
    const double length = v.clip->length();
    v.position += step;
    if (v.position < length) return;
    if (loop && length > 0.0) {
      // Keeps the overshoot, so 2.5 s into a 1 s clip becomes 0.5. An empty clip never gets here,
      // as fmod by zero gives NaN.
      v.position = std::fmod(v.position, length);
    } else {
      // The end of the clip: stopped and back to the start. Not a Halt: what the output
      // still holds of it plays out.
      v.state = AudioPlayback::State::Stopped;
      v.position = 0.0;
    }
  };
  advance(p.main_, p.loop);
  for (AudioPlayback::Voice& v : p.oneShots_)
    advance(v, false);
  std::erase_if(p.oneShots_, [](const AudioPlayback::Voice& v) {
    return v.state == AudioPlayback::State::Stopped;
  });
}

void AudioSystem::Collect(const AudioPlayback& p, const ListenerPose& listener) {
  // Most sources wait silent for their moment: they cost no distance or gain.
  if (!p.sounding()) return;
  AudioVec3 direction;
  const float base = SourceGain(p, DistanceFactor(p, listener, &direction));
  const float pitch = EffectivePitch(p);
  // Held and paused voices are still listed, with audible false; leaving them out would tell the
  // backend they had ended.
  const bool held = listenerPaused_ && !p.ignoreListenerPause;
  auto emit = [&](const AudioPlayback::Voice& v, bool loop) {
    if (v.state == AudioPlayback::State::Stopped || !v.clip) return;
    VoiceOutput& out = outputs_.emplace_back();
    out.id = v.id;
    out.clip = v.clip.get();
    out.serial = v.serial;
    // True until this serial has been submitted once. The output then begins at startPosition, not
    // at a position Advance() has already moved on.
    out.restarted = v.serial != v.submittedSerial;
    out.startPosition = v.startPosition;
    out.position = v.position;
    out.audible = v.state == AudioPlayback::State::Playing && !held && pitch > 0.0f;
    out.loop = loop;
    out.gain = std::clamp(base * v.volumeScale, 0.0f, 1.0f);
    out.pitch = pitch;
    out.direction = direction;
  };
  emit(p.main_, p.loop);
  for (const AudioPlayback::Voice& v : p.oneShots_)
    emit(v, false);
}

void AudioSystem::Update(double realSeconds) {
  // The negated test also turns NaN into 0.
  if (!(realSeconds > 0.0)) realSeconds = 0.0;
  for (AudioPlayback* p : playbacks_)
    Advance(*p, realSeconds);
  const ListenerPose listener = CurrentListener();
  outputs_.clear();
  for (AudioPlayback* p : playbacks_)
    Collect(*p, listener);
  backend_->Submit(outputs_);
  // Has to follow Collect(), which compares the two serials to find restarts.
  for (AudioPlayback* p : playbacks_) {
    p->main_.submittedSerial = p->main_.serial;
    for (AudioPlayback::Voice& v : p->oneShots_)
      v.submittedSerial = v.serial;
  }
}

// playbacks_ and nextVoiceId_ are left alone, so voice ids are not reused after a reset.
void AudioSystem::Reset() {
  listenerPaused_ = false;
  listenerVolume_ = 1.0f;
  listener_ = nullptr;
  AudioMixer::Main().Reset();
  SetBackend(nullptr);
}

}  // namespace fw
