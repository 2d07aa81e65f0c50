/*
 * Parses note names and chord symbols into MIDI numbers. All three public functions read the
 * letter and accidentals through LetterSemitones, which reports how many characters it used, so
 * NoteNumber can take what follows as an octave and ChordNotes as a chord suffix. Chord tones and
 * roots are then folded into the twelve semitones starting at a chosen lowest note.
 */
#include "soundgen/MusicTheory.h"

#include <algorithm>

namespace fw::game {
namespace {

// Semitones of a note letter with its accidentals above the C of its octave (B# is 12, Cb
// is -1); `used` is how many characters it took. -100 when it is not a note.
int LetterSemitones(std::string_view s, size_t& used) {
  static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  used = 0;
  if (s.empty() || s[0] < 'A' || s[0] > 'G') return -100;
  int semitones = kLetters[s[0] - 'A'];
  used = 1;
  while (used < s.size() && used < 3 && (s[used] == '#' || s[used] == 'b')) {
    semitones += s[used] == '#' ? 1 : -1;
    ++used;
  }
  return semitones;
}

int PitchClass(std::string_view s, size_t& used) {
  const int semitones = LetterSemitones(s, used);
  // Adding 24 keeps the remainder positive: Cb is -1, and 23 % 12 is 11.
  return semitones < -50 ? -1 : (semitones + 24) % 12;
}

struct Quality {
  std::string_view suffix;
  std::vector<int> intervals;
};

const std::vector<Quality>& Qualities() {
  static const std::vector<Quality> q = {
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}},  {"5", {0, 7}},
      {"add9", {0, 2, 4, 7}},  {"6", {0, 4, 7, 9}}, {"dim", {0, 3, 6}},
  };
  return q;
}

int Into(int pc, int lowest) {
  // The inner + 12 handles a negative remainder: E (4) above 47 gives -43 % 12 = -7, then 5, so
  // 52.
  return lowest + ((pc - lowest) % 12 + 12) % 12;
}

}  // namespace

int NoteNumber(std::string_view name) {
  size_t used = 0;
  const int semitones = LetterSemitones(name, used);
  if (semitones < -50) return -1;
  std::string_view rest = name.substr(used);
  bool negative = false;
  if (!rest.empty() && rest[0] == '-') {
    negative = true;
    rest.remove_prefix(1);
  }
  if (rest.size() != 1 || rest[0] < '0' || rest[0] > '9') return -1;
  const int octave = (rest[0] - '0') * (negative ? -1 : 1);
  // Octave -1 starts at 0, so C4 is 5 * 12 = 60; B#4 comes to 72, the same as C5.
  return (octave + 1) * 12 + semitones;
}

std::vector<int> ChordNotes(std::string_view symbol, int lowest) {
  size_t used = 0;
  const int root = PitchClass(symbol, used);
  if (root < 0) return {};
  const std::string_view suffix = symbol.substr(used);
  for (const Quality& q : Qualities()) {
    if (q.suffix != suffix) continue;
    std::vector<int> notes;
    // For F above 57 this gives 65, 57 and 60, which is why the sort is needed.
    for (int i : q.intervals)
      notes.push_back(Into(root + i, lowest));
    std::sort(notes.begin(), notes.end());
    return notes;
  }
  return {};
}

int ChordRoot(std::string_view symbol, int lowest) {
  size_t used = 0;
  const int root = PitchClass(symbol, used);
  return root < 0 ? -1 : Into(root, lowest);
}

}  // namespace fw::game
