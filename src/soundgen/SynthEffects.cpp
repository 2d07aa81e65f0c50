// One-shot effects: pick-ups and rewards, splashes, crashes and the interface. The musical
// ones (chimes, fanfare) use the music's instruments, so they sit in the same world.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/SynthEnvelope.h"
#include "platform/audio/SynthFilter.h"
#include "platform/audio/SynthNoise.h"
#include "platform/audio/SynthOscillator.h"
#include "platform/audio/SynthReverb.h"
#include "soundgen/MusicInstruments.h"
#include "soundgen/MusicTheory.h"
#include "soundgen/SynthRecipes.h"

namespace fw::game {
namespace {

constexpr int kRate = kSynthRate;

// Places one note of an instrument into a mono effect.
void Play(SampleBuffer& out, Instrument instrument, double at, std::string_view note, double held,
          float velocity, uint64_t seed) {
  // The seed goes to the instrument, so callers that layer or repeat notes usually pass a
  // different one for each.
  const SampleBuffer n = RenderNote(instrument, NoteNumber(note), held, velocity, seed);
  MixInto(out, n, out.FramesFor(at));
}

// The last touches every effect gets: a room if asked, a clean start and end, a level.
SampleBuffer Finish(SampleBuffer out, float peak, float room = 0.0f) {
  // The order matters: the room comes first so that its tail is faded too, and the level comes
  // last so that `peak` holds for the finished sound, whatever the earlier steps did to it.
  if (room > 0.0f) ApplyReverb(out, {0.6f, 0.4f, room, 1.0f, 1.0f});
  FadeIn(out, 0.0005);
  // The fade lasts 0.05 s, but at most a fifth of the sound. The 0.07 s hover blip gets 0.014 s,
  // so the fade does not swallow it.
  FadeOut(out, std::min(0.05, out.seconds() * 0.2));
  NormalizePeak(out, peak);
  return out;
}

// A short bright ping of a struck bit of metal: a few inharmonic partials.
void MetalPing(SampleBuffer& out, double at, double baseHz, double tau, float level) {
  static constexpr double kRatios[] = {1.0, 1.59, 2.14, 2.83};
  SampleBuffer ping(1, 0);
  for (int k = 0; k < 4; ++k) {
    // A sampled sine cannot go above half the rate without folding back as a false lower tone, so
    // partials close to that limit are left out. If all four are, the ping stays empty.
    if (baseHz * kRatios[k] >= kRate * 0.45) continue;
    FixedSine sine(baseHz * kRatios[k], kRate);
    PercussiveEnvelope env(0.0003, tau, kRate);
    const SampleBuffer partial =
        Generate(tau * 6.0, [&](double) { return sine.Next() * env.Next(); });
    // The first partial kept sets the size. All partials last tau * 6, so the later ones fit it
    // exactly: a tau of 0.02 gives 0.12 s.
    if (ping.frames() == 0) ping = SampleBuffer(1, partial.frames());
    MixInto(ping, partial, 0, level / static_cast<float>(k + 1));
  }
  MixInto(out, ping, out.FramesFor(at));
}

SampleBuffer MakeCoin() {
  Oscillator sq(Waveform::Square);
  OnePole soft;
  soft.SetCutoff(7000.0, kRate);
  SampleBuffer out = Generate(0.6, [&](double t) {
    const bool second = t >= 0.075;
    const double f = NoteFrequency(second ? 88 : 83);  // E6 after B5: the classic lift
    // The second note has an envelope timed from its own start at 0.075 s, so it is struck afresh
    // rather than carrying on the fading first note. The square oscillator is shared and simply
    // changes pitch.
    const float env = second ? Percussive(t - 0.075, 0.001, 0.16) : Percussive(t, 0.001, 0.2);
    return soft.LowPass(sq.Next(f, kRate, 0.5f)) * env * 0.5f +
           static_cast<float>(std::sin(kTwoPi * f * 2.0 * t)) * env * 0.15f;
  });
  // Coins come in rows, a voice each, and a row's chimes overlap: each stays well under the
  // engine so that a row does not drive the mix into the ceiling.
  return Finish(std::move(out), 0.4f, 0.15f);
}

SampleBuffer MakeStar() {
  SampleBuffer out = SampleBuffer::Seconds(1, 2.0);
  const char* notes[] = {"C6", "E6", "G6", "C7", "E7"};
  // The bells climb 0.06 s apart, the last at 0.24 s, each softer than the one before: velocity
  // runs from 0.9 down to 0.58.
  for (int k = 0; k < 5; ++k)
    Play(out, Instrument::Bell, 0.06 * k, notes[k], 0.5, 0.9f - 0.08f * k, 0x5A + k);
  // A shimmer of high partials that trembles as it fades.
  FixedSine high(4186.0, kRate), higher(5274.0, kRate), tremble(11.0, kRate);
  // The shimmer is timed from 0.25 s, just after the last bell. Its tremble is shifted into the
  // range 0 to 1, so the 11 Hz sine swells and dips the level without turning the signal upside
  // down.
  MixInto(out,
          Generate(2.0,
                   [&](double t) {
                     const float shimmer = high.Next() + 0.6f * higher.Next();
                     return shimmer * (0.5f + 0.5f * tremble.Next()) *
                            Percussive(t - 0.25, 0.1, 0.45) * 0.12f;
                   }),
          0);
  return Finish(std::move(out), 0.8f, 0.35f);
}

SampleBuffer MakeCheckpoint() {
  SampleBuffer out = SampleBuffer::Seconds(1, 1.5);
  // One short pick-up note, then everything else lands together at 0.11 s: the higher pluck, the
  // brass chord and the bell on top.
  Play(out, Instrument::Pluck, 0.0, "G5", 0.12, 0.8f, 1);
  Play(out, Instrument::Pluck, 0.11, "C6", 0.4, 0.9f, 2);
  for (const char* n : {"C5", "E5", "G5"})
    Play(out, Instrument::Brass, 0.11, n, 0.55, 0.45f, 3);
  Play(out, Instrument::Bell, 0.11, "C7", 0.5, 0.5f, 4);
  return Finish(std::move(out), 0.8f, 0.3f);
}

// Entering slow motion: air rushing past, falling in pitch into a deep "boom" as time drags.
SampleBuffer MakeSlowMotion() {
  NoiseGenerator noise(0x510);
  Svf sweep;
  PitchDrop boom(220.0, 55.0, 0.25, kRate);
  return Finish(Generate(1.6,
                         [&](double t) {
                           // The band's centre starts at 3950 Hz, is near 1550 Hz after 0.35 s and
                           // settles towards 150 Hz.
                           const double centre = 150.0 + 3800.0 * std::exp(-t / 0.35);
                           const float air = sweep.Process(noise.Pink(), centre, 1.8, kRate).band *
                                             SmoothStep(0.0, 0.25, t) * Decay(t - 0.25, 0.5) * 2.5f;
                           // The boom's pitch starts falling at the first sample while its
                           // envelope is timed from 0.2 s, so it comes in already partway down
                           // from 220 Hz to 55 Hz.
                           return air + boom.Next() * Percussive(t - 0.2, 0.05, 0.5) * 0.7f;
                         }),
                0.8f, 0.4f);
}

// Bubbles: sine blips that rise in pitch as they burst.
void Bubbles(SampleBuffer& out, NoiseGenerator& noise, int count, double from, double until,
             double lowHz, double highHz, double tau, float level) {
  // The generator belongs to the caller and each bubble draws three numbers from it in turn.
  // Adding, dropping or reordering a draw changes every bubble after it, and so the sound that the
  // cache holds.
  for (int b = 0; b < count; ++b) {
    // Denser early, thinning out as the water settles.
    const double u = noise.Uniform();
    // Squaring u crowds the starts towards `from`: half of them fall in the first quarter of the
    // span. For the water splash, u = 0.5 gives 0.05 + 1.05 * 0.25, about 0.31 s.
    const double at = from + (until - from) * u * u;
    const double f0 = noise.Range(lowHz, highHz);
    const float gain = level * static_cast<float>(0.5 + 0.5 * noise.Uniform());
    Oscillator blip(Waveform::Sine);
    PercussiveEnvelope env(0.002, tau, kRate);
    MixInto(out,
            Generate(tau * 5.0,
                     [&](double t) {
                       // The pitch climbs in a straight line to 1.8 times its start, so 1000 Hz
                       // ends at 1800 Hz. That needs an oscillator that takes a frequency for
                       // every sample, not a fixed sine.
                       return blip.Next(f0 * (1.0 + 0.8 * t / (tau * 5.0)), kRate) * env.Next();
                     }),
            out.FramesFor(at), gain);
  }
}

SampleBuffer MakeWaterSplash() {
  NoiseGenerator noise(0x3A7E2);
  Svf body;
  Biquad spray(Biquad::Kind::HighPass, 3000.0, 0.7, kRate);
  SampleBuffer out = Generate(1.5, [&](double t) {
    // The low-pass closes from 4100 Hz towards 600 Hz as the hit fades, so the splash begins
    // bright and ends dull. The spray is timed to follow 0.03 s later.
    const float hit =
        body.Process(noise.White(), 600.0 + 3500.0 * std::exp(-t / 0.12), 0.9, kRate).low *
        Percussive(t, 0.004, 0.22) * 1.2f;
    return hit + spray.Process(noise.White()) * Percussive(t - 0.03, 0.05, 0.35) * 0.25f;
  });
  Bubbles(out, noise, 28, 0.05, 1.1, 450.0, 1500.0, 0.018, 0.35f);
  return Finish(std::move(out), 0.85f, 0.15f);
}

// Sparse bright pops, fewer as `density` falls: crackle in hiss, debris in a blast.
float Pops(NoiseGenerator& noise, double density, float size) {
  // Density is a chance per sample, not per second: 0.004 means about four pops in a thousand
  // samples. A second number is drawn only when a pop happens.
  return noise.Uniform() < density ? noise.White() * size : 0.0f;
}

SampleBuffer MakeLavaSplash() {
  NoiseGenerator noise(0x1A7A);
  Svf body;
  Biquad sizzle(Biquad::Kind::HighPass, 2500.0, 0.7, kRate);
  PitchDrop blorp(180.0, 60.0, 0.1, kRate);
  SampleBuffer out = Generate(2.0, [&](double t) {
    const float low = blorp.Next() * Percussive(t, 0.005, 0.25) * 0.9f;
    const float thick =
        body.Process(noise.White(), 250.0 + 1200.0 * std::exp(-t / 0.15), 1.2, kRate).low *
        Percussive(t, 0.01, 0.3);
    const float crackle = Pops(noise, 0.004 * Decay(t, 0.8), 3.0f);
    // The pops join the hiss before the high-pass, so both pass through the same filter and
    // envelope and sound like one sizzle.
    const float hiss =
        sizzle.Process(noise.White() * 0.35f + crackle) * Percussive(t - 0.05, 0.1, 0.7) * 0.5f;
    return SoftClip(low + thick + hiss);
  });
  // Fewer, lower and longer than the water's bubbles: each blip lasts 0.25 s against 0.09 s there,
  // which makes the liquid seem thick.
  Bubbles(out, noise, 14, 0.15, 1.6, 140.0, 380.0, 0.05, 0.4f);
  return Finish(std::move(out), 0.85f, 0.2f);
}

SampleBuffer MakeExplosion() {
  NoiseGenerator noise(0xB00);
  Svf blast;
  Biquad debris(Biquad::Kind::BandPass, 2200.0, 0.8, kRate);
  PitchDrop boom(88.0, 28.0, 0.15, kRate);
  return Finish(
      Generate(
          3.0,
          [&](double t) {
            const float low = boom.Next() * Percussive(t, 0.003, 0.7) * 1.3f;
            const float roar =
                blast.Process(noise.White(), 200.0 + 5500.0 * std::exp(-t / 0.18), 0.8, kRate).low *
                Percussive(t, 0.002, 0.9) * 1.4f;
            // Debris is held silent for the first 0.08 s so that it does not blur the blast. The
            // filter is still fed during that time.
            const float crackle = debris.Process(Pops(noise, 0.01 * Decay(t - 0.1, 0.6), 4.0f)) *
                                  (t > 0.08 ? 1.0f : 0.0f);
            // The gain of 2.2 pushes the sum hard into the soft clip, which thickens the blast;
            // the final level is set afterwards by Finish.
            return SoftClip(2.2f * (low + roar + crackle));
          }),
      0.9f, 0.35f);
}

SampleBuffer MakeSparks() {
  NoiseGenerator noise(0x59A);
  Biquad grind(Biquad::Kind::BandPass, 5200.0, 1.0, kRate);
  SampleBuffer out = Generate(1.0, [&](double t) {
    return grind.Process(noise.White()) * Percussive(t, 0.003, 0.18) * 0.6f;
  });
  for (int k = 0; k < 60; ++k) {
    const double u = noise.Uniform();
    // Squaring u packs the pings towards the start: u = 0.5 gives 0.175 s. The latest begins
    // before 0.7 s and lasts at most 0.12 s, so all of them end within the one-second sound.
    MetalPing(out, 0.7 * u * u, noise.Range(3000.0, 6500.0), noise.Range(0.004, 0.02),
              static_cast<float>(0.2 + 0.3 * noise.Uniform()));
  }
  return Finish(std::move(out), 0.75f, 0.1f);
}

// Wood under strain: stick-slip pulses through the resonances of a plank.
SampleBuffer MakeCreak() {
  NoiseGenerator noise(0xC4EE);
  Biquad r1(Biquad::Kind::BandPass, 330.0, 8.0, kRate),
      r2(Biquad::Kind::BandPass, 790.0, 10.0, kRate),
      r3(Biquad::Kind::BandPass, 1650.0, 12.0, kRate);
  double phase = 0.0;
  return Finish(Generate(1.4,
                         [&](double t) {
                           // Apart from the small 3 Hz wobble, the pulse rate climbs from 28 a
                           // second to 73 at 0.6 s and returns to 28 at 1.2 s, where the min holds
                           // it.
                           const double rate =
                               28.0 + 45.0 * std::sin(std::numbers::pi * std::min(t / 1.2, 1.0)) +
                               6.0 * std::sin(kTwoPi * 3.0 * t);
                           phase += rate / kRate;
                           float pulse = 0.0f;
                           if (phase >= 1.0) {
                             // Taking away 1 instead of resetting to 0 keeps the overshoot, so
                             // 1.001 carries on from 0.001 and the pulses do not drift behind the
                             // rate.
                             phase -= 1.0;
                             pulse = static_cast<float>(0.6 + 0.4 * noise.Uniform());
                           }
                           const float x = pulse + noise.White() * 0.02f;
                           const float v =
                               r1.Process(x) + r2.Process(x) * 0.7f + r3.Process(x) * 0.4f;
                           // The closing fade is complete at 1.35 s, ahead of the 1.4 s end, so
                           // the ringing filters are not cut off.
                           return v * SmoothStep(0.0, 0.15, t) * (1.0f - SmoothStep(0.95, 1.35, t));
                         }),
                0.75f, 0.1f);
}

SampleBuffer MakeClick() {
  NoiseGenerator noise(0xC11C);
  OnePole tick;
  tick.SetCutoff(2000.0, kRate);
  FixedSine tone(1800.0, kRate);
  return Finish(Generate(0.08,
                         [&](double t) {
                           // The noise dies away much faster than the tone, 0.0012 s against 0.008
                           // s, so it only sharpens the moment of contact.
                           return tone.Next() * Percussive(t, 0.0005, 0.008) +
                                  tick.HighPass(noise.White()) * Decay(t, 0.0012) * 0.6f;
                         }),
                0.6f);
}

SampleBuffer MakeHover() {
  Oscillator blip(Waveform::Sine);
  return Finish(Generate(0.07,
                         [&](double t) {
                           // Rises from 2600 Hz to 2950 Hz over its 0.07 s.
                           return blip.Next(2600.0 + 5000.0 * t, kRate) *
                                  Percussive(t, 0.002, 0.012);
                         }),
                0.35f);
}

SampleBuffer MakeCashRegister() {
  NoiseGenerator noise(0xCA54);
  Biquad clack(Biquad::Kind::BandPass, 1400.0, 1.2, kRate);
  FixedSine drawer(110.0, kRate);
  // "Ka": the keys and the drawer.
  SampleBuffer out = Generate(1.4, [&](double t) {
    // The keys strike twice, at 0 and more softly at 0.05 s, where the drawer's low thump joins
    // them.
    const float keys = clack.Process(noise.White()) *
                       (Percussive(t, 0.0005, 0.015) + 0.7f * Percussive(t - 0.05, 0.0005, 0.03));
    return keys + drawer.Next() * Percussive(t - 0.05, 0.002, 0.05) * 0.6f;
  });
  // "Ching": the bell, then the coins settling.
  Play(out, Instrument::Bell, 0.12, "C#7", 0.6, 1.0f, 7);
  Play(out, Instrument::Bell, 0.12, "E7", 0.6, 0.6f, 8);
  for (int k = 0; k < 14; ++k) {
    // The coins start between 0.16 s and 0.66 s and ring for 0.18 s, so they follow the bell and
    // finish inside the 1.4 s.
    MetalPing(out, 0.16 + 0.5 * noise.Uniform(), noise.Range(2500.0, 4500.0), 0.03, 0.15f);
  }
  return Finish(std::move(out), 0.85f, 0.2f);
}

SampleBuffer MakePurchase() {
  SampleBuffer out = SampleBuffer::Seconds(1, 2.4);
  const char* run[] = {"C5", "E5", "G5"};
  // Each note is held for 0.11 s of its 0.13 s step, which keeps the run crisp. It leads into the
  // chord at 0.42 s, where the crash, the kick and the first bell land as well.
  for (int k = 0; k < 3; ++k)
    Play(out, Instrument::Brass, 0.13 * k, run[k], 0.11, 0.8f, 20 + k);
  for (const char* n : {"C5", "E5", "G5", "C6"})
    Play(out, Instrument::Brass, 0.42, n, 1.3, 0.75f, 30);
  Play(out, Instrument::Crash, 0.42, "C4", 1.0, 0.35f, 40);
  // Four bells share three note names, so the last wraps round to C5.
  for (int k = 0; k < 4; ++k)
    Play(out, Instrument::Bell, 0.42 + 0.08 * k, run[k % 3], 0.3, 0.4f, 50 + k);
  Play(out, Instrument::Kick, 0.42, "C4", 0.2, 0.7f, 60);
  return Finish(std::move(out), 0.85f, 0.35f);
}

SampleBuffer MakeImpact() {
  NoiseGenerator noise(0x1A9AC7);
  Biquad crunch(Biquad::Kind::LowPass, 2500.0, 0.8, kRate);
  PitchDrop thud(105.0, 45.0, 0.03, kRate);
  SampleBuffer out = Generate(0.7, [&](double t) {
    return thud.Next() * Percussive(t, 0.001, 0.12) +
           crunch.Process(noise.White()) * Percussive(t, 0.001, 0.07) * 0.8f;
  });
  for (int k = 0; k < 6; ++k)
    MetalPing(out, 0.01 + 0.12 * noise.Uniform(), noise.Range(900.0, 2200.0), 0.04, 0.15f);
  // Clipping waits until the pings are mixed in, so thud, crunch and metal are squeezed together
  // as one blow. The room is added after it and stays undistorted.
  for (float& v : out.data())
    v = SoftClip(1.5f * v);
  return Finish(std::move(out), 0.85f, 0.1f);
}

SampleBuffer MakeLanding() {
  NoiseGenerator noise(0x1A4D);
  Biquad puff(Biquad::Kind::LowPass, 700.0, 0.7, kRate);
  FixedSine thump(70.0, kRate);
  return Finish(Generate(0.8,
                         [&](double t) {
                           // The puff of dust swells over 0.012 s, slower than the thump's 0.003
                           // s, so the weight is heard before the air.
                           return puff.Process(noise.Pink()) * Percussive(t, 0.012, 0.2) * 2.0f +
                                  thump.Next() * Percussive(t, 0.003, 0.09) * 0.7f;
                         }),
                0.75f, 0.1f);
}

// The seconds and channels in a row must match what its function makes: the bank reports the
// length from here, and a mismatch is logged and refitted when the sound is made. Names must be
// unique across all the lists, since the first match wins.
const SoundRecipe kEffects[] = {
    {"coin", 1, 0.6, false, MakeCoin},
    {"star", 1, 2.0, false, MakeStar},
    {"checkpoint", 1, 1.5, false, MakeCheckpoint},
    {"slowmo_enter", 1, 1.6, false, MakeSlowMotion},
    {"splash_water", 1, 1.5, false, MakeWaterSplash},
    {"splash_lava", 1, 2.0, false, MakeLavaSplash},
    {"explosion", 1, 3.0, false, MakeExplosion},
    {"sparks", 1, 1.0, false, MakeSparks},
    {"creak", 1, 1.4, false, MakeCreak},
    {"ui_click", 1, 0.08, false, MakeClick},
    {"ui_hover", 1, 0.07, false, MakeHover},
    {"cash_register", 1, 1.4, false, MakeCashRegister},
    {"purchase", 1, 2.4, false, MakePurchase},
    {"impact", 1, 0.7, false, MakeImpact},
    {"landing", 1, 0.8, false, MakeLanding},
};

}  // namespace

std::span<const SoundRecipe> EffectSounds() {
  // The view points at a table that lasts for the whole program, which the bank relies on when it
  // keeps pointers to the rows.
  return kEffects;
}

}  // namespace fw::game
