// The content text parser: a strict JSON reader that keeps positions. Written by hand rather
// than on a library so that every value knows its line and column, and so that the limits
// (size, depth, keys given twice) are checked as the text is read, not after a whole tree of
// another kind was built.

#include "platform/content/ContentText.h"

#include <charconv>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/prefs/SafeFile.h"

namespace fw::content {
namespace {

std::string MakeMessage(const std::string& file, const std::string& entry,
                        const std::string& problem, TextPosition at) {
  std::string out = file;
  auto part = [&out](const std::string& text) {
    if (text.empty()) return;
    if (!out.empty()) out += ": ";
    out += text;
  };
  part(entry);
  part(problem);
  if (at.line > 0) out += fmt::format(" (line {}, column {})", at.line, at.column);
  return out;
}

// Objects with more keys than this look keys up in a set rather than by scanning, so a
// hostile file of many keys does not take quadratic time.
constexpr size_t kScanKeys = 16;

// Recursive descent over one cursor, pos_. Each Parse function starts on the first character of
// its value and leaves pos_ just past the last one; spaces between values are the caller's job.
// The cursor is not reset, so a Parser serves for one document. It holds views of the text and the
// file name, which must outlive it.
class Parser {
 public:
  Parser(std::string_view text, std::string_view file, ParseLimits limits)
      : text_(text), file_(file), limits_(limits) {}

  Node ParseDocument() {
    SkipSpace();
    // Without this test an empty or blank text would be reported as a syntax error in a value.
    if (AtEnd()) Fail(Here(), "the text is empty");
    Node root = ParseValue(0);
    SkipSpace();
    // One value makes a document, so "1 2" is refused at the 2.
    if (!AtEnd()) Fail(Here(), "unexpected text after the end of the document");
    return root;
  }

 private:
  [[noreturn]] void Fail(TextPosition at, std::string problem) const {
    throw ContentError(std::string(file_), "", std::move(problem), at);
  }
  // `at` is the position reported, but the character shown is the one at pos_. Callers must
  // therefore leave pos_ on the offending character, or move it back there first.
  [[noreturn]] void Syntax(TextPosition at, std::string_view expected) const {
    if (AtEnd())
      Fail(at, fmt::format("not valid JSON: the text ends where {} should be", expected));
    Fail(at, fmt::format("not valid JSON: expected {}, found {}", expected, Shown(text_[pos_])));
  }
  static std::string Shown(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Control bytes and bytes outside ASCII are shown in hex: a lone byte of a UTF-8 sequence
    // would spoil the message.
    if (u < 0x20 || u >= 0x7f) return fmt::format("the byte 0x{:02x}", u);
    return fmt::format("'{}'", c);
  }

  bool AtEnd() const { return pos_ >= text_.size(); }
  // Lines and columns count from 1, and columns count bytes: a two-byte letter such as é moves the
  // column by two.
  TextPosition Here() const { return {line_, static_cast<int>(pos_ - lineStart_) + 1}; }

  void SkipSpace() {
    while (!AtEnd()) {
      const char c = text_[pos_];
      // The one place where line_ moves. That is enough because ParseString refuses raw newlines,
      // and "\r\n" counts once, through its '\n'.
      if (c == '\n') {
        ++pos_;
        ++line_;
        lineStart_ = pos_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++pos_;
      } else {
        return;
      }
    }
  }

  // `depth` is the number of lists and objects around this value. The position is taken before
  // anything is read, so a node points at its first character.
  Node ParseValue(int depth) {
    const TextPosition at = Here();
    if (AtEnd()) Syntax(at, "a value");
    switch (text_[pos_]) {
      case '{':
        return ParseObject(depth, at);
      case '[':
        return ParseList(depth, at);
      case '"':
        return Node::MakeString(ParseString(), at);
      case 't':
        Word("true", at);
        return Node::MakeBool(true, at);
      case 'f':
        Word("false", at);
        return Node::MakeBool(false, at);
      case 'n':
        Word("null", at);
        return Node::MakeNull(at);
      default:
        // Whatever starts no other kind of value lands here too; ParseNumber refuses it as "a
        // value" that is missing.
        return ParseNumber(at);
    }
  }

  void Word(std::string_view word, TextPosition at) {
    // substr stops at the end of the text, so a cut-off "tr" compares unequal and nothing past the
    // end is read. In "truest" the word matches, and the caller then trips over the "st".
    if (text_.substr(pos_, word.size()) != word) Syntax(at, "a value");
    pos_ += word.size();
  }

  void Open(int depth, TextPosition at) {
    // The recursion goes one level deeper per bracket, so this limit also bounds the stack. With
    // maxDepth 2, "[[1]]" passes at depths 0 and 1, and a third '[' is refused.
    if (depth >= limits_.maxDepth) {
      Fail(at, fmt::format("nested deeper than {} levels", limits_.maxDepth));
    }
    ++pos_;
  }

  Node ParseList(int depth, TextPosition at) {
    Open(depth, at);
    std::vector<Node> items;
    SkipSpace();
    // An empty list is accepted here alone. After a comma the loop insists on a value, so "[1,]"
    // is refused at the ']'.
    if (!AtEnd() && text_[pos_] == ']') {
      ++pos_;
      return Node::MakeList(std::move(items), at);
    }
    while (true) {
      SkipSpace();
      items.push_back(ParseValue(depth + 1));
      SkipSpace();
      if (AtEnd()) Syntax(Here(), "',' or ']'");
      const char c = text_[pos_];
      if (c == ',') {
        ++pos_;
      } else if (c == ']') {
        ++pos_;
        return Node::MakeList(std::move(items), at);
      } else {
        Syntax(Here(), "',' or ']'");
      }
    }
  }

  Node ParseObject(int depth, TextPosition at) {
    Open(depth, at);
    std::vector<std::string> keys;
    std::vector<Node> values;
    std::unordered_set<std::string> seen;
    SkipSpace();
    if (!AtEnd() && text_[pos_] == '}') {
      ++pos_;
      return Node::MakeObject(std::move(keys), std::move(values), at);
    }
    while (true) {
      SkipSpace();
      const TextPosition keyAt = Here();
      if (AtEnd() || text_[pos_] != '"') Syntax(keyAt, "a key in double quotes");
      std::string key = ParseString();
      // Checked before the value is read, so the error points at the second key. `keys` holds only
      // earlier keys at this point, which IsGivenTwice relies on.
      if (IsGivenTwice(keys, seen, key)) {
        Fail(keyAt, fmt::format("the key \"{}\" is given twice", key));
      }
      SkipSpace();
      if (AtEnd() || text_[pos_] != ':') Syntax(Here(), "':'");
      ++pos_;
      SkipSpace();
      // A value and its key are added together, so values[i] always belongs to keys[i].
      values.push_back(ParseValue(depth + 1));
      keys.push_back(std::move(key));
      SkipSpace();
      if (AtEnd()) Syntax(Here(), "',' or '}'");
      const char c = text_[pos_];
      if (c == ',') {
        ++pos_;
      } else if (c == '}') {
        ++pos_;
        return Node::MakeObject(std::move(keys), std::move(values), at);
      } else {
        Syntax(Here(), "',' or '}'");
      }
    }
  }

  // Must be called once for each key, because past kScanKeys it also records the key in `seen`.
  static bool IsGivenTwice(const std::vector<std::string>& keys,
                           std::unordered_set<std::string>& seen, const std::string& key) {
    if (keys.size() < kScanKeys) {
      for (const std::string& k : keys) {
        if (k == key) return true;
      }
      return false;
    }
    // Reached first with the 17th key: the 16 keys that were only scanned so far go into the set,
    // and from then on it is no longer empty. insert then tests and adds the new key in one step.
    if (seen.empty()) seen.insert(keys.begin(), keys.end());
    return !seen.insert(key).second;
  }

  // The grammar is checked by hand before the conversion, since from_chars is more lenient than
  // JSON and takes forms such as "1." or "inf".
  Node ParseNumber(TextPosition at) {
    const size_t begin = pos_;
    auto digits = [this] {
      const size_t from = pos_;
      while (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9')
        ++pos_;
      return pos_ - from;
    };
    if (!AtEnd() && text_[pos_] == '-') ++pos_;
    if (AtEnd() || text_[pos_] < '0' || text_[pos_] > '9') {
      // Back to the start, so that for "-x" Syntax shows the '-' that `at` points to.
      pos_ = begin;
      Syntax(at, "a value");
    }
    // A leading zero stands alone: in "012" the number ends after the 0, and the caller refuses
    // the 1.
    if (text_[pos_] == '0') {
      ++pos_;
    } else {
      digits();
    }
    // Goes by the spelling, not the value: "3" stays integral, while "3.0" and "3e0" do not.
    bool integral = true;
    if (!AtEnd() && text_[pos_] == '.') {
      integral = false;
      ++pos_;
      if (digits() == 0) Syntax(Here(), "a digit after the decimal point");
    }
    if (!AtEnd() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      integral = false;
      ++pos_;
      if (!AtEnd() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (digits() == 0) Syntax(Here(), "a digit in the exponent");
    }
    const char* first = text_.data() + begin;
    const char* last = text_.data() + pos_;
    double value = 0.0;
    auto parsed = std::from_chars(first, last, value);
    // A number such as 1e999 is well formed but has no finite double, so it fails here and no
    // infinity reaches a node.
    if (parsed.ec != std::errc() || !std::isfinite(value)) {
      Fail(at, "a number out of range");
    }
    int64_t integer = 0;
    if (integral) {
      // A whole number too large for 64 bits is still a number, only not an integer.
      integral = std::from_chars(first, last, integer).ec == std::errc();
    }
    return Node::MakeNumber(value, integral, integer, at);
  }

  // Starts just past the 'u'. Each digit shifts the earlier ones up by four bits, so "00e9" ends
  // as 0xE9.
  uint32_t Hex4() {
    if (text_.size() - pos_ < 4) Syntax(Here(), "four hex digits after \\u");
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[pos_];
      v <<= 4;
      if (c >= '0' && c <= '9') {
        v |= static_cast<uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        v |= static_cast<uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        v |= static_cast<uint32_t>(c - 'A' + 10);
      } else {
        Syntax(Here(), "a hex digit");
      }
      ++pos_;
    }
    return v;
  }

  // One UTF-8 sequence starting at pos_, checked (overlong forms, surrogates and values past
  // U+10FFFF are damage), appended as it stands.
  void CopyUtf8(std::string& out) {
    const auto lead = static_cast<unsigned char>(text_[pos_]);
    int length = 0;
    uint32_t cp = 0;
    // 0xC0 and 0xC1 could only start overlong forms and bytes above 0xF4 only values past
    // U+10FFFF, so the ranges leave them out. A continuation byte in the lead place fails as well.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      cp = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      cp = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      cp = lead & 0x07u;
    } else {
      Fail(Here(), "not valid UTF-8 text");
    }
    // Tested before the loop, which would otherwise read past the end for a sequence cut short.
    if (text_.size() - pos_ < static_cast<size_t>(length)) Fail(Here(), "not valid UTF-8 text");
    for (int i = 1; i < length; ++i) {
      const auto c = static_cast<unsigned char>(text_[pos_ + static_cast<size_t>(i)]);
      if ((c & 0xC0u) != 0x80u) Fail(Here(), "not valid UTF-8 text");
      // Each continuation byte adds six bits: é is C3 A9, so 0x03 shifted up by six, with 0x29
      // added, gives 0xE9.
      cp = (cp << 6) | (c & 0x3Fu);
    }
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
      Fail(Here(), "not valid UTF-8 text");
    }
    // pos_ has stayed on the lead byte until now, so each failure above points at the start of the
    // sequence.
    out.append(text_.substr(pos_, static_cast<size_t>(length)));
    pos_ += static_cast<size_t>(length);
  }

  std::string ParseString() {
    ++pos_;  // the opening quote
    std::string out;
    while (true) {
      if (AtEnd()) Syntax(Here(), "the closing '\"' of a string");
      const char c = text_[pos_];
      if (c == '"') {
        ++pos_;
        return out;
      }
      // The cast matters where char is signed: bytes from 0x80 up would be negative and be taken
      // for control characters. A string left open fails here at the end of its line, not at the
      // end of the file.
      if (static_cast<unsigned char>(c) < 0x20) {
        Fail(Here(), "not valid JSON: a control character inside a string");
      }
      if (static_cast<unsigned char>(c) >= 0x80) {
        CopyUtf8(out);
        continue;
      }
      if (c != '\\') {
        out += c;
        ++pos_;
        continue;
      }
      ++pos_;
      if (AtEnd()) Syntax(Here(), "an escape after '\\'");
      const char e = text_[pos_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          uint32_t cp = Hex4();
          // Characters above U+FFFF are written as two escapes, a high half and then a low half.
          // Either half alone is refused, as it is no character.
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (text_.substr(pos_, 2) != "\\u") Syntax(Here(), "the second half of a \\u pair");
            pos_ += 2;
            const uint32_t low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) Syntax(Here(), "the second half of a \\u pair");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            Fail(Here(), "not valid JSON: half of a \\u pair");
          }
          AppendUtf8(out, static_cast<char32_t>(cp));
          break;
        }
        default:
          // The escape letter was already stepped over; going back makes Syntax show it and point
          // at it.
          --pos_;
          Syntax(Here(), "one of the escapes \\\" \\\\ \\/ \\b \\f \\n \\r \\t \\u");
      }
    }
  }

  std::string_view text_;
  std::string_view file_;
  ParseLimits limits_;
  size_t pos_ = 0;
  int line_ = 1;
  // Offset of the current line's first byte, from which Here() works out the column.
  size_t lineStart_ = 0;
};

}  // namespace

// The message is built from the members, because the parameters have been moved from by then.
// message_ therefore has to be declared after the other four.
ContentError::ContentError(std::string file, std::string entry, std::string problem,
                           TextPosition at)
    : file_(std::move(file)),
      entry_(std::move(entry)),
      problem_(std::move(problem)),
      at_(at),
      message_(MakeMessage(file_, entry_, problem_, at_)) {}

// Sets no kind, so it relies on a new Node starting out as Null.
Node Node::MakeNull(TextPosition at) {
  Node n;
  n.at_ = at;
  return n;
}

Node Node::MakeBool(bool value, TextPosition at) {
  Node n;
  n.kind_ = Kind::Bool;
  n.bool_ = value;
  n.at_ = at;
  return n;
}

Node Node::MakeNumber(double value, bool integral, int64_t integer, TextPosition at) {
  Node n;
  n.kind_ = Kind::Number;
  n.number_ = value;
  n.integral_ = integral;
  // A number that is not whole, or too large for 64 bits, holds 0 here and keeps its value in
  // number_ alone.
  n.integer_ = integral ? integer : 0;
  n.at_ = at;
  return n;
}

Node Node::MakeString(std::string value, TextPosition at) {
  Node n;
  n.kind_ = Kind::String;
  n.string_ = std::move(value);
  n.at_ = at;
  return n;
}

Node Node::MakeList(std::vector<Node> items, TextPosition at) {
  Node n;
  n.kind_ = Kind::List;
  n.items_ = std::move(items);
  n.at_ = at;
  return n;
}

// The two vectors must be of equal length and in the same order; Find uses an index into one to
// pick from the other.
Node Node::MakeObject(std::vector<std::string> keys, std::vector<Node> values, TextPosition at) {
  Node n;
  n.kind_ = Kind::Object;
  n.keys_ = std::move(keys);
  n.items_ = std::move(values);
  n.at_ = at;
  return n;
}

// Returns null for a missing key and also for a node that is no object, so callers need not test
// the kind first. The pointer leads into this node's own items and lasts no longer than they do.
const Node* Node::Find(std::string_view key) const {
  if (kind_ != Kind::Object) return nullptr;
  for (size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) return &items_[i];
  }
  return nullptr;
}

// Worded to follow "found" in the messages of Entry::Expected.
std::string Node::Describe() const {
  switch (kind_) {
    case Kind::Null:
      return "null";
    case Kind::Bool:
      return bool_ ? "true" : "false";
    case Kind::Number:
      return integral_ ? fmt::format("the number {}", integer_)
                       : fmt::format("the number {}", number_);
    case Kind::String: {
      // Long strings are cut so that a message stays one readable line.
      std::string s = string_.size() > 40 ? string_.substr(0, 40) + "..." : string_;
      // The cut counts bytes and can split a character, so SanitizeUtf8 has to run after it.
      return "the string \"" + SanitizeUtf8(s) + "\"";
    }
    case Kind::List:
      return items_.empty() ? "an empty list" : fmt::format("a list of {}", items_.size());
    case Kind::Object:
      return "an object";
  }
  return "a value";
}

Document Parse(std::string_view text, std::string_view file, ParseLimits limits) {
  // Checked before any parsing; a text of exactly maxBytes still passes. The error concerns the
  // whole file and gives no position.
  if (text.size() > limits.maxBytes) {
    throw ContentError(std::string(file), "", fmt::format("larger than {} bytes", limits.maxBytes));
  }
  Parser parser(text, file, limits);
  // The Document takes its own copy of the file name, and nodes own their strings, so `text` and
  // `file` may go once this returns.
  return Document{std::string(file), parser.ParseDocument()};
}

// `path` is what gets opened; `file` is only the name used in error messages.
std::string ReadFileText(const std::string& path, std::string_view file, size_t maxBytes) {
  SafeFile::ReadResult read = SafeFile::Read(path, maxBytes);
  switch (read.status) {
    case SafeFile::ReadStatus::Ok:
      return std::move(read.contents);
    case SafeFile::ReadStatus::Missing:
      throw ContentError(std::string(file), "", "no such file");
    // Leaves the switch for the throw below, which adds the reason that SafeFile gave.
    case SafeFile::ReadStatus::Unreadable:
      break;
  }
  throw ContentError(std::string(file), "", "cannot be read: " + read.error);
}

Document ParseFile(const std::string& path, std::string_view file, ParseLimits limits) {
  // The same byte limit applies to the read, so an oversized file is meant to be stopped there,
  // before Parse tests the size again.
  return Parse(ReadFileText(path, file, limits.maxBytes), file, limits);
}

}  // namespace fw::content
