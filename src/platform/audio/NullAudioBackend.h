#pragma once
// The silent output of headless runs and tests. It plays nothing but keeps the last
// submission, so a test can see what would have been heard.

#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace fw {

class NullAudioBackend final : public AudioBackend {
 public:
  std::string_view name() const override { return "null"; }
  void Submit(std::span<const VoiceOutput> voices) override {
    voices_.assign(voices.begin(), voices.end());
  }
  void StopVoice(uint64_t id) override { ++stops_; }

  const std::vector<VoiceOutput>& lastVoices() const { return voices_; }
  int stopCount() const { return stops_; }

 private:
  std::vector<VoiceOutput> voices_;
  int stops_ = 0;
};

}  // namespace fw
