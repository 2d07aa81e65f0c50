#pragma once
// Room and echo effects for the sound synthesiser: a small stereo reverb (parallel combs
// into series all-passes) and a tempo-synced echo. Both work in place on a buffer.
//
// For loops, pass `looped`: the effect first runs over the loop's end (for as long as its
// tail lasts, until it has fallen by 100 dB), so the reverb and echo of the end ring on into
// the start just as they will when the loop repeats.

#include "platform/audio/SynthBuffer.h"

namespace fw {

struct ReverbSettings {
  float roomSize = 0.7f;  ///< 0..1: longer tails
  float damping = 0.4f;   ///< 0..1: darker tails
  float wet = 0.25f;
  float dry = 1.0f;
  float width = 1.0f;  ///< 0 mono tail, 1 full stereo
};

void ApplyReverb(SampleBuffer& buffer, const ReverbSettings& settings, bool looped = false);

struct EchoSettings {
  double delaySeconds = 0.375;
  float feedback = 0.35f;
  float wet = 0.3f;
  bool pingPong = true;       ///< stereo buffers: repeats alternate left and right
  double lowPassHz = 4000.0;  ///< each repeat gets darker
};

void ApplyEcho(SampleBuffer& buffer, const EchoSettings& settings, bool looped = false);

}  // namespace fw
