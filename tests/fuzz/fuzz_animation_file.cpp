// Fuzzes the readers of animation controller and clip files: damaged files give an error,
// never a crash. The first byte picks the reader.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/anim/AnimationFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string error;
  // The folder of a file the fuzzer names does not exist, so clip files it names are missing.
  if (data[0] & 1) {
    (void)fw::ParseAnimationClip(text, "/nonexistent/fuzz.clip.json", error);
  } else {
    (void)fw::ParseAnimatorController(text, "/nonexistent/fuzz.controller.json", error);
  }
  return 0;
}
