/*
 * Turns a recorded run of input frames into line-based text and back. ToText writes the headers,
 * the frame count, the initial state and then each frame as the tokens that differ from the one
 * before, with runs of equal frames folded into "repeat" lines. FromText goes the other way: it
 * copies the last frame read and lets ApplyToken change that copy, so AppendDiff and ApplyToken
 * must agree on each key, field order and default. Reading stops at the first problem with a
 * source and line number, and no partial recording is returned. The file functions at the end wrap
 * these two.
 */
#include "platform/input/InputRecording.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "platform/input/Touchscreen.h"
#include "platform/prefs/SafeFile.h"

namespace fw {
namespace {

constexpr std::string_view kMagic = "flipwheel-input";

// Serves two ends: SetHeader admits only keys made of these, and Escape lets them through as they
// are. Space, ',', ':', '%' and line ends must stay out of the set, because the format uses them
// as separators or as the escape mark.
bool IsKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.';
}

// Text that may hold anything goes out with every byte outside the key characters as %XX, so
// a value never breaks a line or a token.
std::string Escape(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // The byte has to be unsigned: as a signed char, one above 0x7F would be negative and c >> 4
  // would index before the start of kHex. A space (0x20) becomes "%20".
  for (unsigned char c : text) {
    if (IsKeyChar(static_cast<char>(c))) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Takes lower case too, though Escape writes upper case; −1 marks a character that is no hex
// digit.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Undoes Escape. Characters other than '%' are taken as they stand, including ones that Escape
// would have encoded.
std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must be there: "%4" has size 2, so at i = 0 the test 2 >= 2 refuses it, while
    // "%41" has size 3 and passes.
    if (i + 2 >= text.size()) return std::nullopt;
    int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

// Without a precision, to_chars writes the shortest text that reads back as the same value,
// whatever the locale. Reading relies on this: a rounded number would make the rebuilt frame
// differ from the recorded one.
template <class T>
void AppendNumber(std::string& out, T value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// The whole text must be the number: "12x", an empty text, a leading space or '+', and a value out
// of the type's range all give nothing.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  // from_chars also reads "inf" and "nan". A NaN is unequal even to itself, so a frame holding one
  // would never match its neighbour in ToText.
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

// An empty text has no parts, but empty pieces between separators are kept: "a,,b" gives three and
// "a," gives two. The parts are views into `text` and live no longer than it does.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// The count must match exactly, so a value with a missing or an extra number is refused instead of
// being partly used.
std::optional<std::vector<float>> ParseFloats(std::string_view text, size_t count) {
  auto parts = Split(text, ',');
  if (parts.size() != count) return std::nullopt;
  std::vector<float> out;
  for (auto p : parts) {
    auto v = ParseNumber<float>(p);
    if (!v) return std::nullopt;
    out.push_back(*v);
  }
  return out;
}

void AppendVector(std::string& out, Vector2 v) {
  AppendNumber(out, v.x);
  out += ',';
  AppendNumber(out, v.y);
}

std::optional<Vector2> ParseVector(std::string_view text) {
  auto v = ParseFloats(text, 2);
  if (!v) return std::nullopt;
  return Vector2{(*v)[0], (*v)[1]};
}

// Bit sets are written as the names of the bits that are set.
template <size_t N, class NameOf>
void AppendNames(std::string& out, const std::bitset<N>& bits, NameOf nameOf) {
  // A flag is needed because the first name written need not belong to bit 0; testing the index
  // would put a comma in front of it.
  bool first = true;
  for (size_t i = 0; i < N; ++i) {
    if (!bits[i]) continue;
    std::string_view name = nameOf(i);
    // A bit without a name is left out, since an empty piece could not be told apart by the
    // reader.
    if (name.empty()) continue;
    if (!first) out += ',';
    out += name;
    first = false;
  }
}

// Replaces the whole set and does not add to it, as the writer lists all the held names again on a
// change. An empty value therefore clears it: "k:" means that the last key was let go. `indexOf`
// reports an unknown name by an index of N or more.
template <size_t N, class IndexOf>
bool ParseNames(std::string_view text, std::bitset<N>& bits, IndexOf indexOf) {
  bits.reset();
  for (auto name : Split(text, ',')) {
    size_t i = indexOf(name);
    if (i >= N) return false;
    bits[i] = true;
  }
  return true;
}

std::string_view KeyAt(size_t i) {
  return KeyName(static_cast<Key>(i));
}
// An unknown name comes back as Key::None, which is turned into kKeyCount so that ParseNames
// refuses it instead of setting a bit for None.
size_t KeyIndex(std::string_view n) {
  Key k = KeyFromName(n);
  return k == Key::None ? kKeyCount : static_cast<size_t>(k);
}
std::string_view MouseAt(size_t i) {
  return MouseButtonName(static_cast<MouseButton>(i));
}
// The cast has no check of its own: refusing an unknown name depends on MouseButtonFromName giving
// a value at or past the size of the set. PadIndex depends on GamepadButtonFromName in the same
// way.
size_t MouseIndex(std::string_view n) {
  return static_cast<size_t>(MouseButtonFromName(n));
}
std::string_view PadAt(size_t i) {
  return GamepadButtonName(static_cast<GamepadButton>(i));
}
size_t PadIndex(std::string_view n) {
  return static_cast<size_t>(GamepadButtonFromName(n));
}

// A touch is nine fields joined by ',': id, finger, phase, then x and y of the position, the delta
// and the start position. ParseTouches reads them by index, so the order must change in both
// places together.
void AppendTouches(std::string& out, const std::vector<Touch>& touches) {
  for (size_t i = 0; i < touches.size(); ++i) {
    const Touch& t = touches[i];
    if (i) out += ';';
    AppendNumber(out, t.touchId);
    out += ',';
    AppendNumber(out, t.finger);
    out += ',';
    out += TouchPhaseName(t.phase);
    out += ',';
    AppendVector(out, t.position);
    out += ',';
    AppendVector(out, t.delta);
    out += ',';
    AppendVector(out, t.startPosition);
  }
}

// Replaces the whole list; an empty value is valid and means that no touches are left.
bool ParseTouches(std::string_view text, std::vector<Touch>& touches) {
  touches.clear();
  for (auto item : Split(text, ';')) {
    auto f = Split(item, ',');
    // The size is tested before the touch is added, so a list of exactly kMaxTouches is accepted
    // and one more is refused.
    if (f.size() != 9 || touches.size() >= Touchscreen::kMaxTouches) return false;
    Touch t;
    auto id = ParseNumber<int>(f[0]);
    auto finger = ParseNumber<int>(f[1]);
    t.phase = TouchPhaseFromName(f[2]);
    // A touch's id runs from 1 to kMaxTouchId − 1. Zero is refused here, although the "tp" entry
    // accepts it for the primary touch.
    if (!id || *id <= 0 || *id >= Touchscreen::kMaxTouchId || !finger || *finger < 0 ||
        t.phase == TouchPhase::Count) {
      return false;
    }
    t.touchId = *id;
    t.finger = *finger;
    float v[6];
    for (int k = 0; k < 6; ++k) {
      auto n = ParseNumber<float>(f[3 + k]);
      if (!n) return false;
      v[k] = *n;
    }
    t.position = {v[0], v[1]};
    t.delta = {v[2], v[3]};
    t.startPosition = {v[4], v[5]};
    touches.push_back(t);
  }
  return true;
}

// Pads are matched by slot and not by position in the vector, because positions shift when a pad
// in front leaves.
const GamepadFrame* FindSlot(const InputFrame& f, int slot) {
  for (const GamepadFrame& g : f.gamepads) {
    if (g.slot == slot) return &g;
  }
  return nullptr;
}

// Like the other tokens of AppendDiff it starts with its own space, so it can follow the line's
// first word or another token directly.
void AppendBool(std::string& out, std::string_view key, bool value) {
  out += ' ';
  out += key;
  out += value ? ":1" : ":0";
}

// The tokens that turn `prev` into `cur`.
void AppendDiff(std::string& out, const InputFrame& prev, const InputFrame& cur) {
  // A changed field is written with its new value, not the distance moved: a mouse going from
  // (10,20) to (12,20) gives " mp:12,20". Fields that are equal write nothing, so a frame equal to
  // the previous one is a bare "f".
  if (cur.dt != prev.dt) {
    out += " dt:";
    AppendNumber(out, cur.dt);
  }
  if (cur.keyboardPresent != prev.keyboardPresent) AppendBool(out, "kb", cur.keyboardPresent);
  if (cur.mousePresent != prev.mousePresent) AppendBool(out, "ms", cur.mousePresent);
  if (cur.touchscreenPresent != prev.touchscreenPresent) {
    AppendBool(out, "ts", cur.touchscreenPresent);
  }
  if (cur.keyboard.held != prev.keyboard.held) {
    out += " k:";
    AppendNames(out, cur.keyboard.held, KeyAt);
  }
  const MouseState &m = cur.mouse, &pm = prev.mouse;
  const std::pair<const char*, Vector2 MouseState::*> vectors[] = {
      {" mp:", &MouseState::position}, {" md:", &MouseState::delta}, {" mw:", &MouseState::scroll}};
  for (auto [key, member] : vectors) {
    if (m.*member == pm.*member) continue;
    out += key;
    AppendVector(out, m.*member);
  }
  if (m.buttons != pm.buttons) {
    out += " mb:";
    AppendNames(out, m.buttons, MouseAt);
  }
  for (const GamepadFrame& p : prev.gamepads) {
    if (!FindSlot(cur, p.slot)) {
      out += " g";
      AppendNumber(out, p.slot);
      out += ":-";
    }
  }
  for (const GamepadFrame& g : cur.gamepads) {
    const GamepadFrame* p = FindSlot(prev, g.slot);
    // A pad that has just appeared is compared with an untouched state, the same one that
    // ApplyToken gives a new pad, so only what differs from rest is written.
    GamepadState before = p ? p->state : GamepadState{};
    // This token must come before the pad's "gb" and "ga" tokens, because ApplyToken refuses those
    // for a slot that is not connected yet. For a known pad it changes the kind and name and
    // leaves the state alone.
    if (!p || p->kind != g.kind || p->name != g.name) {
      out += " g";
      AppendNumber(out, g.slot);
      out += ':';
      out += GamepadKindName(g.kind);
      out += ',';
      out += Escape(g.name);
    }
    if (g.state.buttons != before.buttons) {
      out += " gb";
      AppendNumber(out, g.slot);
      out += ':';
      AppendNames(out, g.state.buttons, PadAt);
    }
    if (g.state.axes != before.axes) {
      out += " ga";
      AppendNumber(out, g.slot);
      out += ':';
      // One moved axis writes them all, since the reader demands exactly kGamepadAxisCount
      // numbers.
      for (size_t i = 0; i < kGamepadAxisCount; ++i) {
        if (i) out += ',';
        AppendNumber(out, g.state.axes[i]);
      }
    }
  }
  if (cur.currentGamepad != prev.currentGamepad) {
    out += " gc:";
    AppendNumber(out, cur.currentGamepad);
  }
  if (cur.touchscreen.touches != prev.touchscreen.touches) {
    out += " t:";
    AppendTouches(out, cur.touchscreen.touches);
  }
  if (cur.touchscreen.primaryTouchId != prev.touchscreen.primaryTouchId) {
    out += " tp:";
    AppendNumber(out, cur.touchscreen.primaryTouchId);
  }
}

std::optional<int> ParseSlot(std::string_view text) {
  auto slot = ParseNumber<int>(text);
  if (!slot || *slot < 0 || *slot >= InputRecording::kMaxGamepads) return std::nullopt;
  return slot;
}

// The pointer goes into f.gamepads and is good only until a pad is added or removed.
GamepadFrame* SlotIn(InputFrame& f, int slot) {
  for (GamepadFrame& g : f.gamepads) {
    if (g.slot == slot) return &g;
  }
  return nullptr;
}

std::optional<bool> ParseBool(std::string_view v) {
  if (v == "1") return true;
  if (v == "0") return false;
  return std::nullopt;
}

// Applies one "key:value" token; returns a reason on failure.
std::optional<std::string> ApplyToken(InputFrame& f, std::string_view token) {
  // A refused token may leave the frame half changed (ParseNames clears the set before reading
  // it). FromText then gives up the whole recording, and another caller would have to drop the
  // frame too.
  size_t colon = token.find(':');
  if (colon == std::string_view::npos)
    return "expected key:value, got '" + std::string(token) + "'";
  std::string_view key = token.substr(0, colon), value = token.substr(colon + 1);
  auto bad = [&] { return "bad value in '" + std::string(token) + "'"; };
  if (key == "dt") {
    auto dt = ParseNumber<double>(value);
    if (!dt || *dt < 0.0) return bad();
    f.dt = *dt;
  } else if (key == "kb" || key == "ms" || key == "ts") {
    auto b = ParseBool(value);
    if (!b) return bad();
    (key == "kb" ? f.keyboardPresent : key == "ms" ? f.mousePresent : f.touchscreenPresent) = *b;
  } else if (key == "k") {
    if (!ParseNames(value, f.keyboard.held, KeyIndex)) return bad();
  } else if (key == "mp" || key == "md" || key == "mw") {
    auto v = ParseVector(value);
    if (!v) return bad();
    (key == "mp" ? f.mouse.position : key == "md" ? f.mouse.delta : f.mouse.scroll) = *v;
  } else if (key == "mb") {
    if (!ParseNames(value, f.mouse.buttons, MouseIndex)) return bad();
  } else if (key == "gc") {
    auto slot = ParseNumber<int>(value);
    if (!slot || *slot < -1 || *slot >= InputRecording::kMaxGamepads) return bad();
    f.currentGamepad = *slot;
  } else if (key.size() > 2 && (key.substr(0, 2) == "gb" || key.substr(0, 2) == "ga")) {
    // For "gb0" the slot is "0". This branch and the "gc" one have to stand before the plain 'g'
    // branch, which would try to read "b0" or "c" as a slot number.
    auto slot = ParseSlot(key.substr(2));
    // A slot that is malformed or out of range ends in the same null as one with no pad, so both
    // get the same message.
    GamepadFrame* g = slot ? SlotIn(f, *slot) : nullptr;
    if (!g) return "'" + std::string(token) + "' names a pad that is not connected";
    if (key[1] == 'b') {
      if (!ParseNames(value, g->state.buttons, PadIndex)) return bad();
    } else {
      auto axes = ParseFloats(value, kGamepadAxisCount);
      if (!axes) return bad();
      std::copy(axes->begin(), axes->end(), g->state.axes.begin());
    }
  } else if (key.size() > 1 && key[0] == 'g') {
    auto slot = ParseSlot(key.substr(1));
    if (!slot) return bad();
    if (value == "-") {
      // Removing a slot that holds no pad changes nothing and is not an error.
      std::erase_if(f.gamepads, [&](const GamepadFrame& g) { return g.slot == *slot; });
      return std::nullopt;
    }
    auto parts = Split(value, ',');
    // A comma inside a pad's name is escaped as "%2C", so two parts are enough for any name; an
    // empty name still leaves an empty second part.
    if (parts.size() != 2) return bad();
    GamepadKind kind = GamepadKindFromName(parts[0]);
    auto name = Unescape(parts[1]);
    if (kind == GamepadKind::Count || !name) return bad();
    GamepadFrame* g = SlotIn(f, *slot);
    if (!g) {
      f.gamepads.push_back({*slot, kind, *name, {}});
      // The pads stay in slot order. Frames are compared with their vectors in order, so the same
      // pads in another order would count as a different frame.
      std::sort(f.gamepads.begin(), f.gamepads.end(),
                [](const GamepadFrame& a, const GamepadFrame& b) { return a.slot < b.slot; });
    } else {
      g->kind = kind;
      g->name = *name;
    }
  } else if (key == "t") {
    if (!ParseTouches(value, f.touchscreen.touches)) return bad();
  } else if (key == "tp") {
    auto id = ParseNumber<int>(value);
    if (!id || *id < 0) return bad();
    f.touchscreen.primaryTouchId = *id;
  } else {
    return "unknown entry '" + std::string(token) + "'";
  }
  return std::nullopt;
}

// What a frame takes in memory once read.
size_t FrameBytes(const InputFrame& f) {
  // An estimate for the limit in FromText: the fixed size plus the touches, pads and name
  // characters the frame holds, without the vectors' spare capacity.
  size_t bytes = sizeof(InputFrame) + f.touchscreen.touches.size() * sizeof(Touch);
  for (const GamepadFrame& g : f.gamepads)
    bytes += sizeof(GamepadFrame) + g.name.size();
  return bytes;
}

}  // namespace

// Setting a key again replaces its value and keeps its place in the order. A refused key leaves
// the headers as they were.
bool InputRecording::SetHeader(std::string_view key, std::string_view value) {
  if (key.empty() || !std::all_of(key.begin(), key.end(), IsKeyChar)) return false;
  for (auto& entry : headers_) {
    if (entry.first == key) {
      entry.second = std::string(value);
      return true;
    }
  }
  headers_.emplace_back(std::string(key), std::string(value));
  return true;
}

// An absent key gives nothing, which differs from a key stored with an empty value.
std::optional<std::string> InputRecording::Header(std::string_view key) const {
  for (const auto& entry : headers_) {
    if (entry.first == key) return entry.second;
  }
  return std::nullopt;
}

// The order of the lines is part of the format: FromText refuses a header after the frame count,
// an initial state before the count and a frame before the initial state.
std::string InputRecording::ToText() const {
  std::string out(kMagic);
  out += ' ';
  AppendNumber(out, kFormatVersion);
  out += '\n';
  for (const auto& [key, value] : headers_) {
    // The key needs no escaping because SetHeader has checked its characters. An empty value
    // leaves a trailing space, which Split turns into an empty third word, so the line still reads
    // back.
    out += "header " + key + ' ' + Escape(value) + '\n';
  }
  out += "frames ";
  AppendNumber(out, frames.size());
  out += "\ninitial";
  // Compared with a default InputFrame, which is also where FromText starts. Changing a default in
  // that struct would therefore change what existing recordings mean.
  AppendDiff(out, InputFrame{}, initial);
  out += '\n';
  const InputFrame* prev = &initial;
  for (size_t i = 0; i < frames.size();) {
    std::string line = "f";
    AppendDiff(line, *prev, frames[i]);
    out += line;
    out += '\n';
    // Counts the frames after this one that equal it. Three equal frames give one "f" line and
    // "repeat 2", and i moves on by 3.
    size_t same = 0;
    while (i + 1 + same < frames.size() && frames[i + 1 + same] == frames[i])
      ++same;
    if (same > 0) {
      out += "repeat ";
      AppendNumber(out, same);
      out += '\n';
    }
    prev = &frames[i];
    i += 1 + same;
  }
  out += "end\n";
  return out;
}

// The checks let the caller refuse a header or a frame with a reason of its own, which is reported
// with the line number like the other problems.
std::optional<InputRecording> InputRecording::FromText(std::string_view text,
                                                       std::string_view source, std::string* error,
                                                       const Checks& checks) {
  InputRecording r;
  size_t lineNumber = 0;
  auto fail = [&](const std::string& why) -> std::optional<InputRecording> {
    if (error) *error = std::string(source) + " line " + std::to_string(lineNumber) + ": " + why;
    return std::nullopt;
  };
  std::optional<size_t> declared;
  bool haveInitial = false, ended = false;
  size_t bytes = 0;
  // Refuses `count` more frames like `frame` once they would take more than kMaxBytes.
  auto tooLarge = [&](const InputFrame& frame, size_t count) {
    const size_t each = FrameBytes(frame);
    // Dividing avoids the overflow that count * each could run into. With 300 bytes left and 200
    // per frame, 300 / 200 = 1, so one frame fits and two are refused. `bytes` stays within
    // kMaxBytes, so the subtraction cannot wrap. A short "repeat" line can ask for a huge number
    // of frames, which the size of the text alone would not limit.
    if (count > (kMaxBytes - bytes) / each) return true;
    bytes += count * each;
    return false;
  };
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    std::string_view line = text.substr(pos, end == std::string_view::npos ? text.npos : end - pos);
    pos = end == std::string_view::npos ? text.size() : end + 1;
    ++lineNumber;
    // Accepts files whose line ends were turned into CR LF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (ended) {
      if (!line.empty()) return fail("text after 'end'");
      continue;
    }
    // Words are parted by exactly one space: a doubled or trailing one in a frame line makes an
    // empty word, which ApplyToken refuses for lacking a colon.
    auto words = Split(line, ' ');
    if (lineNumber == 1) {
      if (words.size() != 2 || words[0] != kMagic) return fail("not an input recording");
      auto version = ParseNumber<int>(words[1]);
      if (!version || *version != kFormatVersion) {
        return fail("format version '" + std::string(words[1]) + "' is not " +
                    std::to_string(kFormatVersion));
      }
      continue;
    }
    if (words.empty() || line.empty()) return fail("empty line");
    std::string_view kind = words[0];
    if (kind == "header") {
      if (declared || words.size() != 3) return fail("a header line is 'header key value'");
      auto value = Unescape(words[2]);
      if (!value || !r.SetHeader(words[1], *value)) return fail("bad header entry");
      if (checks.header) {
        if (auto why = checks.header(words[1], *value)) return fail(*why);
      }
    } else if (kind == "frames") {
      auto n = words.size() == 2 ? ParseNumber<size_t>(words[1]) : std::nullopt;
      if (declared || !n || *n > kMaxFrames) return fail("bad frame count");
      declared = *n;
    } else if (kind == "initial" || kind == "f") {
      if (!declared) return fail("frames before the frame count");
      // Catches two mistakes in one test: "initial" when there already is one (true == true) and
      // "f" when there is none yet (false == false).
      if ((kind == "initial") == haveInitial) {
        return fail(haveInitial ? "a second initial state" : "a frame before the initial state");
      }
      // The initial state builds on the defaults, the first frame on the initial state, and a
      // later one on the last frame stored, which may be a copy made by "repeat".
      InputFrame frame = kind == "initial"  ? InputFrame{}
                         : r.frames.empty() ? r.initial
                                            : r.frames.back();
      for (size_t i = 1; i < words.size(); ++i) {
        if (auto why = ApplyToken(frame, words[i])) return fail(*why);
      }
      if (kind == "initial") {
        r.initial = std::move(frame);
        haveInitial = true;
      } else {
        if (r.frames.size() >= *declared) return fail("more frames than the count says");
        if (checks.frame) {
          if (auto why = checks.frame(frame)) return fail(*why);
        }
        if (tooLarge(frame, 1)) return fail("the recording is too large to play");
        r.frames.push_back(std::move(frame));
      }
    } else if (kind == "repeat") {
      auto n = words.size() == 2 ? ParseNumber<size_t>(words[1]) : std::nullopt;
      if (!n || *n == 0 || r.frames.empty()) return fail("bad repeat");
      // frames.size() never passes the declared count, so the subtraction cannot wrap. With 100
      // declared and 40 read, "repeat 60" is accepted and "repeat 61" refused.
      if (!declared || *n > *declared - r.frames.size()) {
        return fail("more frames than the count says");
      }
      InputFrame last = r.frames.back();
      if (tooLarge(last, *n)) return fail("the recording is too large to play");
      r.frames.insert(r.frames.end(), *n, last);
    } else if (kind == "end") {
      if (words.size() != 1) return fail("bad end line");
      ended = true;
    } else {
      return fail("unknown line '" + std::string(kind) + "'");
    }
  }
  if (lineNumber == 0) return fail("empty file");
  if (!ended) return fail("the recording is cut short (no 'end')");
  if (!haveInitial) return fail("no initial state");
  // `declared` is set by now: an initial state is refused without it, and the line above has made
  // sure that there is one. The two tests must keep this order.
  if (r.frames.size() != *declared) {
    return fail("the count says " + std::to_string(*declared) + " frames but there are " +
                std::to_string(r.frames.size()));
  }
  return r;
}

// Writes a neighbouring ".tmp" file first and renames it over the target, so a write that fails
// halfway leaves an earlier recording at `path` as it was.
bool InputRecording::SaveToFile(const std::string& path, std::string* error) const {
  std::string tmp = path + ".tmp";
  {
    // The inner block closes the stream before the rename. Binary mode keeps the line ends as
    // ToText wrote them.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << ToText();
    // Buffered text may fail only when it reaches the file, so the flush has to come before the
    // test of the stream.
    out.flush();
    if (!out) {
      if (error) *error = "cannot write " + tmp;
      return false;
    }
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    if (error) *error = "cannot replace " + path;
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

std::optional<InputRecording> InputRecording::LoadFromFile(const std::string& path,
                                                           std::string* error,
                                                           const Checks& checks) {
  // The file's size is limited here, before parsing; the frames it unfolds into are limited
  // separately by kMaxFrames and kMaxBytes in FromText.
  SafeFile::ReadResult read = SafeFile::Read(path, kMaxFileBytes);
  if (read.status != SafeFile::ReadStatus::Ok) {
    // The reasons of an unreadable file name it already ("'/dev/zero' is not a regular file").
    if (error)
      *error = read.status == SafeFile::ReadStatus::Missing ? path + ": no such file" : read.error;
    return std::nullopt;
  }
  return FromText(read.contents, path, error, checks);
}

}  // namespace fw
