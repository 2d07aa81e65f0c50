#pragma once
// Oscillators for the sound synthesiser. Each keeps its phase in cycles ([0, 1)) as a double,
// so a long note stays in tune, and takes its frequency per sample, so pitch sweeps and
// vibrato are free. Saw and square are band-limited with polyBLEP corrections: bright
// without the aliasing whistle that naive edges give at high notes.

#include <cmath>
#include <numbers>

#include "platform/audio/SynthEnvelope.h"

namespace fw {

enum class Waveform { Sine, Triangle, Saw, Square };

class Oscillator {
 public:
  explicit Oscillator(Waveform wave = Waveform::Sine, double phase = 0.0)
      : wave_(wave), phase_(phase - std::floor(phase)) {}

  /// One sample at `frequency` Hz, then the phase advances. `pulseWidth` shapes the square
  /// (0.5 is a square, smaller is thinner and more nasal).
  float Next(double frequency, int sampleRate, float pulseWidth = 0.5f) {
    const double dt = frequency / sampleRate;
    const float v = Value(dt, pulseWidth);
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return v;
  }

  double phase() const { return phase_; }
  void SetPhase(double phase) { phase_ = phase - std::floor(phase); }

 private:
  // Correction around a discontinuity at phase 0 for a step of height 2 (polyBLEP).
  static double Blep(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
      t = (t - 1.0) / dt;
      return t * t + t + t + 1.0;
    }
    return 0.0;
  }

  float Value(double dt, float pulseWidth) const {
    const double t = phase_;
    switch (wave_) {
      case Waveform::Sine:
        return static_cast<float>(std::sin(2.0 * std::numbers::pi * t));
      case Waveform::Triangle:
        return static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
      case Waveform::Saw:
        return static_cast<float>(2.0 * t - 1.0 - Blep(t, dt));
      case Waveform::Square: {
        const double width = pulseWidth <= 0.01f ? 0.01 : (pulseWidth >= 0.99f ? 0.99 : pulseWidth);
        double v = t < width ? 1.0 : -1.0;
        v += Blep(t, dt);
        double t2 = t - width;
        if (t2 < 0.0) t2 += 1.0;
        v -= Blep(t2, dt);
        // A narrow pulse sits off centre (its mean is 2·width − 1): take that away, or every
        // note would start and stop with a thump.
        return static_cast<float>(v - (2.0 * width - 1.0));
      }
    }
    return 0.0f;
  }

  Waveform wave_;
  double phase_;
};

/// A sine at one fixed frequency, by recurrence: a multiply and a subtract per sample and no
/// sin() call. For the partials of bells, pings and hums, which hold their pitch.
class FixedSine {
 public:
  FixedSine(double frequency, int sampleRate, double phase = 0.0) {
    const double w = 2.0 * std::numbers::pi * frequency / sampleRate;
    const double p = 2.0 * std::numbers::pi * phase;
    coeff_ = 2.0 * std::cos(w);
    y1_ = std::sin(p - w);
    y2_ = std::sin(p - 2.0 * w);
  }
  float Next() {
    const double y = coeff_ * y1_ - y2_;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
  }

 private:
  double coeff_, y1_, y2_;
};

/// A sine whose pitch falls from `from` to `to` Hz, most of the way within `fallTau`
/// seconds: kicks, toms, thuds and booms.
class PitchDrop {
 public:
  PitchDrop(double from, double to, double fallTau, int sampleRate)
      : from_(from), to_(to), rate_(sampleRate), fall_(fallTau, sampleRate) {}
  float Next() { return sine_.Next(to_ + (from_ - to_) * fall_.Next(), rate_); }

 private:
  double from_, to_;
  int rate_;
  ExpDecay fall_;
  Oscillator sine_{Waveform::Sine};
};

/// Frequency of a MIDI note number (69 is A4 at 440 Hz); fractional notes bend.
inline double NoteFrequency(double midiNote) {
  return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

}  // namespace fw
