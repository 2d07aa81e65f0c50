#pragma once
// A sound in memory: 16-bit PCM, mono or stereo, at its own sample rate.
//
// A clip may be made with its samples at hand, or deferred: its length is known at once and
// the samples are produced the first time something needs them (the OpenAL backend when it
// first plays the clip). Headless runs, which only follow playback positions, never pay
// for making a sound they do not hear.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class AudioClip : public std::enable_shared_from_this<AudioClip> {
 public:
  using Loader = std::function<std::vector<int16_t>()>;

  static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                           std::vector<int16_t> samples);
  /// `frames` per channel; `loader` returns channels × frames interleaved samples.
  static std::shared_ptr<AudioClip> CreateDeferred(std::string name, int channels, int frequency,
                                                   int64_t frames, Loader loader);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  /// Sample rate in Hz.
  int frequency() const { return frequency_; }
  /// Length in sample frames (per channel).
  int64_t samples() const { return frames_; }
  /// Length in seconds.
  double length() const { return static_cast<double>(frames_) / frequency_; }
  /// Interleaved samples; a deferred clip makes them now.
  const std::vector<int16_t>& data() const;
  bool loaded() const { return !loader_; }
  /// Unique for the run: backends key their uploads by it, never by address.
  uint64_t id() const { return id_; }

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

 private:
  AudioClip(std::string name, int channels, int frequency, int64_t frames);

  std::string name_;
  int channels_;
  int frequency_;
  int64_t frames_;
  uint64_t id_;
  mutable std::vector<int16_t> data_;
  mutable Loader loader_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

/// Finds a clip by name for scene and template files, which name their clips. The game
/// points this at its sound bank; with none set, no name resolves.
using AudioClipResolver = std::function<AudioClipPtr(std::string_view name)>;
void SetAudioClipResolver(AudioClipResolver resolver);
/// The clip called `name`, or null when there is no resolver or it does not know the name.
AudioClipPtr ResolveAudioClip(std::string_view name);

template <class V>
struct ReflectCustom;
/// A clip field is written in files as the clip's name ("" for none); a name nobody knows
/// fails the load of the file, which then names the entry.
template <>
struct ReflectCustom<AudioClipPtr> {
  static std::string ToText(const AudioClipPtr& clip);
  static bool FromText(AudioClipPtr& clip, std::string_view text);
};

}  // namespace fw
