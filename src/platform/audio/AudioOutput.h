#pragma once
// Choosing where sound goes at start-up: OpenAL when the run has a window and a device
// opens, otherwise the null output, which follows every sound without playing it.

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace fw {

/// Never null. Logs which output it chose, and why when it had to fall back.
std::unique_ptr<AudioBackend> OpenAudioOutput(bool headless);

}  // namespace fw
