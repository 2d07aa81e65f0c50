// The game's music: three level tracks, each in its own key, tempo and feel, and the menu's
// intro and loop. All of it is written here as scores on a beat grid.
//
//   music_level_1  "Redline Rally"  150 BPM, E major: driving arcade rock
//   music_level_2  "Neon Boost"     128 BPM, A minor: pumping electro with a big hook
//   music_level_3  "Pixel Drift"    112 BPM, G major: swung chip-tune funk
//   music_menu_*   "Garage Sun"     110 BPM, F major: bright and laid back

#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "soundgen/MusicSequencer.h"
#include "soundgen/MusicTheory.h"
#include "soundgen/SynthRecipes.h"

namespace fw::game {
namespace {

using I = Instrument;

// Chord tones and roots, voiced in the register each part plays in.
std::vector<int> Tones(std::string_view chord, int lowest) {
  return ChordNotes(chord, lowest);
}
std::vector<int> Root(std::string_view chord, int lowest) {
  return {ChordRoot(chord, lowest)};
}

// A track's mix: each instrument's bus, the echo in beats of the track's tempo, the room.
struct Room {
  // In beats, so the repeats keep their place on the grid at any tempo: 0.75 at 150 BPM is 0.75 *
  // 0.4 = 0.3 s.
  double echoBeats;
  float echoFeedback;
  float roomSize;
  float drive;
};
// Starts from a desk where every gain is 0, so an instrument missing from buses is silent even if
// the score has notes for it. A new part in a score needs an entry in its track's list too.
MixDesk Desk(double bpm, const Room& room,
             std::initializer_list<std::pair<Instrument, BusMix>> buses) {
  MixDesk desk;
  for (const auto& [instrument, mix] : buses)
    desk[instrument] = mix;
  desk.echo.delaySeconds = 60.0 / bpm * room.echoBeats;
  desk.echo.feedback = room.echoFeedback;
  desk.reverb.roomSize = room.roomSize;
  desk.drive = room.drive;
  return desk;
}

// ---------------------------------------------------------------------------------------------
// Redline Rally: rock, 150 BPM, E major, 48 bars.

constexpr double kRallyBpm = 150.0;
// Bars 0-3 intro, 4-11 verse, 12-15 pre-chorus, 16-23 chorus, 24-27 break, 28-35 second verse,
// 36-43 chorus, 44-47 outro. The sections use these fixed numbers, so changing the count means
// moving them as well.
constexpr int kRallyBars = 48;

// Each pattern is one bar: 16 characters at a quarter beat make 4 beats. Kick and snare use the
// default velocity of 0.8, so an 'X' reaches 1.0, while the hats sit lower at 0.55.
void RallyDrums(Score& s, int bar, std::string_view kick, std::string_view snare,
                std::string_view hats, I hat = I::HatClosed) {
  s.Hits(I::Kick, s.Bar(bar), kick);
  s.Hits(I::Snare, s.Bar(bar), snare);
  s.Hits(hat, s.Bar(bar), hats, 0.25, 60, 0.55f);
}

void RallyFill(Score& s, int bar) {
  s.Hits(I::Kick, s.Bar(bar), "X.......x.......");
  s.Hits(I::Snare, s.Bar(bar), "....X...x.xxXxXX");
  // The toms cover the last two beats of the bar: 8 steps of 0.25 from beat 2. Both pitches strike
  // together on step 2.
  s.Hits(I::Tom, s.Bar(bar) + 2.0, "..x.x...", 0.25, 50, 0.8f);
  s.Hits(I::Tom, s.Bar(bar) + 2.0, "x.x.....", 0.25, 43, 0.85f);
}

SampleBuffer MakeRally() {
  Score s(kRallyBpm, kRallyBars);
  const std::array<std::string_view, 4> verse = {"E", "B", "C#m", "A"};
  const std::array<std::string_view, 8> chorus = {"E", "B", "C#m", "A", "E", "B", "A", "B"};
  const std::array<std::string_view, 4> intro = {"E", "E", "A", "B"};
  const std::array<std::string_view, 4> pre = {"F#m", "A", "B", "B"};
  const std::array<std::string_view, 4> brk = {"C#m", "A", "E", "B"};

  // Eight rhythm characters of half a beat fill a bar. chordOf gets the bar counted from the
  // section's start, not from the start of the track, so the same chord list serves wherever the
  // section is placed.
  auto section = [&](int first, int bars, auto chordOf, std::string_view chug,
                     std::string_view bassRhythm) {
    for (int b = 0; b < bars; ++b) {
      const std::string_view c = chordOf(b);
      // The power chord adds its own fifth and octave to the root.
      s.Comp(I::PowerChord, s.Bar(first + b), chug, 0.5, Root(c, 47), 0.8f);
      s.Comp(I::Bass, s.Bar(first + b), bassRhythm, 0.5, Root(c, 28), 0.85f);
    }
  };

  // Intro and outro: the riff.
  for (int first : {0, 44}) {
    section(
        first, 4, [&](int b) { return intro[b]; }, "x x X - x x X -", "x x x x x x x x");
    for (int b = 0; b < 3; ++b) {
      RallyDrums(s, first + b, "X...x...X.x.x...", "....X.......X...", "x.x.x.x.x.x.x.x.");
    }
    RallyFill(s, first + 3);
  }
  s.Note(I::Crash, s.Bar(0), 4, 60, 0.9f);

  // Verses: palm-muted chugs, an arpeggio on top; the second verse sings.
  for (int first : {4, 28}) {
    section(
        first, 8, [&](int b) { return verse[b % 4]; }, "x x x x x x x x", "x x x x x x x x");
    for (int b = 0; b < 8; ++b) {
      RallyDrums(s, first + b, "X.......x.x.....", "....X.......X...", "x.x.x.x.x.x.x.x.");
      // A triad has three tones, so digit 3 wraps to the lowest one an octave up: for E the digits
      // 0 to 3 are 64, 68, 71 and 76.
      s.Arpeggio(I::Pluck, s.Bar(first + b), "0 1 2 1 3 2 1 2", 0.5, Tones(verse[b % 4], 64), 0.5f);
    }
    s.Note(I::Crash, s.Bar(first), 4, 60, 0.8f);
  }
  // Eight tokens of half a beat make a bar, and the 64 tokens here fill bars 28-35. Each '-' adds
  // half a beat, so the opening "B4 - -" lasts 1.5 beats.
  s.Line(I::Lead, s.Bar(28),
         "B4 - - G#4 B4 - C#5 B4 | D#5 - - - B4 - - - | C#5 - - B4 C#5 - E5 - | C#5 - - - . . . . |"
         "B4 - - G#4 B4 - C#5 B4 | D#5 - F#5 - D#5 - B4 - | E5 - - - C#5 - E5 - | A4 - - - - - . .",
         0.5, 0, 0.7f);

  // Pre-chorus: pushes that climb.
  section(
      12, 4, [&](int b) { return pre[b]; }, "X - - x - x X -", "x x x x x x x x");
  for (int b = 0; b < 3; ++b) {
    RallyDrums(s, 12 + b, "X..x..x.X..x..x.", "....X.......X...", "x.x.x.x.x.x.x.x.");
  }
  RallyFill(s, 15);
  // Two bars long from bar 14, so the sweep ends as the chorus starts at bar 16.
  s.Note(I::Riser, s.Bar(14), 8, 60, 0.5f);

  // Choruses: open chords, the hook.
  for (int first : {16, 36}) {
    section(
        first, 8, [&](int b) { return chorus[b]; }, "X - - - x - X -", "x x X x x x X x");
    for (int b = 0; b < 8; ++b) {
      if (b == 7) {
        RallyFill(s, first + b);
      } else {
        RallyDrums(s, first + b, "X...x...X.x.x...", "....X.......X...", "x.x.x.x.x.x.x.x.",
                   I::HatOpen);
      }
      if (b % 2 == 0) s.Note(I::Crash, s.Bar(first + b), 4, 60, 0.7f);
    }
    // The strings are joined before they are read, so the space that ends a piece in mid-bar
    // matters: without it '-' and 'F#5' would merge into one token, which is no note, and all
    // later notes would come a step early.
    s.Line(I::Lead, s.Bar(first),
           "E5 . E5 F#5 G#5 - E5 - | F#5 - D#5 - B4 - - . | E5 . E5 F#5 G#5 - B5 - | A5 - G#5 - "
           "F#5 - E5 - |"
           "E5 . E5 F#5 G#5 - E5 - | F#5 - D#5 - B4 - F#5 - | E5 - C#5 - A5 - G#5 F#5 | F#5 - - - "
           "D#5 - F#5 -",
           0.5, 0, 0.8f);
  }

  // Break: half time, bass and drums, a tom run out.
  for (int b = 0; b < 4; ++b) {
    // Half time here means one snare per bar, on step 8, instead of two. Bass and pad also play
    // through the fill bar, where only the drums change.
    s.Comp(I::Bass, s.Bar(24 + b), "X - - - x - x -", 0.5, Root(brk[b], 28), 0.85f);
    s.Chord(I::Pad, s.Bar(24 + b), 4, Tones(brk[b], 56), 0.45f);
    if (b < 3) RallyDrums(s, 24 + b, "X.........x.....", "........X.......", "x...x...x...x...");
  }
  RallyFill(s, 27);

  // The numbers in each entry are gain, pan, reverb, echo and duck, in the order of BusMix; those
  // left off stay 0. No bus here gives a duck value, so the kick pushes nothing down.
  const MixDesk desk = Desk(kRallyBpm, {0.75, 0.35f, 0.55f, 1.6f},
                            {{I::Kick, {0.85f, 0.0f, 0.05f}},
                             {I::Snare, {0.8f, 0.05f, 0.3f}},
                             {I::Tom, {0.7f, -0.2f, 0.25f}},
                             {I::HatClosed, {0.35f, 0.35f, 0.1f}},
                             {I::HatOpen, {0.3f, 0.35f, 0.15f}},
                             {I::Crash, {0.35f, -0.3f, 0.2f}},
                             {I::Bass, {0.6f, 0.0f, 0.0f}},
                             {I::PowerChord, {0.55f, -0.25f, 0.15f}},
                             {I::Pluck, {0.3f, 0.4f, 0.3f, 0.25f}},
                             {I::Lead, {0.5f, 0.1f, 0.3f, 0.22f}},
                             {I::Pad, {0.35f, 0.0f, 0.4f}},
                             {I::Riser, {0.25f, 0.0f, 0.3f}}});
  return RenderScore(s, desk, RecipeFrames(s.seconds()), true, 0x5A11E1);
}

// ---------------------------------------------------------------------------------------------
// Neon Boost: electro, 128 BPM, A minor, 40 bars.

constexpr double kNeonBpm = 128.0;
// Bars 0-7 intro, 8-11 build, 12-19 drop, 20-27 breakdown, 28-31 build, 32-39 drop.
constexpr int kNeonBars = 40;

void NeonBass(Score& s, int bar, std::string_view chord) {
  const int root = ChordRoot(chord, 33);
  // Rolling root and octave, resting where the kick lands so the two never fight.
  for (int step = 0; step < 16; ++step) {
    if (step % 4 == 0) continue;
    const bool offbeat = step % 2 == 1;
    // For Am the three steps after each beat are 33, 45 and 33: a loud root on the odd steps, a
    // softer octave between them.
    s.Note(I::SynthBass, s.Bar(bar) + step * 0.25, 0.25, offbeat ? root : root + 12,
           offbeat ? 0.85f : 0.55f);
  }
}

SampleBuffer MakeNeon() {
  Score s(kNeonBpm, kNeonBars);
  const std::array<std::string_view, 4> chords = {"Am", "F", "C", "G"};
  // Takes the bar of the whole track. Every section starts on a multiple of four, so each opens on
  // Am; one moved by another amount would enter in mid-progression.
  auto chordAt = [&](int bar) { return chords[bar % 4]; };

  auto fourOnFloor = [&](int bar) { s.Hits(I::Kick, s.Bar(bar), "X...x...x...x..."); };
  auto hats = [&](int bar, bool open) {
    s.Hits(I::HatClosed, s.Bar(bar), "x.xox.xox.xox.xo", 0.25, 60, 0.5f);
    if (open) s.Hits(I::HatOpen, s.Bar(bar), "..x...x...x...x.", 0.25, 60, 0.5f);
  };
  auto build = [&](int first) {
    s.Note(I::Riser, s.Bar(first), 16, 60, 0.7f);
    // The rows double from 4 hits a bar to 8 and then 16; after that only the level grows, as 'X'
    // takes 0.8 to 1.0 in the last half bar.
    s.Hits(I::Snare, s.Bar(first), "x...x...x...x...", 0.25, 60, 0.45f);
    s.Hits(I::Snare, s.Bar(first + 1), "x.x.x.x.x.x.x.x.", 0.25, 60, 0.55f);
    s.Hits(I::Snare, s.Bar(first + 2), "xxxxxxxxxxxxxxxx", 0.25, 60, 0.65f);
    s.Hits(I::Snare, s.Bar(first + 3), "xxxxxxxxXXXXXXXX", 0.25, 60, 0.8f);
    for (int b = 0; b < 4; ++b) {
      // The last bar has no kick, which leaves a gap before the drop and also stops the ducking,
      // so pad and pluck stay up.
      if (b < 3) fourOnFloor(first + b);
      s.Chord(I::Pad, s.Bar(first + b), 4, Tones(chordAt(first + b), 57), 0.5f);
      s.Arpeggio(I::Pluck, s.Bar(first + b), "0 1 2 3 0 1 2 3 0 1 2 3 0 1 2 3", 0.25,
                 Tones(chordAt(first + b), 64), 0.3f + 0.1f * b);
    }
  };
  auto drop = [&](int first, bool variation) {
    for (int b = 0; b < 8; ++b) {
      const int bar = first + b;
      fourOnFloor(bar);
      hats(bar, true);
      s.Hits(I::Clap, s.Bar(bar), "....x.......x...", 0.25, 60, 0.8f);
      NeonBass(s, bar, chordAt(bar));
      s.Chord(I::Pad, s.Bar(bar), 4, Tones(chordAt(bar), 57), 0.55f);
      // Digits 3 to 5 go round the triad again an octave up: Am from 64 is 64, 69, 72, so digit 5
      // plays 84.
      s.Arpeggio(I::Pluck, s.Bar(bar), "0 2 1 3 2 4 3 5 0 2 1 3 2 4 3 5", 0.25,
                 Tones(chordAt(bar), 64), 0.45f);
      if (b % 4 == 0) s.Note(I::Crash, s.Bar(bar), 4, 60, 0.75f);
    }
    s.Line(I::Lead, s.Bar(first),
           "E5 - A5 - C6 - B5 A5 | C6 - - - A5 - F5 - | G5 - C6 - E6 - D6 C6 | D6 - - - B5 - G5 - |"
           "E5 - A5 - C6 - B5 A5 | C6 - - - D6 - C6 A5 | G5 - - E5 G5 - C6 - |",
           0.5, 0, 0.8f);
    // The tune above fills seven bars; this is the eighth. The first drop climbs to G6, the second
    // holds B5 for six steps, or three beats.
    s.Line(I::Lead, s.Bar(first + 7), variation ? "B5 - - - - - . ." : "B5 - D6 - G6 - . .", 0.5, 0,
           0.8f);
  };

  // Intro: the beat arrives piece by piece under a filtered pad.
  for (int b = 0; b < 8; ++b) {
    fourOnFloor(b);
    hats(b, b >= 4);
    if (b >= 4) s.Hits(I::Clap, s.Bar(b), "....x.......x...", 0.25, 60, 0.7f);
    s.Chord(I::Pad, s.Bar(b), 4, Tones(chordAt(b), 57), 0.4f);
    if (b >= 2) NeonBass(s, b, chordAt(b));
  }
  s.Note(I::Crash, s.Bar(0), 4, 60, 0.6f);
  build(8);
  drop(12, false);
  // Breakdown: no kick, pads and bells, the hook hinted.
  for (int b = 20; b < 28; ++b) {
    // With no kick events in these bars the pads are not ducked, so they sound steady after the
    // pumping drop.
    s.Chord(I::Pad, s.Bar(b), 4, Tones(chordAt(b), 57), 0.6f);
    s.Hits(I::Shaker, s.Bar(b), "x.x.x.x.x.x.x.x.", 0.25, 60, 0.35f);
  }
  // The first seven bars have the same pitches as the drop's tune, with rests where the lead
  // holds: each bell is held for half a beat and then rings on by itself.
  s.Line(I::Bell, s.Bar(20),
         "E5 . A5 . C6 . B5 A5 | C6 . . . A5 . F5 . | G5 . C6 . E6 . D6 C6 | D6 . . . B5 . G5 . |"
         "E5 . A5 . C6 . B5 A5 | C6 . . . D6 . C6 A5 | G5 . . E5 G5 . C6 . | B5 . . . . . . .",
         0.5, 0, 0.6f);
  build(28);
  drop(32, true);

  // The fifth value is the duck: pad 0.6, bass 0.35, pluck 0.3. The lead has none, so the hook
  // stays level over the kick.
  const MixDesk desk = Desk(kNeonBpm, {0.75, 0.4f, 0.75f, 1.4f},
                            {{I::Kick, {0.9f, 0.0f, 0.0f}},
                             {I::Clap, {0.65f, 0.0f, 0.35f}},
                             {I::Snare, {0.55f, 0.0f, 0.3f}},
                             {I::HatClosed, {0.3f, 0.3f, 0.05f}},
                             {I::HatOpen, {0.25f, -0.3f, 0.1f}},
                             {I::Crash, {0.3f, 0.0f, 0.3f}},
                             {I::Shaker, {0.3f, 0.4f, 0.2f}},
                             {I::SynthBass, {0.55f, 0.0f, 0.0f, 0.0f, 0.35f}},
                             {I::Pad, {0.45f, 0.0f, 0.45f, 0.0f, 0.6f}},
                             {I::Pluck, {0.35f, -0.35f, 0.3f, 0.3f, 0.3f}},
                             {I::Lead, {0.5f, 0.1f, 0.35f, 0.3f}},
                             {I::Bell, {0.5f, 0.2f, 0.5f, 0.35f}},
                             {I::Riser, {0.35f, 0.0f, 0.4f}}});
  return RenderScore(s, desk, RecipeFrames(s.seconds()), true, 0x0E0B005);
}

// ---------------------------------------------------------------------------------------------
// Pixel Drift: chip-tune funk, 112 BPM with a shuffle, G major, 36 bars.

constexpr double kPixelBpm = 112.0;
// Bars 0-3 bare groove, 4-11 tune, 12-19 second tune, 20-27 first tune again, 28-31 bridge, 32-35
// turnaround.
constexpr int kPixelBars = 36;

void PixelGroove(Score& s, int bar, bool full) {
  s.Hits(I::Kick, s.Bar(bar), "X..x..x...x..x..", 0.25, 60, 0.85f);
  s.Hits(I::Snare, s.Bar(bar), "....X..o.o..X..o", 0.25, 60, 0.75f);
  s.Hits(I::HatClosed, s.Bar(bar), full ? "xoxoxoxoxoxoxoxo" : "x.x.x.x.x.x.x.x.", 0.25, 60, 0.5f);
  if (full) s.Hits(I::Shaker, s.Bar(bar), "..x...x...x...x.", 0.25, 60, 0.4f);
}

void PixelBass(Score& s, int bar, std::string_view chord) {
  const int r = ChordRoot(chord, 31);
  // Root, octave pops and a walk up through the fifth: the funk.
  s.Note(I::ChipBass, s.Bar(bar) + 0.0, 0.5, r, 0.9f);
  // Placed with Note, which takes the beat as given, so the swing doesn't move the bass. For G the
  // bar runs 31, 43, 31, 38, 43, 41, 38.
  s.Note(I::ChipBass, s.Bar(bar) + 0.75, 0.25, r + 12, 0.7f);
  s.Note(I::ChipBass, s.Bar(bar) + 1.5, 0.25, r, 0.8f);
  s.Note(I::ChipBass, s.Bar(bar) + 2.0, 0.5, r + 7, 0.8f);
  s.Note(I::ChipBass, s.Bar(bar) + 2.75, 0.25, r + 12, 0.7f);
  s.Note(I::ChipBass, s.Bar(bar) + 3.25, 0.25, r + 10, 0.6f);
  s.Note(I::ChipBass, s.Bar(bar) + 3.5, 0.5, r + 7, 0.75f);
}

SampleBuffer MakePixel() {
  Score s(kPixelBpm, kPixelBars);
  // Must come before the patterns, because the swing is worked into each onset as it is added.
  // Being a fraction of a step, it delays odd quarter-beat steps by 0.045 beats and odd half-beat
  // steps by 0.09.
  s.SetSwing(0.18);
  const std::array<std::string_view, 4> a = {"Gmaj7", "Em7", "Cmaj7", "D7"};
  const std::array<std::string_view, 4> b = {"Bm7", "Em7", "Am7", "D7"};
  const std::array<std::string_view, 4> bridge = {"C", "D", "Bm", "Em"};
  const std::array<std::string_view, 4> turn = {"Am7", "D7", "Am7", "D7"};
  // Each section starts on a multiple of four, so bar % 4 starts every progression on its first
  // chord.
  auto chords = [&](int bar) -> std::string_view {
    if (bar < 12) return a[bar % 4];
    if (bar < 20) return b[bar % 4];
    if (bar < 28) return a[bar % 4];
    if (bar < 32) return bridge[bar % 4];
    return turn[bar % 4];
  };

  for (int bar = 0; bar < kPixelBars; ++bar) {
    const std::string_view c = chords(bar);
    PixelGroove(s, bar, bar >= 4);
    PixelBass(s, bar, c);
    if (bar >= 4) {
      s.Comp(I::Arp, s.Bar(bar), "..x...x...x...x.", 0.25, Tones(c, 62), 0.45f);
    }
    if (bar >= 12 && bar < 28) {
      // Seventh chords have four tones, so digit 4 is the lowest one an octave up: Bm7 from 67 is
      // 69, 71, 74, 78, then 81.
      s.Arpeggio(I::Arp, s.Bar(bar), "0 1 2 3 4 3 2 1 0 1 2 3 4 3 2 1", 0.25, Tones(c, 67), 0.35f);
    }
  }
  s.Note(I::Crash, s.Bar(0), 4, 60, 0.6f);
  s.Note(I::Crash, s.Bar(4), 4, 60, 0.7f);
  s.Note(I::Crash, s.Bar(20), 4, 60, 0.7f);
  const std::string_view melodyA =
      "D5 . G5 A5 B5 - A5 G5 | E5 - - - G5 - E5 D5 | E5 . G5 A5 B5 - C6 B5 | A5 - - - F#5 - D5 - |"
      "D5 . G5 A5 B5 - D6 - | E6 - D6 B5 G5 - E5 G5 | A5 - G5 E5 C5 - E5 G5 | F#5 - - - A5 - C6 -";
  s.Line(I::ChipLead, s.Bar(4), melodyA, 0.5, 0, 0.8f);
  s.Line(I::ChipLead, s.Bar(12),
         "F#5 - D5 - B4 - D5 F#5 | G5 - - - E5 - - . | E5 - C5 - A4 - C5 E5 | F#5 - - - A5 - - . |"
         "F#5 - A5 - B5 - A5 F#5 | G5 - - - B5 - - . | A5 - G5 - E5 - C5 - | D5 - - - - - . .",
         0.5, 0, 0.7f);
  s.Line(I::ChipLead, s.Bar(20), melodyA, 0.5, 0, 0.85f);
  s.Line(I::ChipLead, s.Bar(20), melodyA, 0.5, 12, 0.3f);  // an octave up, quietly: brighter
  s.Line(I::Brass, s.Bar(28),
         "E5 - - - G5 - - - | F#5 - - - A5 - - - | D5 - - - F#5 - - - | G5 - - - B5 - - -", 0.5, 0,
         0.6f);
  for (int bar = 28; bar < 32; ++bar)
    s.Chord(I::Pad, s.Bar(bar), 4, Tones(chords(bar), 55), 0.45f);
  s.Hits(I::Tom, s.Bar(35) + 2.0, "x.x.x.x.", 0.25, 52, 0.8f);

  const MixDesk desk = Desk(kPixelBpm, {0.5, 0.3f, 0.5f, 1.3f},
                            {{I::Kick, {0.8f, 0.0f, 0.0f}},
                             {I::Snare, {0.7f, 0.0f, 0.2f}},
                             {I::HatClosed, {0.3f, 0.3f, 0.05f}},
                             {I::Shaker, {0.25f, -0.4f, 0.1f}},
                             {I::Crash, {0.25f, 0.2f, 0.2f}},
                             {I::Tom, {0.6f, -0.2f, 0.2f}},
                             {I::ChipBass, {0.6f, 0.0f, 0.0f}},
                             {I::Arp, {0.35f, -0.3f, 0.25f, 0.2f}},
                             {I::ChipLead, {0.5f, 0.15f, 0.25f, 0.2f}},
                             {I::Brass, {0.4f, 0.0f, 0.35f}},
                             {I::Pad, {0.3f, 0.0f, 0.4f}}});
  return RenderScore(s, desk, RecipeFrames(s.seconds()), true, 0x91CE1);
}

// ---------------------------------------------------------------------------------------------
// Garage Sun: the menu. 110 BPM, F major; a four-bar intro that rises into a 16-bar loop.

constexpr double kMenuBpm = 110.0;
// The intro takes one chord per bar straight from kMenuChords, with no wrap, so this can't go
// above the length of that list.
constexpr int kMenuIntroBars = 4;
constexpr int kMenuLoopBars = 16;
const std::array<std::string_view, 4> kMenuChords = {"Fmaj7", "Am7", "Bbmaj7", "C"};

// Shared by intro and loop, so pans, echo and room match where one follows the other. The intro
// uses only some of these; RenderScore skips an instrument without notes.
MixDesk MenuDesk() {
  return Desk(kMenuBpm, {0.75, 0.35f, 0.8f, 1.2f},
              {{I::Kick, {0.85f, 0.0f, 0.0f}},
               {I::Snare, {0.55f, 0.0f, 0.35f}},
               {I::Clap, {0.45f, 0.0f, 0.4f}},
               {I::HatClosed, {0.25f, 0.3f, 0.1f}},
               {I::Shaker, {0.22f, -0.35f, 0.15f}},
               {I::Crash, {0.25f, -0.2f, 0.3f}},
               {I::SynthBass, {0.5f, 0.0f, 0.0f, 0.0f, 0.2f}},
               {I::Pad, {0.5f, 0.0f, 0.5f, 0.0f, 0.3f}},
               {I::Bell, {0.4f, 0.3f, 0.5f, 0.3f}},
               {I::Pluck, {0.45f, -0.1f, 0.4f, 0.3f}},
               {I::Riser, {0.3f, 0.0f, 0.4f}}});
}

void MenuHarmony(Score& s, int bar, std::string_view chord, float padLevel) {
  s.Chord(I::Pad, s.Bar(bar), 4, Tones(chord, 57), padLevel);
  // The bell reads the same voicing as the pad an octave higher, 69 against 57. On C, a triad,
  // digit 3 wraps to 84; the maj7 and m7 chords have a real fourth tone.
  s.Arpeggio(I::Bell, s.Bar(bar), "0 . 1 2 . 3 2 1", 0.5, Tones(chord, 69), 0.4f);
}

SampleBuffer MakeMenuLoop() {
  Score s(kMenuBpm, kMenuLoopBars);
  for (int bar = 0; bar < kMenuLoopBars; ++bar) {
    const std::string_view c = kMenuChords[bar % 4];
    MenuHarmony(s, bar, c, 0.5f);
    s.Hits(I::Kick, s.Bar(bar), "X.....x...x.....", 0.25, 60, 0.85f);
    s.Hits(I::Clap, s.Bar(bar), "....x.......x...", 0.25, 60, 0.7f);
    s.Hits(I::HatClosed, s.Bar(bar), "x.x.x.x.x.x.x.x.", 0.25, 60, 0.45f);
    s.Hits(I::Shaker, s.Bar(bar), "oxoxoxoxoxoxoxox", 0.25, 60, 0.4f);
    const int root = ChordRoot(c, 29);
    s.Note(I::SynthBass, s.Bar(bar), 0.75, root, 0.8f);
    s.Note(I::SynthBass, s.Bar(bar) + 1.5, 0.5, root + 7, 0.6f);
    s.Note(I::SynthBass, s.Bar(bar) + 2.5, 1.0, root + 12, 0.7f);
    if (bar % 8 == 0) s.Note(I::Crash, s.Bar(bar), 4, 60, 0.6f);
  }
  s.Line(I::Pluck, s.Bar(8),
         "A4 - C5 - E5 - C5 - | E5 - - - D5 - C5 - | D5 - F5 - A5 - F5 - | G5 - - - E5 - - . |"
         "A4 - C5 - E5 - G5 - | A5 - - - G5 - E5 - | F5 - - - D5 - F5 G5 | E5 - - - - - . .",
         0.5, 0, 0.75f);
  s.Hits(I::Snare, s.Bar(15) + 2.0, "..x.xxXX", 0.25, 60, 0.6f);
  return RenderScore(s, MenuDesk(), RecipeFrames(s.seconds()), true, 0x6A2A6E);
}

SampleBuffer MakeMenuIntro() {
  Score s(kMenuBpm, kMenuIntroBars);
  for (int bar = 0; bar < kMenuIntroBars; ++bar)
    MenuHarmony(s, bar, kMenuChords[bar], 0.3f + 0.1f * bar);
  // Twelve beats from bar 1 end exactly with the intro, at beat 16.
  s.Note(I::Riser, s.Bar(1), 12, 60, 0.6f);
  s.Hits(I::Kick, s.Bar(2), "X...x...x...x...", 0.25, 60, 0.7f);
  s.Hits(I::Kick, s.Bar(3), "X...x...x.......", 0.25, 60, 0.8f);
  s.Hits(I::Snare, s.Bar(3), "........x.x.xxXX", 0.25, 60, 0.65f);
  s.Note(I::SynthBass, s.Bar(2), 4, ChordRoot(kMenuChords[2], 29), 0.6f);
  s.Note(I::SynthBass, s.Bar(3), 3.5, ChordRoot(kMenuChords[3], 29), 0.7f);
  // Rendered without looping, so the kicks at the end don't duck the start, and the end gets
  // RenderScore's short fade.
  return RenderScore(s, MenuDesk(), RecipeFrames(s.seconds()), false, 0x6A2A10);
}

// Counts four beats to a bar, as Score does by default; with another beatsPerBar the length in the
// table would no longer match the score.
constexpr double Seconds(double bpm, int bars) {
  return bars * 4 * 60.0 / bpm;
}

// The loop flag here repeats what each maker passes to RenderScore, so the two must change
// together. Lengths come from the same constants as the scores: 48 bars at 150 BPM are 76.8 s in
// both.
const SoundRecipe kMusic[] = {
    {"music_level_1", 2, Seconds(kRallyBpm, kRallyBars), true, MakeRally},
    {"music_level_2", 2, Seconds(kNeonBpm, kNeonBars), true, MakeNeon},
    {"music_level_3", 2, Seconds(kPixelBpm, kPixelBars), true, MakePixel},
    {"music_menu_intro", 2, Seconds(kMenuBpm, kMenuIntroBars), false, MakeMenuIntro},
    {"music_menu_loop", 2, Seconds(kMenuBpm, kMenuLoopBars), true, MakeMenuLoop},
};

}  // namespace

std::span<const SoundRecipe> MusicSounds() {
  return kMusic;
}

}  // namespace fw::game
