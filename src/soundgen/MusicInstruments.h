#pragma once
// The instruments of the game's music: a drum kit, basses, pads, plucks, leads, a crunchy
// power-chord "guitar", chip-tune voices, bells and a noise riser. Each renders one note.

#include <cstdint>

#include "platform/audio/SynthBuffer.h"

namespace fw::game {

enum class Instrument : uint8_t {
  Kick,
  Snare,
  Clap,
  HatClosed,
  HatOpen,
  Crash,
  Tom,
  Shaker,
  Bass,       ///< picked bass, a little growl
  SynthBass,  ///< detuned saws over a sub, filter snap
  ChipBass,   ///< stepped triangle
  Pad,        ///< wide, soft, detuned saws
  Pluck,
  PowerChord,  ///< root, fifth and octave, driven
  Lead,        ///< saw lead with delayed vibrato
  ChipLead,    ///< narrow square with vibrato
  Arp,         ///< short thin square blips
  Bell,
  Brass,
  Riser,  ///< noise sweeping up over the held length
  Count
};
constexpr int kInstrumentCount = static_cast<int>(Instrument::Count);

/// Whether the instrument's sound has noise in it, so two hits of the same note differ.
bool UsesNoise(Instrument instrument);

/// One note: `midi` pitch (drums ignore it, toms use it), held `heldSeconds`, `velocity` 0..1.
/// Returns the note's sound from its onset (mono, or stereo for the wide instruments),
/// including the ring after it is let go. `seed` makes its noise.
SampleBuffer RenderNote(Instrument instrument, double midi, double heldSeconds, float velocity,
                        uint64_t seed);

}  // namespace fw::game
