#pragma once
// Choosing where sound goes at start-up: OpenAL when the run has a window and a device
// opens, otherwise the null output, which follows every sound without playing it.

#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace fw {

/// Never null. `device` names an OpenAL device (empty: the default). Logs which output it
/// chose, and why when it had to fall back.
std::unique_ptr<AudioBackend> OpenAudioOutput(bool headless, const std::string& device = {});

}  // namespace fw
