/*
 * Builds sound clips, makes deferred samples on first use, and translates between clips and the
 * names that stand for them in files. Both factories go through one private constructor that
 * forces the format into range, and data() later holds the samples to the length fixed there. Name
 * lookup goes through a single replaceable resolver shared by the whole program.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"

namespace fw {
namespace {
uint64_t g_nextClipId = 1;

// A function-local static is built on first use, so it is ready even for code that runs during
// static initialisation.
AudioClipResolver& Resolver() {
  static AudioClipResolver resolver;
  return resolver;
}

// Only the initialiser matters: it registers the reset at start-up, and the constant itself is
// never read.
[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add([] { Resolver() = nullptr; });
}  // namespace

void SetAudioClipResolver(AudioClipResolver resolver) {
  Resolver() = std::move(resolver);
}

AudioClipPtr ResolveAudioClip(std::string_view name) {
  return Resolver() ? Resolver()(name) : nullptr;
}

std::string ReflectCustom<AudioClipPtr>::ToText(const AudioClipPtr& clip) {
  return clip ? clip->name() : std::string();
}

// An unknown name returns false and leaves the clip as it was; empty text succeeds and clears it,
// mirroring what ToText writes for null.
bool ReflectCustom<AudioClipPtr>::FromText(AudioClipPtr& clip, std::string_view text) {
  if (text.empty()) {
    clip = nullptr;
    return true;
  }
  AudioClipPtr found = ResolveAudioClip(text);
  if (!found) return false;
  clip = std::move(found);
  return true;
}

// Out-of-range formats are adjusted, not refused: 6 channels become 2, and a frequency of 0
// becomes 44100, which keeps length() from dividing by zero.
AudioClip::AudioClip(std::string name, int channels, int frequency, int64_t frames)
    : name_(std::move(name)),
      channels_(std::clamp(channels, 1, 2)),
      frequency_(frequency > 0 ? frequency : 44100),
      frames_(std::max<int64_t>(frames, 0)),
      id_(g_nextClipId++) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<int16_t> samples) {
  const int c = std::clamp(channels, 1, 2);
  // Integer division drops an incomplete frame: 5 stereo samples make 2 frames, and the resize
  // below trims the data to 4.
  std::shared_ptr<AudioClip> clip(
      new AudioClip(std::move(name), c, frequency, static_cast<int64_t>(samples.size()) / c));
  samples.resize(static_cast<size_t>(clip->frames_ * c));  // drop half a frame, if any
  clip->data_ = std::move(samples);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::CreateDeferred(std::string name, int channels, int frequency,
                                                     int64_t frames, Loader loader) {
  std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), channels, frequency, frames));
  clip->loader_ = std::move(loader);
  return clip;
}

const std::vector<int16_t>& AudioClip::data() const {
  if (loader_) {
    Loader loader = std::move(loader_);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly; loaded()
    // and the test above depend on that to run the loader once.
    loader_ = nullptr;
    data_ = loader();
    const size_t expected = static_cast<size_t>(frames_ * channels_);
    if (data_.size() != expected) {
      // The length was promised up front and playback positions rely on it: keep the
      // promise with silence or a cut rather than reading past the end.
      Log::Error("sound '{}' came out with {} samples instead of {}", name_, data_.size(),
                 expected);
      // For 100 stereo frames 200 samples are expected: 150 would gain 50 zeros, and 230 would
      // lose the last 30.
      data_.resize(expected, 0);
    }
  }
  return data_;
}

}  // namespace fw
