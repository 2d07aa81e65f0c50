// The preference file reader: any bytes on disk must decode to a store or be refused with a
// reason, and a decoded store must write out and read back unchanged.

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsText.h"

namespace {

// Checks one file text: refused with a one-line reason, or read into a store that writes out
// and reads back the same.
void Check(std::string_view text) {
  std::string error;
  auto decoded = fw::DecodePrefsText(text, &error);
  if (!decoded) {
    if (error.empty() || error.find('\n') != std::string::npos) __builtin_trap();
    return;
  }
  const std::string encoded = fw::EncodePrefsText(*decoded);
  auto again = fw::DecodePrefsText(encoded);
  if (!again || *again != *decoded) __builtin_trap();
  for (const auto& entry : *decoded) {
    auto key = fw::UnescapePrefsKey(fw::EscapePrefsKey(entry.first));
    if (!key || *key != entry.first) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(bytes);
  // The same bytes as the lines of a file with a right header, count and checksum, so the
  // line reader is explored past the checksum a mutation almost always breaks.
  std::string body = "flipwheel-prefs 1\n";
  body.append(bytes);
  if (body.back() != '\n') body.push_back('\n');
  const size_t lines = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) +
                       (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
  char end[32];
  std::snprintf(end, sizeof end, "end %zu %08X\n", lines, fw::Crc32(body));
  Check(body + end);
  return 0;
}
