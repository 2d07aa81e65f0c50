#pragma once
// The text form of the preference store on disk: one "key=value" line per entry between a
// header line and an end line that carries the entry count and a CRC-32 of everything before
// it, so a file that was cut short or damaged is told apart from a good one.
//
//   flipwheel-prefs 1
//   g=1430
//   lvl0=1
//   end 2 649C401B
//
// Keys are outside text (a snapshot import can bring any bytes): every byte outside the
// printable ASCII range, and '%' and '=', is written as %XX, so a key never breaks a line.
// Values are 32-bit signed integers in decimal.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

/// The store's contents: keys in byte order (so files and snapshots come out the same every
/// time), values 32-bit signed.
using PrefsMap = std::map<std::string, int32_t, std::less<>>;

/// The whole file text for these entries.
std::string EncodePrefsText(const PrefsMap& values);

/// The length of EncodePrefsText(values), counted without building the text. The store keeps
/// its file under its size limit with these: what one entry adds ("key=value" and its line
/// break), and the header and end line around `count` entries.
size_t EncodedPrefsSize(const PrefsMap& values);
size_t EncodedEntrySize(std::string_view key, int32_t value);
size_t EncodedFrameSize(size_t count);

/// Reads a whole file text. Anything but a complete, well-formed file written by
/// EncodePrefsText (bad header, a line that is not key=value, a bad escape, a value outside
/// 32 bits, a key twice, a wrong count or checksum, a missing end line, bytes after it) gives
/// nothing and, when `error` is given, a one-line reason.
std::optional<PrefsMap> DecodePrefsText(std::string_view text, std::string* error = nullptr);

/// A key as it stands in the file, and back (nothing for a malformed escape).
std::string EscapePrefsKey(std::string_view key);
std::optional<std::string> UnescapePrefsKey(std::string_view escaped);

/// CRC-32 (the zlib polynomial) of the bytes.
uint32_t Crc32(std::string_view bytes);

}  // namespace fw
