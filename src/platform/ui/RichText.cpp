/*
 * Separates colour tags from text in one left-to-right pass. Recognised tags push or pop a stack
 * of colours, and each push or pop records the colour in force at the current length of the plain
 * text. These records then become flat, ordered spans, the order ColorAt relies on for its binary
 * search. Offsets count bytes of the plain text, not of the tagged source.
 */
#include "platform/ui/RichText.h"

#include <algorithm>

namespace fw::ui {
namespace {

struct NamedColor {
  std::string_view name;
  uint32_t rgb;
};

constexpr NamedColor kNames[] = {
    {"aqua", 0x00FFFF},      {"black", 0x000000},  {"blue", 0x0000FF},   {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},      {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF}, {"green", 0x008000},
    {"grey", 0x808080},      {"gray", 0x808080},   {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF},   {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xFFA500},    {"purple", 0x800080}, {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},  {"yellow", 0xFFFF00},
};

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Folds ASCII letters only; the bytes of multi-byte UTF-8 characters compare as they are.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Needs at <= s.size(), as the unsigned subtraction would wrap otherwise.
bool StartsWithIgnoringCase(std::string_view s, size_t at, std::string_view prefix) {
  return s.size() - at >= prefix.size() && EqualsIgnoringCase(s.substr(at, prefix.size()), prefix);
}

}  // namespace

std::optional<Color> ParseTagColor(std::string_view value) {
  // The length check keeps a lone quote from serving as both opening and closing one.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  if (!value.empty() && value.front() == '#') {
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    return Color::FromHex(value);
  }
  for (const NamedColor& n : kNames) {
    if (EqualsIgnoringCase(value, n.name)) {
      // Unpacks 0xRRGGBB, always opaque: orange 0xFFA500 gives 255, 165 and 0, so green is 165 /
      // 255, about 0.65.
      return Color(static_cast<float>((n.rgb >> 16) & 0xFF) / 255.0f,
                   static_cast<float>((n.rgb >> 8) & 0xFF) / 255.0f,
                   static_cast<float>(n.rgb & 0xFF) / 255.0f, 1.0f);
    }
  }
  return std::nullopt;
}

RichText ParseRichText(std::string_view text) {
  RichText out;
  out.plain.reserve(text.size());
  std::vector<Color> stack;
  // Marks where the colour in force changes: (plain offset, colour or none).
  std::vector<std::pair<uint32_t, std::optional<Color>>> changes;
  // Has to run right after each push or pop, before more text is copied, so that the offset is
  // where the new colour starts.
  const auto mark = [&] {
    std::optional<Color> now;
    if (!stack.empty()) now = stack.back();
    const auto at = static_cast<uint32_t>(out.plain.size());
    // Tags with no text between them share an offset, and the last one wins:
    // "<color=red><color=blue>x" leaves one record, blue at 0.
    if (!changes.empty() && changes.back().first == at) {
      changes.back().second = now;
    } else {
      changes.emplace_back(at, now);
    }
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      if (StartsWithIgnoringCase(text, i, kOpen)) {
        const size_t end = text.find('>', i + kOpen.size());
        if (end != std::string_view::npos) {
          // If the value is no colour, or '>' is absent, control falls through to the copy below:
          // the '<' becomes text and scanning resumes at the next byte.
          if (auto color = ParseTagColor(text.substr(i + kOpen.size(), end - i - kOpen.size()))) {
            stack.push_back(*color);
            mark();
            i = end + 1;
            continue;
          }
        }
      } else if (!stack.empty() && StartsWithIgnoringCase(text, i, kClose)) {
        stack.pop_back();
        mark();
        i += kClose.size();
        continue;
      }
    }
    out.plain.push_back(text[i]);
    ++i;
  }
  const auto total = static_cast<uint32_t>(out.plain.size());
  // "a<color=red>b<color=blue>c</color>d</color>e" records red at 1, blue at 2, red at 3 and none
  // at 4, giving the spans [1, 2), [2, 3) and [3, 4). A tag left open runs to the total length.
  for (size_t k = 0; k < changes.size(); ++k) {
    const uint32_t begin = changes[k].first;
    const uint32_t end = k + 1 < changes.size() ? changes[k + 1].first : total;
    if (changes[k].second && end > begin) out.spans.push_back({begin, end, *changes[k].second});
  }
  return out;
}

std::optional<Color> RichText::ColorAt(uint32_t offset) const {
  // Finds the first span beginning after the offset; the one before it is the only candidate, and
  // its exclusive end decides.
  auto it = std::upper_bound(spans.begin(), spans.end(), offset,
                             [](uint32_t o, const ColorSpan& s) { return o < s.begin; });
  if (it == spans.begin()) return std::nullopt;
  --it;
  if (offset < it->end) return it->color;
  return std::nullopt;
}

}  // namespace fw::ui
