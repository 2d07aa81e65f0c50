#include "platform/ui/TextShaper.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <string>
#include <unordered_map>

#include "platform/core/Utf8.h"
#include "platform/ui/Font.h"
#include "platform/ui/LineBreaks.h"

namespace fw::ui {
namespace {

// Characters a face need not have for a cluster to stay on it: joiners, variation selectors
// and the like are invisible and shapers handle them without a glyph.
bool IsIgnorable(char32_t cp) {
  return u_hasBinaryProperty(static_cast<UChar32>(cp), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
         u_iscntrl(static_cast<UChar32>(cp));
}

UScriptCode ScriptOf(char32_t cp) {
  UErrorCode status = U_ZERO_ERROR;
  UScriptCode script = uscript_getScript(static_cast<UChar32>(cp), &status);
  return U_FAILURE(status) ? USCRIPT_COMMON : script;
}

bool IsNeutral(UScriptCode script) {
  return script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == USCRIPT_UNKNOWN;
}

struct Cluster {
  uint32_t begin = 0;
  uint32_t end = 0;
  const FontFace* face = nullptr;
  UScriptCode script = USCRIPT_COMMON;
};

// The face for one cluster: the first that has every visible character of it, else the one
// for its first character.
const FontFace* FaceForCluster(const std::vector<Utf8Char>& chars, size_t first, size_t last,
                               const FontChain& chain) {
  for (const FontFace* face : chain.faces) {
    bool all = true;
    for (size_t i = first; i < last && all; ++i) {
      all = IsIgnorable(chars[i].codepoint) || face->HasGlyph(chars[i].codepoint);
    }
    if (all) return face;
  }
  const FontFace* face = chain.FaceFor(chars[first].codepoint);
  return face ? face : chain.primary();
}

std::vector<ShapedGlyph> Shape(std::string_view text, const FontChain& chain,
                               std::string_view language) {
  std::vector<ShapedGlyph> glyphs;
  if (text.empty() || !chain.primary()) return glyphs;
  const std::vector<Utf8Char> chars = DecodeUtf8(text);
  const std::vector<uint32_t> bounds = FindCharacterBoundaries(text);

  std::vector<Cluster> clusters;
  clusters.reserve(bounds.size());
  size_t c = 0;
  for (size_t b = 0; b + 1 < bounds.size(); ++b) {
    Cluster cl{bounds[b], bounds[b + 1]};
    const size_t first = c;
    UScriptCode script = USCRIPT_COMMON;
    while (c < chars.size() && chars[c].offset < cl.end) {
      UScriptCode s = ScriptOf(chars[c].codepoint);
      if (IsNeutral(script) && !IsNeutral(s)) script = s;
      ++c;
    }
    if (first == c) continue;
    cl.face = FaceForCluster(chars, first, c, chain);
    cl.script = script;
    clusters.push_back(cl);
  }
  // Neutral clusters (spaces, digits, punctuation) join the script before them, or after
  // them at the start of the text.
  UScriptCode last = USCRIPT_COMMON;
  for (Cluster& cl : clusters) {
    if (IsNeutral(cl.script))
      cl.script = last;
    else
      last = cl.script;
  }
  for (auto it = clusters.rbegin(); it != clusters.rend(); ++it) {
    if (IsNeutral(it->script))
      it->script = last;
    else
      last = it->script;
  }

  size_t i = 0;
  while (i < clusters.size()) {
    size_t j = i + 1;
    while (j < clusters.size() && clusters[j].face == clusters[i].face &&
           clusters[j].script == clusters[i].script) {
      ++j;
    }
    const uint32_t begin = clusters[i].begin;
    const uint32_t end = clusters[j - 1].end;
    clusters[i].face->Shape(text, begin, end - begin, language, glyphs);
    i = j;
  }
  return glyphs;
}

struct CacheKey {
  std::string text;
  std::string language;
  uint32_t chain = 0;
  bool operator==(const CacheKey&) const = default;
};

struct CacheKeyHash {
  size_t operator()(const CacheKey& k) const {
    size_t h = std::hash<std::string>()(k.text);
    h ^= std::hash<std::string>()(k.language) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h ^ (static_cast<size_t>(k.chain) * 0x100000001b3ull);
  }
};

// Texts change rarely compared with how often they are laid out, so a plain map that is
// emptied when it grows large serves well.
constexpr size_t kCacheLimit = 4096;

std::unordered_map<CacheKey, ShapedParagraph, CacheKeyHash>& Cache() {
  static std::unordered_map<CacheKey, ShapedParagraph, CacheKeyHash> cache;
  return cache;
}

}  // namespace

ShapedParagraph ShapeParagraph(std::string_view paragraph, const FontChain& chain,
                               std::string_view language) {
  auto& cache = Cache();
  CacheKey key{std::string(paragraph), std::string(language), chain.serial};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  if (cache.size() >= kCacheLimit) cache.clear();
  auto glyphs = std::make_shared<const std::vector<ShapedGlyph>>(Shape(paragraph, chain, language));
  cache.emplace(std::move(key), glyphs);
  return glyphs;
}

void ClearShapingCache() {
  Cache().clear();
}

}  // namespace fw::ui
