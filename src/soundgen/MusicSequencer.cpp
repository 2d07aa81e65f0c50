/*
 * Turns strings of hits, note names and chord steps into a flat list of timed notes, then renders
 * that list to stereo. The pattern methods all end in Note, which appends to events_ in the order
 * written, not in time order. RenderScore gathers the kick times, renders each instrument that has
 * notes and a gain above 0 to its own bus, and sums the buses into a dry master and a room send.
 * Reverb runs once over the room, and the master is levelled, saturated and levelled again.
 */
#include "soundgen/MusicSequencer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <thread>
#include <tuple>

#include "platform/core/Log.h"
#include "soundgen/MusicTheory.h"

namespace fw::game {

// A tempo of zero or less becomes 120, since beatSeconds divides by it; bars and beats are at
// least 1, so the score never has zero length.
Score::Score(double bpm, int bars, int beatsPerBar)
    : bpm_(bpm > 0.0 ? bpm : 120.0),
      bars_(std::max(bars, 1)),
      beatsPerBar_(std::max(beatsPerBar, 1)) {}

// Only odd steps move, counted from the start of the pattern. With swing 0.18 and quarter-beat
// steps from beat 4, step 3 lands at 4 + 0.75 + 0.045 = 4.795.
double Score::Swung(double startBeat, int step, double stepBeats) const {
  return startBeat + step * stepBeats + ((step & 1) ? swing_ * stepBeats : 0.0);
}

void Score::Note(Instrument instrument, double beat, double beats, double midi, float velocity) {
  events_.push_back({instrument, beat, beats, midi, velocity});
}

void Score::Hits(Instrument instrument, double startBeat, std::string_view pattern,
                 double stepBeats, double midi, float velocity) {
  int step = 0;
  for (char c : pattern) {
    // Separators are skipped before the step is counted, so they take no time; a character with no
    // level still uses up a step.
    if (c == ' ' || c == '|') continue;
    float v = 0.0f;
    if (c == 'X') v = std::min(1.0f, velocity * 1.25f);
    if (c == 'x') v = velocity;
    if (c == 'o') v = velocity * 0.45f;
    if (v > 0.0f) Note(instrument, Swung(startBeat, step, stepBeats), stepBeats, midi, v);
    ++step;
  }
}

void Score::Line(Instrument instrument, double startBeat, std::string_view tokens, double stepBeats,
                 int transpose, float velocity) {
  int step = 0;
  std::optional<size_t> open;  // the note a '-' lengthens
  size_t pos = 0;
  while (pos < tokens.size()) {
    while (pos < tokens.size() && (tokens[pos] == ' ' || tokens[pos] == '|'))
      ++pos;
    if (pos >= tokens.size()) break;
    const size_t end = std::min(tokens.find_first_of(" |", pos), tokens.size());
    const std::string_view token = tokens.substr(pos, end - pos);
    pos = end;
    if (token == "-") {
      if (open) events_[*open].beats += stepBeats;
    } else if (token == ".") {
      open.reset();
    } else {
      // A token that can't be read still uses its step, so the notes after it keep their beats; a
      // '-' after it lengthens nothing.
      const int midi = NoteNumber(token);
      if (midi < 0) {
        Log::Error("music: '{}' is not a note", token);
        open.reset();
      } else {
        Note(instrument, Swung(startBeat, step, stepBeats), stepBeats, midi + transpose, velocity);
        open = events_.size() - 1;
      }
    }
    ++step;
  }
}

void Score::Chord(Instrument instrument, double beat, double beats, std::span<const int> notes,
                  float velocity) {
  for (int n : notes)
    Note(instrument, beat, beats, n, velocity);
}

void Score::Comp(Instrument instrument, double startBeat, std::string_view rhythm, double stepBeats,
                 std::span<const int> notes, float velocity) {
  int step = 0;
  std::optional<size_t> open;  // first event of the chord a '-' lengthens
  for (char c : rhythm) {
    if (c == ' ' || c == '|') continue;
    if (c == '-') {
      if (open) {
        // The chord's notes are the last ones added, so everything from open to the end belongs to
        // it. That holds because only another hit adds events, and it moves open.
        for (size_t i = *open; i < events_.size(); ++i)
          events_[i].beats += stepBeats;
      }
    } else if (c == 'x' || c == 'X') {
      open = events_.size();
      const float v = c == 'X' ? std::min(1.0f, velocity * 1.25f) : velocity;
      for (int n : notes)
        Note(instrument, Swung(startBeat, step, stepBeats), stepBeats, n, v);
    } else {
      open.reset();
    }
    ++step;
  }
}

void Score::Arpeggio(Instrument instrument, double startBeat, std::string_view order,
                     double stepBeats, std::span<const int> notes, float velocity) {
  if (notes.empty()) return;
  int step = 0;
  std::optional<size_t> open;
  const int count = static_cast<int>(notes.size());
  for (char c : order) {
    if (c == ' ' || c == '|') continue;
    if (c >= '0' && c <= '9') {
      const int k = c - '0';
      // With four notes, digit 5 gives k % count = 1 and k / count = 1: the second tone, 12
      // semitones up.
      Note(instrument, Swung(startBeat, step, stepBeats), stepBeats,
           notes[k % count] + 12 * (k / count), velocity);
      open = events_.size() - 1;
    } else if (c == '-') {
      if (open) events_[*open].beats += stepBeats;
    } else {
      open.reset();
    }
    ++step;
  }
}

namespace {

int64_t FrameOf(double beat, double beatSeconds) {
  return std::llround(beat * beatSeconds * SampleBuffer::kDefaultRate);
}

// The kick's push on a bus: down at once (over 4 ms, so it never clicks), back up over 0.3 s.
void Duck(SampleBuffer& bus, const std::vector<int64_t>& kicks, float depth, bool loop) {
  if (kicks.empty() || depth <= 0.0f) return;
  const int64_t frames = bus.frames();
  const double rate = bus.sampleRate();
  size_t next = 0;
  // In a loop the last kick of the previous pass may still be releasing at frame 0, so it is
  // placed one clip length earlier. Without a loop the start value lies four clip lengths back,
  // past the release for a clip of 75 ms or more.
  int64_t last = loop ? kicks.back() - frames : -frames * 4;
  for (int64_t i = 0; i < frames; ++i) {
    while (next < kicks.size() && kicks[next] <= i)
      last = kicks[next++];
    const double dt = (i - last) / rate;
    const double attack = std::min(1.0, dt / 0.004);
    const double release = std::max(0.0, 1.0 - dt / 0.3);
    // With depth 0.6, the gain is about 0.42 at 4 ms after a kick, and 1 - 0.6 * 0.25 = 0.85 at
    // 150 ms.
    const float g = 1.0f - depth * static_cast<float>(attack * release * release);
    for (int c = 0; c < bus.channels(); ++c)
      bus.at(i, c) *= g;
  }
}

}  // namespace

namespace {

// One instrument's notes on their own stereo bus, with the bus's pump and echo.
SampleBuffer RenderBus(const Score& score, const MixDesk& desk, Instrument instrument,
                       int64_t frames, bool loop, uint64_t seed,
                       const std::vector<int64_t>& kicks) {
  const BusMix& mix = desk[instrument];
  const double beatSeconds = score.beatSeconds();
  SampleBuffer bus(2, frames);
  // A score repeats itself: each distinct note is made once. Noisy hits come in a few takes,
  // dealt round in turn, so a run of hats never sounds like one sample copied.
  constexpr uint64_t kTakes = 4;
  const uint64_t takes = UsesNoise(instrument) ? kTakes : 1;
  std::map<std::tuple<double, int64_t, int, uint64_t>, SampleBuffer> made;
  uint64_t index = 0;
  for (const NoteEvent& e : score.events()) {
    if (e.instrument != instrument) continue;
    // Counts this instrument's notes only, so takes go 0, 1, 2, 3, 0 for a noisy one and stay 0
    // for the rest.
    const uint64_t take = index++ % takes;
    const int64_t heldFrames = FrameOf(e.beats, beatSeconds);
    // Length is compared in whole frames and velocity in thousandths, so tiny floating-point
    // differences don't cause a second render.
    const auto key = std::make_tuple(e.midi, heldFrames,
                                     static_cast<int>(std::lround(e.velocity * 1000.0f)), take);
    auto it = made.find(key);
    if (it == made.end()) {
      const uint64_t noteSeed =
          seed ^ (static_cast<uint64_t>(instrument) << 40) ^ ((take + 1) * 7919);
      it =
          made.emplace(key, RenderNote(instrument, e.midi,
                                       static_cast<double>(heldFrames) / SampleBuffer::kDefaultRate,
                                       e.velocity, noteSeed))
              .first;
    }
    MixInto(bus, it->second, FrameOf(e.beat, beatSeconds), 1.0f, mix.pan, loop);
  }
  // Ducking comes before the echo, so the repeats carry the pumped sound but are not themselves
  // pushed down by later kicks.
  Duck(bus, kicks, mix.duck, loop);
  if (mix.echo > 0.0f) {
    EchoSettings echo = desk.echo;
    echo.wet = mix.echo;
    ApplyEcho(bus, echo, loop);
  }
  return bus;
}

}  // namespace

SampleBuffer RenderScore(const Score& score, const MixDesk& desk, int64_t frames, bool loop,
                         uint64_t seed) {
  SampleBuffer master(2, frames);
  SampleBuffer room(2, frames);

  std::vector<int64_t> kicks;
  for (const NoteEvent& e : score.events()) {
    // Taken from the score whatever the kick's own gain, so a muted kick still ducks the other
    // buses.
    if (e.instrument == Instrument::Kick) kicks.push_back(FrameOf(e.beat, score.beatSeconds()));
  }
  // Duck walks the times once, forwards, while the events are in the order written.
  std::sort(kicks.begin(), kicks.end());

  std::vector<Instrument> playing;
  for (int i = 0; i < kInstrumentCount; ++i) {
    const Instrument instrument = static_cast<Instrument>(i);
    const bool used = std::any_of(score.events().begin(), score.events().end(),
                                  [&](const NoteEvent& e) { return e.instrument == instrument; });
    if (used && desk[instrument].gain > 0.0f) playing.push_back(instrument);
  }
  // The buses are independent, so a few render at once; they are summed in a fixed order
  // afterwards, so the result does not depend on which finished first.
  constexpr size_t kParallel = 4;
  for (size_t first = 0; first < playing.size(); first += kParallel) {
    const size_t count = std::min(kParallel, playing.size() - first);
    std::vector<SampleBuffer> buses(count);
    std::vector<std::thread> workers;
    for (size_t k = 0; k < count; ++k) {
      // k is copied because the loop changes it while workers run; the rest is captured by
      // reference and outlives them, as they are joined below.
      workers.emplace_back([&, k] {
        buses[k] = RenderBus(score, desk, playing[first + k], frames, loop, seed, kicks);
      });
    }
    for (std::thread& w : workers)
      w.join();
    for (size_t k = 0; k < count; ++k) {
      const BusMix& mix = desk[playing[first + k]];
      MixInto(master, buses[k], 0, mix.gain);
      if (mix.reverb > 0.0f) MixInto(room, buses[k], 0, mix.gain * mix.reverb);
    }
  }

  ReverbSettings reverb = desk.reverb;
  // The dry sound is already in the master, so the room adds only its reverb.
  reverb.dry = 0.0f;
  ApplyReverb(room, reverb, loop);
  MixInto(master, room, 0);

  // Glue: bring the mix to a known level, saturate gently, leave a little headroom.
  NormalizePeak(master, 1.0f);
  const float drive = std::max(desk.drive, 1.0f);
  // Scales a full-level peak back to 1 after the clip, whatever the drive.
  const float norm = 1.0f / SoftClip(drive);
  for (float& v : master.data())
    v = SoftClip(v * drive) * norm;
  NormalizePeak(master, 0.89f);
  if (!loop) FadeOut(master, 0.03);
  return master;
}

}  // namespace fw::game
