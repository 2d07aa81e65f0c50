// The notation the music is written in, and the renderer's promise that a loop has no seam
// and a one-off ends in silence.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SignalChecks.h"
#include "soundgen/MusicSequencer.h"
#include "soundgen/MusicTheory.h"

namespace fw::game {
namespace {

TEST(MusicTheoryTest, NoteNames) {
  struct Case {
    const char* name;
    int midi;
  };
  const Case cases[] = {
      {"C4", 60},  {"A4", 69},  {"F#3", 54}, {"Bb2", 46}, {"E5", 76},     {"B#3", 60},
      {"Cb4", 59}, {"C-1", 0},  {"G9", 127}, {"H4", -1},  {"C", -1},      {"C#", -1},
      {"c4", -1},  {"C44", -1}, {"", -1},    {"-", -1},   {"C#b##4", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NoteNumber(c.name), c.midi);
  }
}

TEST(MusicTheoryTest, ChordsAreVoicedAboveTheLowestNote) {
  struct Case {
    const char* chord;
    int lowest;
    std::vector<int> notes;
  };
  const Case cases[] = {
      {"C", 60, {60, 64, 67}},
      {"Am", 57, {57, 60, 64}},
      {"Am7", 60, {60, 64, 67, 69}},  // G and A wrap up past C
      {"F#m", 60, {61, 66, 69}},
      {"Bbmaj7", 57, {57, 58, 62, 65}},
      {"D7", 62, {62, 66, 69, 72}},
      {"E5", 47, {47, 52}},
      {"Gsus4", 55, {55, 60, 62}},
      {"Xm", 60, {}},
      {"Cm13", 60, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chord);
    EXPECT_EQ(ChordNotes(c.chord, c.lowest), c.notes);
  }
  EXPECT_EQ(ChordRoot("C#m", 28), 37);
  EXPECT_EQ(ChordRoot("?", 28), -1);
}

TEST(ScoreTest, LinesHoldRestAndSwing) {
  Score s(120.0, 2);
  s.Line(Instrument::Lead, 4.0, "C5 - - E5 | . G5 - .", 0.5, 12, 0.6f);
  const auto& e = s.events();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].midi, 84);  // transposed up an octave
  EXPECT_DOUBLE_EQ(e[0].beat, 4.0);
  EXPECT_DOUBLE_EQ(e[0].beats, 1.5);
  EXPECT_DOUBLE_EQ(e[1].beat, 5.5);
  EXPECT_DOUBLE_EQ(e[1].beats, 0.5);
  EXPECT_DOUBLE_EQ(e[2].beat, 6.5);
  EXPECT_DOUBLE_EQ(e[2].beats, 1.0);
  EXPECT_FLOAT_EQ(e[2].velocity, 0.6f);

  Score swung(120.0, 1);
  swung.SetSwing(0.25);
  swung.Hits(Instrument::HatClosed, 0.0, "x x X o .", 0.5);
  ASSERT_EQ(swung.events().size(), 4u);
  EXPECT_DOUBLE_EQ(swung.events()[1].beat, 0.5 + 0.125);  // the off-beat comes late
  EXPECT_DOUBLE_EQ(swung.events()[2].beat, 1.0);
  EXPECT_GT(swung.events()[2].velocity, swung.events()[1].velocity);  // accent
  EXPECT_LT(swung.events()[3].velocity, swung.events()[1].velocity);  // ghost
}

TEST(ScoreTest, CompsAndArpeggios) {
  Score s(120.0, 1);
  const std::vector<int> triad = {60, 64, 67};
  s.Comp(Instrument::Pad, 0.0, "x - . X", 1.0, triad);
  ASSERT_EQ(s.events().size(), 6u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(s.events()[i].beats, 2.0);  // the whole chord is held
    EXPECT_DOUBLE_EQ(s.events()[3 + i].beat, 3.0);
  }
  Score a(120.0, 1);
  a.Arpeggio(Instrument::Arp, 0.0, "0 2 3 - 5", 0.25, triad);
  ASSERT_EQ(a.events().size(), 4u);
  EXPECT_EQ(a.events()[1].midi, 67);
  EXPECT_EQ(a.events()[2].midi, 72);  // past the last tone: an octave up
  EXPECT_DOUBLE_EQ(a.events()[2].beats, 0.5);
  EXPECT_EQ(a.events()[3].midi, 79);
}

TEST(RenderScoreTest, ALoopRingsIntoItsStartAndAOneOffEndsInSilence) {
  // One bar at 120 BPM, two seconds, with a pad chord struck on the last beat and held for
  // two: as a loop its second half sounds at the start; played once, nothing is before it.
  Score s(120.0, 1);
  s.Chord(Instrument::Pad, 3.0, 2.0, std::vector<int>{57, 60, 64});
  MixDesk desk;
  desk[Instrument::Pad] = {0.8f, 0.0f, 0.4f, 0.3f};
  const int64_t frames = 88200;
  auto loudest = [](const SampleBuffer& b, int64_t from, int64_t to) {
    float peak = 0.0f;
    for (int64_t i = from; i < to; ++i)
      peak = std::max({peak, std::fabs(b.at(i, 0)), std::fabs(b.at(i, 1))});
    return peak;
  };
  const SampleBuffer loop = RenderScore(s, desk, frames, true, 1);
  const SampleBuffer once = RenderScore(s, desk, frames, false, 1);
  ASSERT_EQ(loop.frames(), frames);
  ASSERT_EQ(once.frames(), frames);
  EXPECT_GT(loudest(loop, 0, 20000), 0.3f);
  EXPECT_EQ(loudest(once, 0, 60000), 0.0f);
  EXPECT_TRUE(MeasureSeam(loop).seamless());
  EXPECT_EQ(once.at(frames - 1, 0), 0.0f);
  EXPECT_EQ(once.at(frames - 1, 1), 0.0f);
  // Same score, same seed, same sound.
  EXPECT_EQ(RenderScore(s, desk, frames, true, 1).data(), loop.data());
}

TEST(SeamCheckTest, TellsASeamlessLoopFromAClick) {
  const int rate = SampleBuffer::kDefaultRate;
  auto sine = [&](double hz, int64_t frames) {
    SampleBuffer b(1, frames, rate);
    for (int64_t i = 0; i < frames; ++i)
      b.at(i, 0) = 0.5f * static_cast<float>(std::sin(2.0 * 3.14159265358979 * hz * i / rate));
    return b;
  };
  EXPECT_TRUE(MeasureSeam(sine(441.0, rate)).seamless());        // 441 whole cycles
  EXPECT_FALSE(MeasureSeam(sine(441.0, rate - 25)).seamless());  // cut inside a cycle
  // A loop that slowly fills with hiss and then drops back to the clean tone at the seam:
  // no single step stands out, but the sound changes at once.
  SampleBuffer hiss = sine(441.0, rate);
  uint64_t state = 99;
  for (int64_t i = 0; i < hiss.frames(); ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    const float white =
        static_cast<float>(static_cast<int64_t>(state >> 33) % 2001 - 1000) / 1000.0f;
    hiss.at(i, 0) += 0.02f * white * static_cast<float>(i) / static_cast<float>(hiss.frames());
  }
  const SeamReport r = MeasureSeam(hiss);
  EXPECT_FALSE(r.seamless()) << r.seamChange << " vs " << r.interiorChange;
}

}  // namespace
}  // namespace fw::game
