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
// naming the file and the line, never a crash. A file is read only when it is a regular file
// of at most kMaxFileBytes: a pipe or a device in its place is refused before anything waits
// on it or reads from it.
//
// The format knows nothing of what a header means or how long a frame may be; a reader that
// plays the stream gives its own rules (Checks), and a value they refuse fails the read on its
// line just as a damaged one does.

#include <functional>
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
  /// The largest file LoadFromFile reads: four hours of frames that each move the mouse and a
  /// pad's sticks take under half of it.
  static constexpr size_t kMaxFileBytes = size_t{256} << 20;

  /// What a reader asks of a stream beyond its format. Each check returns why a value is
  /// wrong, or nothing when it is good.
  struct Checks {
    /// Every header entry, as its line is read.
    std::function<std::optional<std::string>(std::string_view key, std::string_view value)> header;
    /// Every frame after the initial state, once its line is read (a repeat copies a frame
    /// that was checked already).
    std::function<std::optional<std::string>(const InputFrame& frame)> frame;
  };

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
                                                std::string* error, const Checks& checks = {});
  bool SaveToFile(const std::string& path, std::string* error) const;
  /// Reads the stream in a file; errors start with the path ("<path>: no such file",
  /// "<path> line N: why").
  static std::optional<InputRecording> LoadFromFile(const std::string& path, std::string* error,
                                                    const Checks& checks = {});

 private:
  std::vector<std::pair<std::string, std::string>> headers_;
};

}  // namespace fw
