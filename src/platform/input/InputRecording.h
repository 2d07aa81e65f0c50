#pragma once
// A recorded input stream: a header of key/value pairs that the game fills (level, car,
// modes, frame time, physics step, seed, profile values...), the device state at the start,
// and the device state of every frame after it. Playing it back gives every action the same
// values frame by frame.
//
// On disk it is a small text file, one line per frame holding only what changed since the
// frame before, and runs of unchanged frames folded into one line:
//
//   flipwheel-input 1
//   header level 3
//   frames 240
//   initial kb:1 ms:1
//   f dt:0.0166666675 k:w
//   repeat 119
//   f k:
//   repeat 119
//   end
//
// Numbers are written so that they read back bit for bit. A damaged file gives an error
// naming the file and the line, never a crash.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/InputFrame.h"

namespace fw {

class InputRecording {
 public:
  static constexpr int kFormatVersion = 1;
  /// Longer streams are refused when read (over four hours at 60 frames a second).
  static constexpr size_t kMaxFrames = size_t{1} << 20;
  /// Pads a stream may name (slots 0 .. kMaxGamepads − 1).
  static constexpr int kMaxGamepads = 16;
  /// The most memory a stream may unfold into when read: a few kilobytes of text can name
  /// sixteen pads with long names in every frame, gigabytes once each frame holds its own copy.
  /// Four hours with a pad or two take a few hundred megabytes.
  static constexpr size_t kMaxBytes = size_t{1} << 30;

  /// Sets a header entry (replacing one of the same key). Keys are letters, digits, '_', '-'
  /// and '.'; values any text. Returns false for a bad key.
  bool SetHeader(std::string_view key, std::string_view value);
  std::optional<std::string> Header(std::string_view key) const;
  const std::vector<std::pair<std::string, std::string>>& headers() const { return headers_; }

  InputFrame initial;
  std::vector<InputFrame> frames;

  std::string ToText() const;
  /// Reads a stream; on failure returns nothing and sets `error` to "<source> line N: why".
  static std::optional<InputRecording> FromText(std::string_view text, std::string_view source,
                                                std::string* error);
  bool SaveToFile(const std::string& path, std::string* error) const;
  static std::optional<InputRecording> LoadFromFile(const std::string& path, std::string* error);

 private:
  std::vector<std::pair<std::string, std::string>> headers_;
};

}  // namespace fw
