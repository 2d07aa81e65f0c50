#pragma once
// The recipes of the game's own sounds: each says how long its clip is (known before
// anything is made, so playback can be followed without making the sound), whether it is
// built to loop, and the function that makes it. Every recipe seeds its own noise, so a
// clip is the same on every run and on every machine that runs this build.

#include <span>
#include <string_view>

#include "platform/audio/SynthBuffer.h"

namespace fw::game {

struct SoundRecipe {
  std::string_view name;
  int channels;
  double seconds;  ///< exact length; the clip has round(seconds × rate) frames
  bool loops;      ///< made to repeat without a seam
  SampleBuffer (*make)();
};

/// Engine, nitro, skid and starter.
std::span<const SoundRecipe> EngineSounds();
/// One-shot effects: pick-ups, splashes, explosions, interface.
std::span<const SoundRecipe> EffectSounds();
/// Loops of the world: wind, siren, conveyor, heartbeat, the sea.
std::span<const SoundRecipe> AmbienceSounds();
/// The level tracks and the menu's intro and loop.
std::span<const SoundRecipe> MusicSounds();

/// The bank's sample rate, and what every recipe measures with.
constexpr int kSynthRate = SampleBuffer::kDefaultRate;
constexpr double kTwoPi = 2.0 * 3.14159265358979323846;
inline double TimeOf(int64_t frame) {
  return static_cast<double>(frame) / kSynthRate;
}

/// Shared by the recipes: the clip's frame count at the bank's rate.
inline int64_t RecipeFrames(double seconds) {
  return static_cast<int64_t>(seconds * SampleBuffer::kDefaultRate + 0.5);
}

}  // namespace fw::game
