// Fuzzes the WAV reader behind the sound cache: a damaged cache file must be refused, never
// read past its end, and what reads cleanly must encode and read back the same.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/audio/WavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto wav = fw::DecodeWav(std::span<const uint8_t>(data, size), error);
  if (!wav) return 0;
  if (wav->channels != 1 && wav->channels != 2) __builtin_trap();
  std::vector<uint8_t> bytes = fw::EncodeWav(wav->channels, wav->sampleRate, wav->samples);
  auto again = fw::DecodeWav(bytes, error);
  if (!again || again->samples != wav->samples || again->sampleRate != wav->sampleRate) {
    __builtin_trap();
  }
  return 0;
}
