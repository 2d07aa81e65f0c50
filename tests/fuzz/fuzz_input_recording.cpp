// Fuzzes the reader of recorded input streams, the file `--replay` plays. Any text reads or is
// refused with a reason naming the file and the line; what reads writes back to text that
// reads as the same stream (header, starting state and every frame) and writes the same text
// again, and plays back to its end through the input system without harm.
//
//   ./build/asan/tests/fuzz/fuzz_input_recording -dict=tests/fixtures/fuzz/input_recording.dict
//       tests/fixtures/fuzz/input_recording

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/input/InputRecording.h"
#include "platform/input/InputSystem.h"

namespace {

// Playing a long stream adds nothing once every kind of frame has been through the devices.
constexpr size_t kMaxPlayedFrames = 512;
// A few kilobytes of text may rightly unfold into up to InputRecording::kMaxBytes; a second
// copy of a stream that large, to compare, would take the fuzzer past its own memory limit.
constexpr size_t kMaxComparedBytes = size_t{256} << 20;

size_t BytesOf(const fw::InputRecording& r) {
  size_t bytes = 0;
  for (const fw::InputFrame& f : r.frames) {
    bytes += sizeof(fw::InputFrame) + f.touchscreen.touches.size() * sizeof(fw::Touch);
    for (const fw::GamepadFrame& g : f.gamepads)
      bytes += sizeof(fw::GamepadFrame) + g.name.size();
  }
  return bytes;
}

bool SameStream(const fw::InputRecording& a, const fw::InputRecording& b) {
  return a.headers() == b.headers() && a.initial == b.initial && a.frames == b.frames;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fw::Log::SetStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto recording = fw::InputRecording::FromText(text, "fuzz.replay", &error);
  if (!recording) {
    if (error.rfind("fuzz.replay line ", 0) != 0) __builtin_trap();  // a reason with its line
    return 0;
  }
  if (BytesOf(*recording) <= kMaxComparedBytes) {
    const std::string written = recording->ToText();
    auto again = fw::InputRecording::FromText(written, "written.replay", &error);
    if (!again || !SameStream(*again, *recording)) __builtin_trap();  // must read back
    if (again->ToText() != written) __builtin_trap();                 // and write the same
  }

  fw::InputSystem input;
  auto shared = std::make_shared<const fw::InputRecording>(std::move(*recording));
  input.StartPlayback(shared);
  for (size_t f = 0; f < kMaxPlayedFrames && input.playingBack(); ++f)
    input.Update(static_cast<double>(f) / 60.0);
  input.Update(static_cast<double>(kMaxPlayedFrames) / 60.0);  // live input takes over
  return 0;
}
