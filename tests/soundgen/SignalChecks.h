#pragma once
// Measurements the sound tests share: a hash of samples, a power spectrum, and how a loop's
// end meets its start.

#include <complex>
#include <cstdint>
#include <vector>

#include "platform/audio/SynthBuffer.h"

namespace fw::game {

uint64_t HashSamples(const std::vector<int16_t>& samples);

/// Power in each bin of a real signal's FFT (length rounded down to a power of two).
std::vector<double> PowerSpectrum(const std::vector<float>& signal);

/// The fraction of a signal's power above `hz`.
double PowerAbove(const std::vector<float>& signal, int sampleRate, double hz);

struct SeamReport {
  float seamStep;         ///< |first − last| sample, the largest over channels
  float interiorStep;     ///< a step a thousand times rarer than the usual one inside the clip
  double seamChange;      ///< spectral distance between the windows just before and after the seam
  double interiorChange;  ///< the largest such distance between neighbouring windows inside
  bool seamless() const;
};

/// How the clip's end runs into its start, against how it runs from moment to moment inside.
SeamReport MeasureSeam(const SampleBuffer& clip);

}  // namespace fw::game
