/*
 * Starts, pauses, stops and seeks one source's main voice and the one-shots layered over it. Most
 * calls only change state, position and serial, which AudioSystem can read because each source
 * registers with it for its lifetime; halting a sounding voice also tells the backend at once. The
 * clip field is public, so methods that act on the main voice first check whether it was
 * reassigned.
 */
#include "platform/audio/AudioPlayback.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

namespace fw {
namespace {
// More one-shots than this on one source are not heard apart anyway; the oldest goes.
constexpr size_t kMaxOneShots = 16;
}  // namespace

AudioPlayback::AudioPlayback() {
  AudioSystem::Main().Register(this);
}

AudioPlayback::~AudioPlayback() {
  // Voices are silenced while the source is still registered.
  Stop();
  AudioSystem::Main().Unregister(this);
}

void AudioPlayback::Start(Voice& voice, double from) {
  AudioSystem& system = AudioSystem::Main();
  // A restarted voice keeps its id; the raised serial is what marks the new start.
  if (voice.id == 0) voice.id = system.NextVoiceId();
  voice.state = State::Playing;
  voice.position = from;
  voice.startPosition = from;
  ++voice.serial;
}

// A stopped voice is rewound too, so SetTime(3), Stop, Play begins at 0.
void AudioPlayback::Halt(Voice& voice) {
  if (voice.state != State::Stopped && voice.id != 0)
    AudioSystem::Main().backend().StopVoice(voice.id);
  voice.state = State::Stopped;
  voice.position = 0.0;
  ++voice.serial;
}

void AudioPlayback::DropStaleClip() {
  if (main_.clip == clip) return;
  Halt(main_);
  main_.clip = clip;
}

void AudioPlayback::Play() {
  DropStaleClip();
  if (!canPlay()) {
    Log::Debug("an audio source that is not enabled was asked to play");
    return;
  }
  if (!clip) {
    Log::Debug("an audio source was asked to play with no clip");
    return;
  }
  const double from = main_.state == State::Stopped ? main_.position : 0.0;
  // A position at the end starts over: seeking a 5 s clip without loop to 9 stores 5, and Play
  // then begins at 0.
  Start(main_, from < clip->length() ? from : 0.0);
}

void AudioPlayback::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot || !canPlay()) return;
  if (oneShots_.size() >= kMaxOneShots) {
    // Halt needs the voice's id, so it comes before the erase; new voices go to the back, which
    // keeps the oldest in front.
    Halt(oneShots_.front());
    oneShots_.erase(oneShots_.begin());
  }
  Voice& voice = oneShots_.emplace_back();
  voice.clip = oneShot;
  voice.volumeScale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
  Start(voice, 0.0);
}

void AudioPlayback::Stop() {
  DropStaleClip();
  Halt(main_);
  for (Voice& v : oneShots_)
    Halt(v);
  oneShots_.clear();
}

void AudioPlayback::Pause() {
  DropStaleClip();
  if (main_.state == State::Playing) main_.state = State::Paused;
  for (Voice& v : oneShots_) {
    if (v.state == State::Playing) v.state = State::Paused;
  }
}

void AudioPlayback::UnPause() {
  DropStaleClip();
  if (main_.state == State::Paused) main_.state = State::Playing;
  for (Voice& v : oneShots_) {
    if (v.state == State::Paused) v.state = State::Playing;
  }
}

bool AudioPlayback::isPlaying() const {
  // A const method cannot drop a stale clip, so a reassigned one simply counts as not playing.
  if (main_.state == State::Playing && main_.clip == clip) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [](const Voice& v) { return v.state == State::Playing; });
}

float AudioPlayback::time() const {
  return main_.clip == clip ? static_cast<float>(main_.position) : 0.0f;
}

void AudioPlayback::SetTime(float seconds) {
  DropStaleClip();
  if (!clip) return;
  const double length = clip->length();
  double t = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
  if (length <= 0.0) {
    t = 0.0;
  } else if (t >= length) {
    // On a 3 s clip, 7.5 becomes 1.5 when looping and 3 otherwise.
    t = loop ? std::fmod(t, length) : length;
  }
  main_.position = t;
  // A stopped voice needs no new serial here, since Start sets its start position and raises the
  // serial.
  if (main_.state != State::Stopped) {
    main_.startPosition = t;
    ++main_.serial;
  }
}

}  // namespace fw
