/*
 * Tries OpenAL only when the run is not headless, and turns a failure to open it into a warning
 * and the null backend, so callers need no error path.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/OpenAlBackend.h"
#include "platform/core/Log.h"

namespace fw {

std::unique_ptr<AudioBackend> OpenAudioOutput(bool headless, const std::string& device) {
  if (headless) {
    Log::Info("audio: headless run, sound is followed but not played");
    return std::make_unique<NullAudioBackend>();
  }
  std::string error;
  if (auto openAl = OpenOpenAlBackend(device, error)) return openAl;
  Log::Warning("audio: {}; the game runs without sound", error);
  return std::make_unique<NullAudioBackend>();
}

}  // namespace fw
