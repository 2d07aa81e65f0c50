#pragma once
// Volumes in decibels as the mixer takes them: 0 dB is unity, every −20 dB a tenth of the
// amplitude, and −80 dB (or lower) is silence, exactly 0, not merely very quiet.

#include <cmath>

namespace fw {

constexpr float kSilentDecibels = -80.0f;
constexpr float kMaxDecibels = 20.0f;

inline float DecibelsToGain(float db) {
  if (!(db > kSilentDecibels)) return 0.0f;  // also NaN: silence rather than noise
  if (db > kMaxDecibels) db = kMaxDecibels;
  return std::pow(10.0f, db / 20.0f);
}

inline float GainToDecibels(float gain) {
  if (!(gain > 0.0f)) return kSilentDecibels;
  const float db = 20.0f * std::log10(gain);
  return db < kSilentDecibels ? kSilentDecibels : db;
}

}  // namespace fw
