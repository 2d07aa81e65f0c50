#pragma once
// Note names and chord symbols for the music written in code: "C#5" is a MIDI note number,
// "Am7" a set of chord tones voiced close together above a given note.

#include <string_view>
#include <vector>

namespace fw::game {

/// MIDI number of a note name such as "C4" (60), "F#3", "Bb2"; -1 when it is not one.
int NoteNumber(std::string_view name);

/// The tones of a chord symbol (root, then "", "m", "7", "m7", "maj7", "sus2", "sus4", "5",
/// "add9", "6", "dim"), each moved into the octave starting at `lowest`, sorted upwards; so
/// a run of chords voiced with one `lowest` moves smoothly. Empty when the symbol is unknown.
std::vector<int> ChordNotes(std::string_view symbol, int lowest);

/// The root of a chord symbol in the octave starting at `lowest`; -1 when unknown.
int ChordRoot(std::string_view symbol, int lowest);

}  // namespace fw::game
