/*
 * Reduces sample buffers to numbers that tests can compare: an exact hash, a power spectrum, the
 * share of power above a frequency, and a report on a loop's seam. The spectrum is the shared
 * base: PowerAbove sums its bins, and BandProfile gathers them into bands for MeasureSeam.
 * MeasureSeam sets the jump and the change of sound at the seam beside those inside the clip, and
 * seamless() judges the result. Nothing is kept between calls.
 */
#include "SignalChecks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fw::game {

uint64_t HashSamples(const std::vector<int16_t>& samples) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (int16_t s : samples) {
    for (int b = 0; b < 2; ++b) {
      // The low byte goes first whatever the machine's byte order, so hashes agree across
      // platforms: -2 is 0xFFFE and feeds 0xFE, then 0xFF.
      h ^= static_cast<uint8_t>(static_cast<uint16_t>(s) >> (8 * b));
      h *= 1099511628211ull;
    }
  }
  return h;
}

namespace {

// Transforms in place; the length must be a power of two, which PowerSpectrum ensures.
void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  // Puts the input in bit-reversed order: for n = 8, 1 swaps with 4 and 3 with 6. Testing i < j
  // stops a pair being swapped back.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1)
      j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
    const std::complex<double> step(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w(1.0);
      for (size_t k = 0; k < len / 2; ++k) {
        const auto u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= step;
      }
    }
  }
}

std::vector<float> Mono(const SampleBuffer& b, int64_t from, int64_t count) {
  std::vector<float> out(static_cast<size_t>(count));
  const int64_t n = b.frames();
  for (int64_t i = 0; i < count; ++i) {
    // % keeps the sign of its left side, hence the added n: frame -3 of 10 becomes 7.
    const int64_t f = ((from + i) % n + n) % n;  // around the loop
    float v = 0.0f;
    for (int c = 0; c < b.channels(); ++c)
      v += b.at(f, c);
    out[static_cast<size_t>(i)] = v / static_cast<float>(b.channels());
  }
  return out;
}

// Energy in bands a third of an octave wide, in decibels, of a Hann-windowed stretch.
std::vector<double> BandProfile(const std::vector<float>& x, int sampleRate) {
  std::vector<float> w(x.size());
  for (size_t i = 0; i < x.size(); ++i) {
    w[i] = x[i] *
           static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (x.size() - 1)));
  }
  const std::vector<double> power = PowerSpectrum(w);
  const double binHz = static_cast<double>(sampleRate) / (2.0 * static_cast<double>(power.size()));
  std::vector<double> bands;
  for (double lo = 60.0; lo < 16000.0; lo *= std::pow(2.0, 1.0 / 3.0)) {
    const double hi = lo * std::pow(2.0, 1.0 / 3.0);
    // Keeps the logarithm finite: a silent band reads -120 dB.
    double e = 1e-12;
    // Rounding down gives even a band narrower than one bin something to sum, so neighbouring low
    // bands may share a bin.
    for (size_t k = static_cast<size_t>(lo / binHz); k < power.size() && k * binHz < hi; ++k)
      e += power[k];
    bands.push_back(10.0 * std::log10(e));
  }
  return bands;
}

// Distance between two band profiles, with quiet bands (60 dB below the loudest) held at
// that floor so that the noise floor does not count as change.
double Distance(std::vector<double> a, std::vector<double> b) {
  // One floor serves both profiles: with the loudest band at 20 dB, bands at -70 and -50 both
  // count as -40 and add nothing.
  const double top =
      std::max(*std::max_element(a.begin(), a.end()), *std::max_element(b.begin(), b.end()));
  double sum = 0.0;
  for (size_t i = 0; i < a.size(); ++i) {
    const double d = std::max(a[i], top - 60.0) - std::max(b[i], top - 60.0);
    sum += d * d;
  }
  return std::sqrt(sum / static_cast<double>(a.size()));
}

}  // namespace

// Samples past the power of two are ignored: of 44100, the first 32768 count. The signal must not
// be empty.
std::vector<double> PowerSpectrum(const std::vector<float>& signal) {
  size_t n = 1;
  while (n * 2 <= signal.size())
    n *= 2;
  std::vector<std::complex<double>> a(n);
  for (size_t i = 0; i < n; ++i)
    a[i] = signal[i];
  Fft(a);
  std::vector<double> power(n / 2);
  for (size_t k = 0; k < n / 2; ++k)
    power[k] = std::norm(a[k]);
  return power;
}

double PowerAbove(const std::vector<float>& signal, int sampleRate, double hz) {
  const std::vector<double> power = PowerSpectrum(signal);
  const double binHz = static_cast<double>(sampleRate) / (2.0 * static_cast<double>(power.size()));
  // The tiny total makes silence give 0 instead of dividing by zero. Bin 0, the constant offset,
  // is skipped.
  double above = 0.0, total = 1e-30;
  for (size_t k = 1; k < power.size(); ++k) {
    total += power[k];
    if (k * binHz > hz) above += power[k];
  }
  return above / total;
}

// For example, an interiorStep of 0.04 allows a seam step of 0.06, and an interiorChange of 5 dB
// allows 7.
bool SeamReport::seamless() const {
  // A little room over the clip's own behaviour, and a floor for clips that barely move.
  return seamStep <= std::max(1.5f * interiorStep, 2e-3f) &&
         seamChange <= interiorChange * 1.2 + 1.0;
}

SeamReport MeasureSeam(const SampleBuffer& clip) {
  SeamReport r{};
  const int64_t n = clip.frames();
  // Shorter clips report all zeros, which seamless() accepts. From 8 frames on, the window below
  // has at least 2.
  if (n < 8) return r;
  for (int c = 0; c < clip.channels(); ++c) {
    r.seamStep = std::max(r.seamStep, std::fabs(clip.at(0, c) - clip.at(n - 1, c)));
  }
  std::vector<float> steps;
  steps.reserve(static_cast<size_t>(n));
  for (int64_t i = 1; i < n; ++i) {
    float s = 0.0f;
    for (int c = 0; c < clip.channels(); ++c)
      s = std::max(s, std::fabs(clip.at(i, c) - clip.at(i - 1, c)));
    steps.push_back(s);
  }
  // Skips the largest thousandth, so a few clicks inside cannot excuse one at the seam: 88199
  // steps leave 88 above this rank.
  const size_t rare = steps.size() - 1 - steps.size() / 1000;
  std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(rare), steps.end());
  r.interiorStep = steps[rare];

  const int64_t window = std::min<int64_t>(2048, n / 4);
  r.seamChange = Distance(BandProfile(Mono(clip, n - window, window), clip.sampleRate()),
                          BandProfile(Mono(clip, 0, window), clip.sampleRate()));
  // Windows overlap by half and never cross the seam: 8192 frames give five comparisons, at 2048
  // to 6144.
  for (int64_t at = window; at + window <= n; at += window / 2) {
    r.interiorChange = std::max(
        r.interiorChange, Distance(BandProfile(Mono(clip, at - window, window), clip.sampleRate()),
                                   BandProfile(Mono(clip, at, window), clip.sampleRate())));
  }
  return r;
}

}  // namespace fw::game
