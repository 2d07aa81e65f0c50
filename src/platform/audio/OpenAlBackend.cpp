/*
 * Plays the audio system's voice list on a pool of OpenAL sources. Submit() matches voices to
 * sources by id and applies their settings; voices missing from the list become orphans, and those
 * not looping play out before their sources go back to the free list. A changed serial makes a
 * source stop and seek again. Clip data is cached in buffers by clip id and swept now and then.
 * The context is made current before the backend is built, and its al calls depend on that.
 */
#include "platform/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLibraryLog.h"
#include "platform/core/Log.h"

namespace fw {
namespace {

// Enough for every sound a level plays at once, well inside what OpenAL Soft mixes.
constexpr size_t kMaxSources = 64;

class OpenAlBackend final : public AudioBackend {
 public:
  OpenAlBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alDistanceModel(AL_NONE);
  }

  // Sources let go of their buffers first, since OpenAL refuses to delete an attached buffer, and
  // the context must not be current when it is destroyed.
  ~OpenAlBackend() override {
    for (auto& [id, voice] : voices_)
      Release(voice.source);
    for (const Orphan& o : orphans_)
      Release(o.source);
    if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    for (auto& [id, buffer] : buffers_)
      alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
    ForwardAudioLibraryLog();
  }

  std::string_view name() const override { return "OpenAL"; }

  void Submit(std::span<const VoiceOutput> voices) override {
    ++frame_;
    for (const VoiceOutput& v : voices)
      Apply(v);
    // Voices the system no longer lists ended by themselves: let OpenAL play out the little
    // it has left rather than cut it.
    for (auto it = voices_.begin(); it != voices_.end();) {
      if (it->second.frame == frame_) {
        ++it;
        continue;
      }
      orphans_.push_back({it->second.source, it->second.clipId});
      it = voices_.erase(it);
    }
    std::erase_if(orphans_, [this](const Orphan& o) {
      ALint state = AL_STOPPED, looping = AL_FALSE;
      alGetSourcei(o.source, AL_SOURCE_STATE, &state);
      alGetSourcei(o.source, AL_LOOPING, &looping);
      // A looping orphan would never stop by itself, and a paused one would hold its source for
      // good, so both are released.
      if (state == AL_PLAYING && !looping) return false;
      Release(o.source);
      return true;
    });
    CollectBuffers();
  }

  // Cuts the sound at once, unlike a voice that merely drops out of Submit().
  void StopVoice(uint64_t id) override {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Release(it->second.source);
    voices_.erase(it);
  }

 private:
  struct Voice {
    ALuint source = 0;
    uint32_t serial = 0;
    // Clip whose buffer is attached, or 0 for none.
    uint64_t clipId = 0;
    uint64_t frame = 0;
    // Tells a finished source from one that has not begun, as both can report AL_STOPPED.
    bool started = false;
  };
  struct Orphan {
    ALuint source;
    uint64_t clipId;
  };
  struct Buffer {
    ALuint name = 0;
    std::weak_ptr<const AudioClip> clip;
  };

  void Apply(const VoiceOutput& v) {
    auto it = voices_.find(v.id);
    const bool known = it != voices_.end();
    if (!known) {
      const ALuint source = Acquire();
      // Nothing is recorded, so the next Submit() tries again, by then usually from the voice's
      // current position.
      if (source == 0) return;
      it = voices_.emplace(v.id, Voice{source}).first;
    }
    Voice& voice = it->second;
    voice.frame = frame_;
    const ALuint s = voice.source;
    if (!known || voice.serial != v.serial) {
      // Stopping comes first because OpenAL rejects a buffer change on a playing or paused source.
      alSourceStop(s);
      if (voice.clipId != v.clip->id()) {
        const ALuint buffer = BufferFor(*v.clip);
        alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
        // After a failed upload the serial is still stored below, so another attempt waits for a
        // new serial instead of coming every frame.
        voice.clipId = buffer ? v.clip->id() : 0;
      }
      // A voice new to this backend but not restarted, as after a change of output, joins where it
      // is: 3.2 s in, it starts at 3.2.
      const double offset = v.restarted ? v.startPosition : v.position;
      alSourcef(s, AL_SEC_OFFSET, static_cast<ALfloat>(std::max(offset, 0.0)));
      voice.serial = v.serial;
      voice.started = false;
    }
    if (voice.clipId == 0) return;
    alSourcef(s, AL_GAIN, v.gain);
    // Pitch 0 comes with audible false and is paused below; the floor keeps the value positive.
    alSourcef(s, AL_PITCH, std::max(v.pitch, 0.001f));
    alSourcei(s, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
    // OpenAL is right-handed with the listener looking down −Z; the game's "ahead" is +Z.
    alSource3f(s, AL_POSITION, v.direction.x, v.direction.y, -v.direction.z);
    ALint state = AL_INITIAL;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    if (v.audible) {
      // A source OpenAL finished a moment before the system did must not start over.
      const bool canStart =
          state == AL_INITIAL || state == AL_PAUSED || (state == AL_STOPPED && !voice.started);
      if (canStart) {
        alSourcePlay(s);
        voice.started = true;
      }
    } else if (state == AL_PLAYING) {
      alSourcePause(s);
    }
  }

  ALuint Acquire() {
    if (!free_.empty()) {
      const ALuint s = free_.back();
      free_.pop_back();
      return s;
    }
    if (sources_.size() >= kMaxSources) {
      if (!warnedFull_)
        Log::Warning("OpenAL: every one of {} sources is busy; a sound is dropped", kMaxSources);
      warnedFull_ = true;
      return 0;
    }
    ALuint s = 0;
    // Clears any older error, so the check below covers only alGenSources().
    alGetError();
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) return 0;
    // Positions count from the listener, so the listener itself never has to move.
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(s, AL_ROLLOFF_FACTOR, 0.0f);
    sources_.push_back(s);
    return s;
  }

  void Release(ALuint s) {
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, 0);
    free_.push_back(s);
  }

  ALuint BufferFor(const AudioClip& clip) {
    auto it = buffers_.find(clip.id());
    if (it != buffers_.end()) return it->second.name;
    const std::vector<int16_t>& data = clip.data();
    // 0 is also OpenAL's null buffer, so Apply() can attach it to detach the previous clip.
    if (data.empty()) return 0;
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    // The size is in bytes: 1000 stereo frames are 2000 samples, or 4000 bytes.
    alBufferData(buffer, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                 static_cast<ALsizei>(data.size() * sizeof(int16_t)), clip.frequency());
    if (alGetError() != AL_NO_ERROR) {
      Log::Error("OpenAL: cannot upload the sound '{}'", clip.name());
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    buffers_[clip.id()] = {buffer, clip.weak_from_this()};
    return buffer;
  }

  // Frees the buffers of clips nobody holds any more, once no source still plays them.
  void CollectBuffers() {
    if (frame_ % 120 != 0) return;
    for (auto it = buffers_.begin(); it != buffers_.end();) {
      // An orphan can outlast its clip, so an expired clip alone is not enough.
      if (!it->second.clip.expired() || InUse(it->first)) {
        ++it;
        continue;
      }
      alDeleteBuffers(1, &it->second.name);
      it = buffers_.erase(it);
    }
  }

  bool InUse(uint64_t clipId) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [clipId](const auto& entry) { return entry.second.clipId == clipId; }) ||
           std::any_of(orphans_.begin(), orphans_.end(),
                       [clipId](const Orphan& o) { return o.clipId == clipId; });
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<ALuint> sources_;
  // Idle entries of sources_, which itself keeps every name for the destructor to delete.
  std::vector<ALuint> free_;
  std::unordered_map<uint64_t, Voice> voices_;
  std::vector<Orphan> orphans_;
  std::unordered_map<uint64_t, Buffer> buffers_;
  uint64_t frame_ = 0;
  bool warnedFull_ = false;
};

}  // namespace

namespace {
// About -4.4 dB.
constexpr float kOutputHeadroom = 0.6f;
}  // namespace

std::unique_ptr<AudioBackend> OpenOpenAlBackend(const std::string& deviceName, std::string& error) {
  CaptureAudioLibraryLog();
  ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
  ForwardAudioLibraryLog();
  if (!device) {
    error = deviceName.empty() ? "no audio device could be opened"
                               : "the audio device \"" + deviceName + "\" could not be opened";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    error = "the audio device refused a context";
    // No backend owns the handles yet, so they are released here, context before device.
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  // Headroom for the whole mix: the engine, a skid, a landing and a row of coins at once
  // would otherwise reach full scale and be clipped by the device.
  alListenerf(AL_GAIN, kOutputHeadroom);
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  Log::Info("audio: OpenAL on \"{}\"", name ? name : "the default device");
  return std::make_unique<OpenAlBackend>(device, context);
}

}  // namespace fw
