#pragma once
// 16-bit PCM WAV files: the format of the sound bank on disk. Reading checks every header
// field and size against the file, since a cache file may be cut short or damaged.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fw {

struct WavData {
  int channels = 1;
  int sampleRate = 44100;
  std::vector<int16_t> samples;  ///< interleaved
};

/// The bytes of a WAV file holding `samples` (interleaved, 1 or 2 channels).
std::vector<uint8_t> EncodeWav(int channels, int sampleRate, std::span<const int16_t> samples);
/// Parses a WAV file; on failure returns nothing and says why in `error`. Accepts 16-bit PCM,
/// mono or stereo, skipping chunks it does not know.
std::optional<WavData> DecodeWav(std::span<const uint8_t> bytes, std::string& error);

/// Writes a WAV file through a temporary file and a rename, so a reader never sees half a
/// file. Returns false (with the reason in `error`) when it cannot.
bool WriteWavFile(const std::string& path, int channels, int sampleRate,
                  std::span<const int16_t> samples, std::string& error);
std::optional<WavData> ReadWavFile(const std::string& path, std::string& error);

}  // namespace fw
