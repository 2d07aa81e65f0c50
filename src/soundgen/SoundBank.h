#pragma once
// The game's sounds and music, all synthesised by our own code (see SynthRecipes.h), reached
// by name:
//
//   AudioClipPtr rev = SoundBank::Get("engine_rev");
//
// Get() is cheap: it returns at once a clip whose length is known and whose samples are made
// the first time an audible output needs them. Those samples come from the cache in the data
// folder (<data>/cache/sounds-<version>/<name>.wav) when it holds them, and are synthesised
// and written there otherwise, so only the first start of a new build pays for making them.
// With no data folder (tests), nothing is written and clips are made in memory.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthBuffer.h"

namespace fw::game {

struct SoundInfo {
  std::string_view name;
  int channels;
  int64_t frames;
  bool loops;
};

class SoundBank {
 public:
  /// Raise whenever any recipe changes what it makes: it names the cache folder, so a new
  /// build never plays an old build's sounds.
  static constexpr int kVersion = 3;
  static constexpr int kSampleRate = SampleBuffer::kDefaultRate;

  /// The clip called `name`; null, with a log line, when the bank has no such sound.
  static AudioClipPtr Get(std::string_view name);
  static bool Has(std::string_view name);
  static std::optional<SoundInfo> Info(std::string_view name);
  /// Every sound of the bank, in a fixed order.
  static std::vector<SoundInfo> All();

  /// Makes a sound now, skipping every cache (the bank tool, tests).
  static std::optional<SampleBuffer> Synthesize(std::string_view name);
  /// The 16-bit samples of a sound as the bank stores them, made now.
  static std::optional<std::vector<int16_t>> Render(std::string_view name);

  /// Makes every sound missing from the cache now (for a loading screen on a first start).
  static void Preload();
  /// Writes every sound as a 16-bit WAV file into `dir`; false when a file cannot be written.
  static bool WriteAll(const std::string& dir, std::string& error);

  /// The cache folder in use; empty when there is none.
  static std::string CacheDir();
  /// Chooses the cache folder; by default the data folder's, when there is a data folder.
  static void SetCacheDir(std::string dir);
  /// Forgets the clips held in memory (tests).
  static void ClearMemory();
  /// The cache folder back to the data folder's (ResetGameStatics, for test worlds). The clips
  /// in memory stay: each is what its recipe makes, whoever asked first.
  static void ResetStatics();

  /// Makes scene and template files find their clips here, by name (AudioSource "clip").
  static void InstallAsClipResolver();
};

}  // namespace fw::game
