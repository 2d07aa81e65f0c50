#pragma once
// Music written in code: a score of notes on a beat grid, and a mixing desk that turns it
// into a stereo clip. A looping score is rendered around a circle: a note or echo still
// ringing at the end continues from the start, and the reverb and echo run over the loop
// twice so their tails are already there on the first pass, so the loop has no seam.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/audio/SynthReverb.h"
#include "soundgen/MusicInstruments.h"

namespace fw::game {

struct NoteEvent {
  Instrument instrument;
  double beat;   ///< onset, in beats from the start
  double beats;  ///< held length
  double midi;
  float velocity;
};

class Score {
 public:
  Score(double bpm, int bars, int beatsPerBar = 4);

  double bpm() const { return bpm_; }
  int bars() const { return bars_; }
  int beatsPerBar() const { return beatsPerBar_; }
  double beatSeconds() const { return 60.0 / bpm_; }
  double lengthBeats() const { return static_cast<double>(bars_) * beatsPerBar_; }
  double seconds() const { return lengthBeats() * beatSeconds(); }
  double Bar(int bar) const { return static_cast<double>(bar) * beatsPerBar_; }

  /// Delays every second step of Hits and Line by this fraction of a step (0.0 straight,
  /// 0.33 a hard shuffle).
  void SetSwing(double fraction) { swing_ = fraction; }

  void Note(Instrument instrument, double beat, double beats, double midi, float velocity = 0.8f);
  /// A row of hits, one character per step: 'X' accent, 'x' hit, 'o' ghost, '.' rest; spaces
  /// and '|' are only for reading.
  void Hits(Instrument instrument, double startBeat, std::string_view pattern,
            double stepBeats = 0.25, double midi = 60.0, float velocity = 0.8f);
  /// A line of notes, one token per step: a note name ("C#5"), '-' holds the note before,
  /// '.' rests; '|' is only for reading.
  void Line(Instrument instrument, double startBeat, std::string_view tokens, double stepBeats,
            int transpose = 0, float velocity = 0.8f);
  void Chord(Instrument instrument, double beat, double beats, std::span<const int> notes,
             float velocity = 0.7f);
  /// Plays `notes` together on a rhythm, one character per step: 'X' accent, 'x' hit, '-'
  /// holds the hit before, '.' rests; spaces and '|' are only for reading.
  void Comp(Instrument instrument, double startBeat, std::string_view rhythm, double stepBeats,
            std::span<const int> notes, float velocity = 0.7f);
  /// Plays chord tones one per step: a digit is the index into `notes` (wrapping upwards
  /// an octave past the last tone), '-' holds, '.' rests.
  void Arpeggio(Instrument instrument, double startBeat, std::string_view order, double stepBeats,
                std::span<const int> notes, float velocity = 0.7f);

  const std::vector<NoteEvent>& events() const { return events_; }

 private:
  double Swung(double startBeat, int step, double stepBeats) const;

  double bpm_;
  int bars_;
  int beatsPerBar_;
  double swing_ = 0.0;
  std::vector<NoteEvent> events_;
};

struct BusMix {
  float gain = 0.0f;    ///< 0 leaves the instrument out
  float pan = 0.0f;     ///< -1 left .. +1 right (mono instruments)
  float reverb = 0.0f;  ///< send to the room
  float echo = 0.0f;    ///< wet level of the bus's echo
  float duck = 0.0f;    ///< 0..1: how far the kick pushes the bus down (the electro "pump")
};

struct MixDesk {
  std::array<BusMix, kInstrumentCount> buses{};
  ReverbSettings reverb{};
  EchoSettings echo{};  ///< delay and feedback for every bus with an echo send
  float drive = 1.2f;   ///< master saturation: 1 is clean
  BusMix& operator[](Instrument i) { return buses[static_cast<size_t>(i)]; }
  const BusMix& operator[](Instrument i) const { return buses[static_cast<size_t>(i)]; }
};

/// Renders the score to stereo, `frames` long (the score's length rounded to frames). With
/// `loop`, the clip repeats without a seam; otherwise its end fades out in a few hundredths
/// of a second.
SampleBuffer RenderScore(const Score& score, const MixDesk& desk, int64_t frames, bool loop,
                         uint64_t seed);

}  // namespace fw::game
