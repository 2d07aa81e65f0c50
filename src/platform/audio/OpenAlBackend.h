#pragma once
// The game's audible output: OpenAL Soft. Clips are uploaded whole, the first time they play;
// voices are mapped onto a fixed pool of OpenAL sources. Loudness, including falling off with
// distance, is worked out by the audio system, so OpenAL's own distance model is off and its
// sources only carry a direction for panning.

#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace fw {

/// Opens the OpenAL device called `device` (empty: the default one). Returns null, with the
/// reason in `error`, when there is no such device or it cannot be used.
std::unique_ptr<AudioBackend> OpenOpenAlBackend(const std::string& device, std::string& error);

}  // namespace fw
