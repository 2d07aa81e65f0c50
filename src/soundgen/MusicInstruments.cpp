/*
 * Synthesises single notes of a small band into sample buffers. RenderNote picks the instrument's
 * function, which sets up its oscillators, filters and envelopes as locals and hands a per-sample
 * lambda to Struck or Held; Bell instead mixes separately generated partials. Those locals move on
 * by one sample at each Next or Process call, so a lambda must make each such call once per
 * sample, in time order. Struck leaves velocity to the lambda, while Held multiplies it in itself.
 */
#include "soundgen/MusicInstruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/SynthEnvelope.h"
#include "platform/audio/SynthFilter.h"
#include "platform/audio/SynthNoise.h"
#include "platform/audio/SynthOscillator.h"
#include "soundgen/SynthRecipes.h"

namespace fw::game {
namespace {

constexpr int kRate = kSynthRate;

// Turns an interval in cents into a frequency factor: 1200 gives 2, an octave, and 7 gives about
// 1.00405. Negative cents give a factor below 1.
double Cents(double cents) {
  return std::pow(2.0, cents / 1200.0);
}

// The metallic cluster of square waves that cymbals and hats are made of: inharmonic, so it
// rings without a pitch.
class Metal {
 public:
  // The scale moves the whole cluster without changing its ratios: at the hat's 2.4 the lowest
  // square sits at about 493 Hz and the highest at 1920 Hz.
  explicit Metal(double scale) {
    static constexpr double kRatios[] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    for (int i = 0; i < 6; ++i)
      freq_[i] = kRatios[i] * scale;
  }
  float Next() {
    float sum = 0.0f;
    for (int i = 0; i < 6; ++i)
      sum += osc_[i].Next(freq_[i], kRate);
    // The average keeps the cluster within the range of a single oscillator.
    return sum / 6.0f;
  }

 private:
  double freq_[6];
  Oscillator osc_[6] = {Oscillator(Waveform::Square, 0.0), Oscillator(Waveform::Square, 0.3),
                        Oscillator(Waveform::Square, 0.7), Oscillator(Waveform::Square, 0.1),
                        Oscillator(Waveform::Square, 0.5), Oscillator(Waveform::Square, 0.9)};
};

// A struck sound `seconds` long, its last moment faded so it never ends on a step.
template <class Body>
SampleBuffer Struck(double seconds, double fade, Body&& body) {
  SampleBuffer out = Generate(seconds, body);
  FadeOut(out, fade);
  return out;
}

// A held note: the body sounds for `held` plus the envelope's release, shaped by the envelope
// and the velocity, with a short fade so the tail ends at zero.
template <class Body>
SampleBuffer Held(const Adsr& env, double held, float vel, Body&& body) {
  // The extra 0.02 s lets the fade start after the release is over. A Bass note held for 0.5 s has
  // a release of 0.06 and lasts 0.58 s: silent from 0.56, faded from 0.57.
  return Struck(held + env.release + 0.02, 0.01,
                [&](double t) { return body(t) * env.At(t, held) * vel; });
}

// A sine falling from 163 to 48 Hz makes the thump, and a few milliseconds of high-passed noise
// make the beater's tick. Velocity is applied after SoftClip, so a soft hit is quieter but just as
// saturated.
SampleBuffer Kick(float vel, NoiseGenerator& noise) {
  PitchDrop thump(163.0, 48.0, 0.032, kRate);
  OnePole click;
  click.SetCutoff(3000.0, kRate);
  ExpDecay tickEnv(0.003, kRate);
  PercussiveEnvelope env(0.001, 0.2, kRate);
  return Struck(0.5, 0.02, [&](double) {
    const float body = thump.Next() * env.Next();
    const float tick = click.HighPass(noise.White()) * tickEnv.Next() * 0.5f;
    return SoftClip(1.8f * (body + tick)) * vel;
  });
}

// Despite its name, `low` is a high-pass: it clears the noise below 900 Hz and leaves that range
// to the two sines at 188 and 331 Hz.
SampleBuffer Snare(float vel, NoiseGenerator& noise) {
  Biquad band(Biquad::Kind::BandPass, 3200.0, 0.6, kRate);
  Biquad low(Biquad::Kind::HighPass, 900.0, 0.7, kRate);
  FixedSine low1(188.0, kRate), low2(331.0, kRate);
  ExpDecay env1(0.05, kRate), env2(0.035, kRate);
  PercussiveEnvelope env(0.0008, 0.11, kRate);
  return Struck(0.4, 0.02, [&](double) {
    const float tone = 0.55f * low1.Next() * env1.Next() + 0.25f * low2.Next() * env2.Next();
    const float rattle = low.Process(band.Process(noise.White())) * 1.6f * env.Next();
    return SoftClip(1.3f * (tone + rattle)) * vel;
  });
}

// Several hands: three short bursts at 0, 11 and 23 ms, then a longer tail from 31 ms. The largest
// envelope is taken rather than the sum, so overlapping bursts don't pile up. Percussive also gets
// negative times here, before a burst begins, and must be silent for them.
SampleBuffer Clap(float vel, NoiseGenerator& noise) {
  Biquad band(Biquad::Kind::BandPass, 1300.0, 1.4, kRate);
  return Struck(0.45, 0.02, [&](double t) {
    float env = 0.0f;
    for (double b : {0.0, 0.011, 0.023})
      env = std::max(env, Percussive(t - b, 0.0005, 0.006));
    env = std::max(env, 0.7f * Percussive(t - 0.031, 0.001, 0.12));
    return band.Process(noise.White()) * env * 2.2f * vel;
  });
}

// Closed and open hats differ only in `tau` and `seconds`. The closed one lasts 4.8 times its tau
// and the open one 3 times, so the open hat has more sound left for the final fade to remove.
SampleBuffer Hat(float vel, NoiseGenerator& noise, double tau, double seconds) {
  Metal metal(2.4);
  Biquad high(Biquad::Kind::HighPass, 7200.0, 0.8, kRate);
  PercussiveEnvelope env(0.0005, tau, kRate);
  return Struck(seconds, 0.01, [&](double) {
    return high.Process(0.6f * metal.Next() + 0.5f * noise.White()) * env.Next() * vel;
  });
}

// Each side gets its own noise seed and metal scale, so left and right differ and the crash sounds
// wide. That is why it takes the seed and not RenderNote's generator.
SampleBuffer Crash(float vel, uint64_t seed) {
  SampleBuffer out(2, 0);
  for (int c = 0; c < 2; ++c) {
    NoiseGenerator noise(seed + c * 101);
    Metal metal(c ? 3.1 : 2.9);
    Biquad high(Biquad::Kind::HighPass, 3800.0, 0.7, kRate);
    PercussiveEnvelope env(0.002, 0.75, kRate);
    const SampleBuffer side = Struck(2.4, 0.2, [&](double) {
      return high.Process(0.45f * metal.Next() + 0.7f * noise.White()) * env.Next() * vel * 0.8f;
    });
    // The frame count is known only once a side is rendered. Both sides have the same length, so
    // the second fits the buffer sized by the first.
    if (c == 0) out = SampleBuffer(2, side.frames());
    for (int64_t i = 0; i < side.frames(); ++i)
      out.at(i, c) = side.at(i, 0);
  }
  return out;
}

// The pitch starts a fifth above the note and settles on it: for a base of 220 Hz it falls from
// 330 to 220.
SampleBuffer Tom(double midi, float vel, NoiseGenerator& noise) {
  const double base = NoteFrequency(midi);
  PitchDrop skin(base * 1.5, base, 0.05, kRate);
  ExpDecay hit(0.01, kRate);
  PercussiveEnvelope env(0.001, 0.2, kRate);
  return Struck(0.6, 0.03, [&](double) {
    const float v = skin.Next() * env.Next() + noise.White() * hit.Next() * 0.15f;
    return SoftClip(1.4f * v) * vel;
  });
}

// The 12 ms attack, against 0.5 to 2 ms for the drums above, makes this a swish and not a hit.
SampleBuffer Shaker(float vel, NoiseGenerator& noise) {
  Biquad band(Biquad::Kind::BandPass, 6500.0, 1.2, kRate);
  PercussiveEnvelope env(0.012, 0.035, kRate);
  return Struck(0.14, 0.01,
                [&](double) { return band.Process(noise.White()) * env.Next() * 1.4f * vel; });
}

SampleBuffer Bass(double midi, double held, float vel) {
  const double f = NoteFrequency(midi);
  Oscillator saw(Waveform::Saw), sub(Waveform::Square, 0.25);
  Svf filter;
  ExpDecay sweep(0.09, kRate);
  return Held({0.003, 0.25, 0.7f, 0.06}, held, vel, [&](double) {
    const float raw = 0.7f * saw.Next(f, kRate) + 0.35f * sub.Next(f * 0.5, kRate, 0.5f);
    // Velocity opens the filter as well as raising the level, so soft notes are also duller: the
    // cutoff starts near 2660 Hz at velocity 1 and near 1460 at 0.5, and falls towards 260 in both
    // cases.
    const double cutoff = 260.0 + 2400.0 * vel * sweep.Next();
    return SoftClip(1.6f * filter.Process(raw, cutoff, 0.9, kRate).low);
  });
}

// The two saws lie 7 cents either side of the note and beat slowly against each other, a little
// under once a second at 110 Hz. The sine an octave below is added after the filter, so the sweep
// never thins it out.
SampleBuffer SynthBass(double midi, double held, float vel) {
  const double f = NoteFrequency(midi);
  Oscillator a(Waveform::Saw, 0.0), b(Waveform::Saw, 0.4);
  FixedSine sub(f * 0.5, kRate);
  Svf filter;
  ExpDecay sweep(0.11, kRate);
  return Held({0.002, 0.2, 0.8f, 0.05}, held, vel, [&](double) {
    const float raw = 0.45f * a.Next(f * Cents(-7), kRate) + 0.45f * b.Next(f * Cents(7), kRate);
    const double cutoff = 220.0 + 3600.0 * sweep.Next();
    return SoftClip(1.4f * (filter.Process(raw, cutoff, 2.0, kRate).low + 0.6f * sub.Next()));
  });
}

SampleBuffer ChipBass(double midi, double held, float vel) {
  const double f = NoteFrequency(midi);
  Oscillator tri(Waveform::Triangle);
  OnePole smooth;
  smooth.SetCutoff(6000.0, kRate);
  // Rounding to multiples of 1/7.5 makes the staircase: a triangle value of 0.5 becomes 3.75,
  // rounds to 4 and comes out as 0.533.
  return Held({0.002, 0.05, 0.85f, 0.03}, held, vel, [&](double) {
    // Sixteen steps, as the old sound chips had; the smoothing keeps the steps from buzzing.
    return smooth.LowPass(std::round(tri.Next(f, kRate) * 7.5f) / 7.5f);
  });
}

SampleBuffer Pad(double midi, double held, float vel) {
  const Adsr env{0.25, 0.6, 0.8f, 0.7};
  const double f = NoteFrequency(midi);
  SampleBuffer out(2, 0);
  for (int c = 0; c < 2; ++c) {
    Oscillator osc[3] = {Oscillator(Waveform::Saw, 0.1 + 0.3 * c), Oscillator(Waveform::Saw, 0.5),
                         Oscillator(Waveform::Saw, 0.8 - 0.2 * c)};
    // The sides use different detunings (-8, -2 and +12 cents against -11, +3 and +9), so they
    // beat differently and the pad spreads across the stereo field.
    const double detune[3] = {Cents(c ? -11.0 : -8.0), Cents(c ? 3.0 : -2.0),
                              Cents(c ? 9.0 : 12.0)};
    Svf filter;
    FixedSine drift(0.35, kRate, c / kTwoPi);
    const SampleBuffer side = Held(env, held, vel, [&](double) {
      float raw = 0.0f;
      for (int k = 0; k < 3; ++k)
        raw += osc[k].Next(f * detune[k], kRate) / 3.0f;
      // The slow sine moves the cutoff between 800 and 2200 Hz, one cycle in about 2.9 s.
      return filter.Process(raw, 1500.0 + 700.0 * drift.Next(), 0.7, kRate).low;
    });
    if (c == 0) out = SampleBuffer(2, side.frames());
    for (int64_t i = 0; i < side.frames(); ++i)
      out.at(i, c) = side.at(i, 0);
  }
  return out;
}

SampleBuffer Pluck(double midi, double held, float vel) {
  const double f = NoteFrequency(midi);
  Oscillator saw(Waveform::Saw), sq(Waveform::Square, 0.2);
  Svf filter;
  ExpDecay sweep(0.07, kRate);
  PercussiveEnvelope env(0.002, 0.2, kRate);
  // The held time sets only the buffer's length, not the decay: 0.1 s gives 0.55 s of sound, and
  // from 0.6 s up it stays at 1.05 s.
  return Struck(std::min(held, 0.6) + 0.45, 0.03, [&](double) {
    const float raw = 0.7f * saw.Next(f, kRate) + 0.3f * sq.Next(f * 2.0, kRate, 0.3f);
    return filter.Process(raw, 500.0 + 5200.0 * sweep.Next(), 1.3, kRate).low * env.Next() * vel;
  });
}

SampleBuffer PowerChord(double midi, double held, float vel) {
  // Short notes are played palm-muted: darker and cut off.
  const bool muted = held < 0.2;
  const double f = NoteFrequency(midi);
  // Root, equal-tempered fifth and octave; each is played by a pair of saws 6 cents either side.
  const double tones[3] = {f, f * 1.4983, f * 2.0};
  Oscillator osc[6] = {Oscillator(Waveform::Saw, 0.0),  Oscillator(Waveform::Saw, 0.33),
                       Oscillator(Waveform::Saw, 0.66), Oscillator(Waveform::Saw, 0.15),
                       Oscillator(Waveform::Saw, 0.45), Oscillator(Waveform::Saw, 0.85)};
  Biquad tone(Biquad::Kind::LowPass, muted ? 1600.0 : 3000.0, 0.8, kRate);
  Biquad body(Biquad::Kind::Peak, 900.0, 1.0, kRate, 5.0);
  Biquad tight(Biquad::Kind::HighPass, 90.0, 0.7, kRate);
  const Adsr env{0.004, muted ? 0.08 : 0.4, muted ? 0.3f : 0.75f, muted ? 0.04 : 0.1};
  return Held(env, held, vel, [&](double) {
    float raw = 0.0f;
    for (int k = 0; k < 3; ++k) {
      raw += osc[2 * k].Next(tones[k] * Cents(-6), kRate) +
             osc[2 * k + 1].Next(tones[k] * Cents(6), kRate);
    }
    // The three tones are clipped as one sum, so they distort against each other as through a
    // guitar amplifier. The low-pass has to come after the clipping, to tame the harmonics it
    // adds.
    return tight.Process(body.Process(tone.Process(SoftClip(raw * 1.6f)))) * 0.55f;
  });
}

// Vibrato that sets in after the note has sounded a moment, as a singer or a guitarist's does.
double Vibrato(double t, double delay, double rate, double semitones) {
  // The result is a factor for the note's frequency: exactly 1 until `delay`, then swinging wider
  // over the next quarter second. Lead's 0.22 semitones take 440 Hz up to about 445.6 at the peak.
  const double depth = semitones * SmoothStep(delay, delay + 0.25, t);
  return std::pow(2.0, depth * std::sin(kTwoPi * rate * t) / 12.0);
}

SampleBuffer Lead(double midi, double held, float vel) {
  const double f = NoteFrequency(midi);
  Oscillator a(Waveform::Saw), b(Waveform::Saw, 0.5), c(Waveform::Square, 0.25);
  Svf filter;
  ExpDecay sweep(0.2, kRate);
  return Held({0.01, 0.15, 0.8f, 0.15}, held, vel, [&](double t) {
    // All three oscillators take their pitch from `g`, so the vibrato moves them together and
    // their intervals hold.
    const double g = f * Vibrato(t, 0.18, 5.6, 0.22);
    const float raw = 0.5f * a.Next(g, kRate) + 0.35f * b.Next(g * Cents(8), kRate) +
                      0.2f * c.Next(g * 2.0, kRate, 0.5f);
    return filter.Process(raw, 2800.0 + 1800.0 * sweep.Next(), 1.1, kRate).low;
  });
}

SampleBuffer ChipLead(double midi, double held, float vel) {
  const double f = NoteFrequency(midi);
  Oscillator sq(Waveform::Square);
  OnePole smooth;
  smooth.SetCutoff(7000.0, kRate);
  return Held({0.002, 0.1, 0.7f, 0.06}, held, vel, [&](double t) {
    return smooth.LowPass(sq.Next(f * Vibrato(t, 0.12, 6.2, 0.3), kRate, 0.25f)) * 0.6f;
  });
}

// Takes no held time: each note is a 0.25 s blip, however long it is written.
SampleBuffer Arp(double midi, float vel) {
  const double f = NoteFrequency(midi);
  Oscillator sq(Waveform::Square);
  OnePole smooth;
  smooth.SetCutoff(6000.0, kRate);
  PercussiveEnvelope env(0.001, 0.07, kRate);
  return Struck(0.25, 0.02, [&](double) {
    return smooth.LowPass(sq.Next(f, kRate, 0.125f)) * 0.5f * env.Next() * vel;
  });
}

SampleBuffer Bell(double midi, float vel) {
  SampleBuffer out = SampleBuffer::Seconds(1, 2.2);
  const double f = NoteFrequency(midi);
  struct Partial {
    double ratio, gain, tau;
  };
  static constexpr Partial kPartials[] = {
      {1.0, 1.0, 1.3}, {2.0, 0.45, 0.8}, {2.76, 0.35, 0.55}, {4.07, 0.2, 0.35}, {5.43, 0.12, 0.22}};
  for (const Partial& p : kPartials) {
    // A partial too close to half the sample rate would fold back as a false tone, so it is left
    // out. The highest one, at 5.43 times the note, goes first.
    if (f * p.ratio >= kRate * 0.45) continue;
    FixedSine sine(f * p.ratio, kRate);
    PercussiveEnvelope env(0.001, p.tau, kRate);
    MixInto(out, Generate(out.seconds(), [&](double) { return sine.Next() * env.Next(); }), 0,
            static_cast<float>(p.gain * 0.5 * vel));
  }
  // The lowest partial has a tau of 1.3 s and still rings at 2.2 s, so the bell needs a longer
  // fade than the other sounds.
  FadeOut(out, 0.3);
  return out;
}

SampleBuffer Brass(double midi, double held, float vel) {
  const double f = NoteFrequency(midi);
  Oscillator osc[3] = {Oscillator(Waveform::Saw, 0.0), Oscillator(Waveform::Saw, 0.3),
                       Oscillator(Waveform::Saw, 0.6)};
  Svf filter;
  return Held({0.04, 0.2, 0.85f, 0.12}, held, vel, [&](double t) {
    const double g = f * Vibrato(t, 0.3, 5.0, 0.12);
    const float raw = (osc[0].Next(g * Cents(-5), kRate) + osc[1].Next(g, kRate) +
                       osc[2].Next(g * Cents(5), kRate)) /
                      3.0f;
    // The filter opens during the first 90 ms, which gives the brassy onset. It reaches 3700 Hz at
    // velocity 1 and 3300 at 0.5.
    const double cutoff = 500.0 + 3200.0 * SmoothStep(0.0, 0.09, t) * (0.75 + 0.25 * vel);
    return filter.Process(raw, cutoff, 0.9, kRate).low;
  });
}

SampleBuffer Riser(double held, float vel, NoiseGenerator& noise) {
  Svf filter;
  // The lower limit keeps the division by `length` valid and stretches very short notes to 50 ms.
  const double length = std::max(held, 0.05);
  return Struck(length + 0.07, 0.01, [&](double t) {
    const double x = std::min(t / length, 1.0);
    const float amp = static_cast<float>(x * x) * (1.0f - SmoothStep(length, length + 0.05, t));
    // The cutoff climbs exponentially, by equal musical intervals in equal times: 300 Hz at the
    // start, about 1643 halfway, 9000 at the end.
    return filter.Process(noise.White(), 300.0 * std::pow(30.0, x), 3.0, kRate).band * amp * vel;
  });
}

}  // namespace

// Tells for which instruments the seed changes the sound. The list must match the cases in
// RenderNote that pass on `noise` or `seed`.
bool UsesNoise(Instrument instrument) {
  switch (instrument) {
    case Instrument::Kick:
    case Instrument::Snare:
    case Instrument::Clap:
    case Instrument::HatClosed:
    case Instrument::HatOpen:
    case Instrument::Crash:
    case Instrument::Tom:
    case Instrument::Shaker:
    case Instrument::Riser:
      return true;
    default:
      return false;
  }
}

// Crash and Pad return two channels, so a caller must check the channel count. Of the drums only
// Tom follows `midi`; Arp and Bell ignore the held time.
SampleBuffer RenderNote(Instrument instrument, double midi, double heldSeconds, float velocity,
                        uint64_t seed) {
  NoiseGenerator noise(seed);
  // Zero and negative lengths become 10 ms.
  const double held = std::max(heldSeconds, 0.01);
  switch (instrument) {
    case Instrument::Kick:
      return Kick(velocity, noise);
    case Instrument::Snare:
      return Snare(velocity, noise);
    case Instrument::Clap:
      return Clap(velocity, noise);
    case Instrument::HatClosed:
      return Hat(velocity, noise, 0.025, 0.12);
    case Instrument::HatOpen:
      return Hat(velocity, noise, 0.2, 0.6);
    case Instrument::Crash:
      return Crash(velocity, seed);
    case Instrument::Tom:
      return Tom(midi, velocity, noise);
    case Instrument::Shaker:
      return Shaker(velocity, noise);
    case Instrument::Bass:
      return Bass(midi, held, velocity);
    case Instrument::SynthBass:
      return SynthBass(midi, held, velocity);
    case Instrument::ChipBass:
      return ChipBass(midi, held, velocity);
    case Instrument::Pad:
      return Pad(midi, held, velocity);
    case Instrument::Pluck:
      return Pluck(midi, held, velocity);
    case Instrument::PowerChord:
      return PowerChord(midi, held, velocity);
    case Instrument::Lead:
      return Lead(midi, held, velocity);
    case Instrument::ChipLead:
      return ChipLead(midi, held, velocity);
    case Instrument::Arp:
      return Arp(midi, velocity);
    case Instrument::Bell:
      return Bell(midi, velocity);
    case Instrument::Brass:
      return Brass(midi, held, velocity);
    case Instrument::Riser:
      return Riser(held, velocity, noise);
    case Instrument::Count:
      break;
  }
  // Count, or a value outside the enum, gives an empty buffer.
  return SampleBuffer(1, 0);
}

}  // namespace fw::game
