#pragma once
// Shared by the audio tests: a fresh audio system with a null output the test can read, and
// clips of an exact length.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioPlayback.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"

namespace fw {

/// A silent clip `seconds` long at 1000 frames a second, so positions are easy to read.
inline AudioClipPtr ClipOfSeconds(double seconds, const char* name = "test") {
  const size_t frames = static_cast<size_t>(seconds * 1000.0 + 0.5);
  return AudioClip::Create(name, 1, 1000, std::vector<int16_t>(frames, 0));
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioSystem::Main().Reset();
    auto output = std::make_unique<NullAudioBackend>();
    output_ = output.get();
    AudioSystem::Main().SetBackend(std::move(output));
  }
  void TearDown() override { AudioSystem::Main().Reset(); }

  static void Update(double seconds) { AudioSystem::Main().Update(seconds); }
  /// A source playing a silent clip of `seconds`.
  static std::unique_ptr<AudioPlayback> Playing(double seconds, bool loop = false) {
    auto source = std::make_unique<AudioPlayback>();
    source->clip = ClipOfSeconds(seconds);
    source->loop = loop;
    source->Play();
    return source;
  }
  static AudioMixer& mixer() { return AudioMixer::Main(); }
  /// What the output was last given for the voice of `clip`, or null.
  const VoiceOutput* VoiceOf(const AudioClipPtr& clip) const {
    for (const VoiceOutput& v : output_->lastVoices()) {
      if (v.clip == clip.get()) return &v;
    }
    return nullptr;
  }

  NullAudioBackend* output_ = nullptr;
};

}  // namespace fw
