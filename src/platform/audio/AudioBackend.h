#pragma once
// What the audio system hands to an output once per update. The system keeps the state of
// every sound (positions, ends, loops, pauses) the same whatever the output, so a headless
// run follows exactly what a player would hear; a backend only makes it audible.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/audio/AudioSpatial.h"

namespace fw {

class AudioClip;

struct VoiceOutput {
  uint64_t id = 0;                  ///< stable while the voice lives
  const AudioClip* clip = nullptr;  ///< never null
  uint32_t serial = 0;              ///< changes when the voice is started again or moved
  /// The serial changed since the last update: start the voice at startPosition (where it
  /// was started or moved to; position has already run ahead by this update). Otherwise a
  /// backend that meets the voice for the first time joins it at position.
  bool restarted = false;
  double startPosition = 0.0;  ///< seconds
  double position = 0.0;       ///< seconds: where the voice is now
  bool audible = false;        ///< playing, not paused (by itself or the listener), pitch > 0
  bool loop = false;
  float gain = 1.0f;   ///< everything combined: source, group, listener, distance
  float pitch = 1.0f;  ///< source × group
  /// Direction of the sound in the listener's frame (x right, y up, z ahead), scaled by the
  /// spatial blend: zero for a flat 2D sound.
  AudioVec3 direction{};
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::string_view name() const = 0;
  /// Every voice that is playing or paused, once per update. A voice that is no longer
  /// listed reached its end by itself: the backend may let what it still has of it play out.
  virtual void Submit(std::span<const VoiceOutput> voices) = 0;
  /// A voice was stopped on purpose (Stop, or its source went away): silence it now.
  virtual void StopVoice(uint64_t id) = 0;
};

}  // namespace fw
