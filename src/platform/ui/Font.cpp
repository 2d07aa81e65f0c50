/*
 * Finds the font faces to draw a text with, through fontconfig. A font name and language lead to a
 * FontChain, a short ordered list of faces, and FaceFor picks the first with a glyph for the
 * character. Characters the chain lacks go to a wider search among the installed fonts. One
 * FontLibrary owns the faces and chains and caches all the answers, including failures, so the
 * pointers and references handed out stay valid until the process exits.
 */
#include "platform/ui/Font.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/ui/FontFace.h"

namespace fw::ui {
namespace {

// The leading space is part of it; name() appends it and FromName strips it, so the two must
// agree.
constexpr std::string_view kBoldSuffix = " Bold";

// Changes only A to Z, whatever the locale, and leaves the bytes of other UTF-8 characters as they
// are.
std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

// Identifies a face by file and index, as one font collection file can hold several faces.
struct FaceLocation {
  std::string path;
  int index = 0;
  bool operator<(const FaceLocation& o) const {
    return path != o.path ? path < o.path : index < o.index;
  }
};

// Every face and chain of the process. Fonts are read-only once loaded, so sharing them is
// safe; the interface runs on the main thread only.
class FontLibrary {
 public:
  static FontLibrary& Get() {
    static FontLibrary library;
    return library;
  }

  ~FontLibrary() {
    // fontconfig keeps its parsed configuration until told to let go; doing so at exit keeps
    // leak checkers quiet about memory that is not ours.
    if (initialised_) FcFini();
  }

  const FontChain& Chain(const Font& font, std::string_view language) {
    const std::string variant(CjkVariantFor(language));
    // Keyed by variant rather than language, so languages with the same variant share a chain:
    // "en" and "ja" both use JP.
    const std::string key = font.name() + "|" + variant;
    auto it = chains_.find(key);
    if (it != chains_.end()) return *it->second;
    auto chain = std::make_unique<FontChain>();
    // Counts from 1 and is not repeated, because chains are not removed.
    chain->serial = static_cast<uint32_t>(chains_.size() + 1);
    const FontWeight weight = font.weight();
    chain->weight = weight;
    std::vector<std::string> families = {font.family(), Font::kDefaultFamily, "Noto Sans Thai",
                                         "Noto Sans CJK " + variant};
    for (const std::string& family : families) {
      const FontFace* face = FindFamily(family, weight);
      // Families that are not installed are skipped, and a face already listed is not added twice,
      // as when the font asked for is the default family itself.
      if (face && std::find(chain->faces.begin(), chain->faces.end(), face) == chain->faces.end()) {
        chain->faces.push_back(face);
      }
    }
    if (chain->faces.empty()) {
      Log::Warning("no font found for '{}': texts will be laid out but show nothing",
                   font.name());
    }
    return *chains_.emplace(key, std::move(chain)).first->second;
  }

  // A face with a glyph for the character beyond a chain: asked of fontconfig once per
  // character, preferring Noto families.
  const FontFace* Fallback(char32_t codepoint, FontWeight weight) {
    // The lowest bit holds the weight, so regular and bold have separate answers: 'A' (0x41) gives
    // 0x82 for regular and 0x83 for bold.
    const uint64_t key = (static_cast<uint64_t>(codepoint) << 1) | (weight == FontWeight::Bold);
    auto it = fallbacks_.find(key);
    if (it != fallbacks_.end()) return it->second;
    const FontFace* found = nullptr;
    if (Init()) {
      FcPattern* pattern = FcPatternCreate();
      FcCharSet* charset = FcCharSetCreate();
      FcCharSetAddChar(charset, codepoint);
      FcPatternAddCharSet(pattern, FC_CHARSET, charset);
      FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightOf(weight));
      FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
      FcDefaultSubstitute(pattern);
      FcResult result = FcResultNoMatch;
      FcFontSet* set = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
      if (set) {
        // The first usable face from another family, in fontconfig's order of closeness. It is
        // used only when no Noto face turns up in the whole list.
        const FontFace* any = nullptr;
        for (int i = 0; i < set->nfont && !found; ++i) {
          FcCharSet* has = nullptr;
          if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch ||
              !FcCharSetHasChar(has, codepoint)) {
            continue;
          }
          FcChar8* family = nullptr;
          FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family);
          const FontFace* face = Load(set->fonts[i]);
          // The opened face must confirm the glyph too; fontconfig's character set alone is not
          // enough.
          if (!face || !face->HasGlyph(codepoint)) continue;
          if (family && StartsWith(reinterpret_cast<const char*>(family), "Noto")) {
            found = face;
          } else if (!any) {
            any = face;
          }
        }
        if (!found) found = any;
        FcFontSetDestroy(set);
      }
      FcCharSetDestroy(charset);
      FcPatternDestroy(pattern);
    }
    // Null is stored as well, so a character no font has is searched for once and not on each use.
    fallbacks_.emplace(key, found);
    return found;
  }

 private:
  static int FcWeightOf(FontWeight weight) {
    return weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
  }

  bool Init() {
    // Tries once. A failure is remembered, so the warning comes once and later lookups return
    // early.
    if (!triedInit_) {
      triedInit_ = true;
      initialised_ = FcInit() == FcTrue;
      if (!initialised_) Log::Warning("fontconfig could not start: no fonts for the interface");
    }
    return initialised_;
  }

  // The installed face of a family, or null when fontconfig only offers a substitute.
  const FontFace* FindFamily(const std::string& family, FontWeight weight) {
    if (!Init()) return nullptr;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightOf(weight));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    const FontFace* face = nullptr;
    if (match) {
      // fontconfig always answers with something; only the family asked for will do here,
      // so the chain's order stays what we wrote down.
      const std::string wanted = LowerAscii(family);
      // A font can list several family names, such as translated ones, so they are compared in
      // turn until the pattern has no more.
      for (int i = 0;; ++i) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, i, &name) != FcResultMatch) break;
        if (LowerAscii(reinterpret_cast<const char*>(name)) == wanted) {
          face = Load(match);
          break;
        }
      }
      // The strings read from the match belong to it. Load has copied the path by now, so nothing
      // points into it any longer.
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return face;
  }

  // Opens the face a pattern names, or returns the one already open, so chains and fallbacks share
  // it.
  const FontFace* Load(FcPattern* pattern) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    FaceLocation where{reinterpret_cast<const char*>(file), index};
    auto it = faces_.find(where);
    if (it != faces_.end()) return it->second.get();
    std::string error;
    std::unique_ptr<FontFace> face = FontFace::Open(where.path, where.index, error);
    if (!face) Log::Warning("{}", error);
    const FontFace* raw = face.get();
    // A face that failed to open is stored as null, which keeps it from being opened and warned
    // about again. Moving the owner into the map does not move the face, so raw stays valid.
    faces_.emplace(where, std::move(face));
    return raw;
  }

  bool triedInit_ = false;
  bool initialised_ = false;
  std::map<FaceLocation, std::unique_ptr<FontFace>> faces_;
  std::unordered_map<std::string, std::unique_ptr<FontChain>> chains_;
  std::unordered_map<uint64_t, const FontFace*> fallbacks_;
};

}  // namespace

std::string Font::name() const {
  return weight_ == FontWeight::Bold ? family_ + std::string(kBoldSuffix) : family_;
}

// The reverse of name(): "Noto Sans Bold" becomes the family "Noto Sans" in bold. The match is
// case-sensitive and needs some text before the suffix, so the family is not left empty.
Font Font::FromName(std::string_view name) {
  if (name.empty()) return Font();
  if (name.size() > kBoldSuffix.size() &&
      name.substr(name.size() - kBoldSuffix.size()) == kBoldSuffix) {
    return Font(std::string(name.substr(0, name.size() - kBoldSuffix.size())), FontWeight::Bold);
  }
  return Font(std::string(name));
}

// The chain's order decides which face wins when several have the character. The result is null
// when no installed font has it.
const FontFace* FontChain::FaceFor(char32_t codepoint) const {
  for (const FontFace* face : faces) {
    if (face->HasGlyph(codepoint)) return face;
  }
  return FontLibrary::Get().Fallback(codepoint, weight);
}

const FontChain& FontChainFor(const Font& font, std::string_view language) {
  return FontLibrary::Get().Chain(font, language);
}

// Picks the regional form of the shared Chinese, Japanese and Korean characters. The region is
// tested before the script, so "zh-Hant-HK" gives HK, while "zh-Hant-TW" gives TC and plain "zh"
// gives SC. Other languages, "en" among them, get JP.
std::string_view CjkVariantFor(std::string_view language) {
  // Subtags of the language tag, lower case: "zh-Hant-TW" -> zh, hant, tw.
  std::vector<std::string> parts;
  std::string part;
  // The added "-" flushes the last subtag. It also means parts has at least one entry, even for an
  // empty language, which parts[0] and begin() + 1 below depend on.
  for (char c : LowerAscii(language) + "-") {
    if (c == '-' || c == '_') {
      parts.push_back(part);
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  const auto has = [&](std::string_view subtag) {
    return std::find(parts.begin() + 1, parts.end(), subtag) != parts.end();
  };
  if (parts[0] == "ko") return "KR";
  if (parts[0] == "zh") {
    if (has("hk") || has("mo")) return "HK";
    if (has("hant") || has("tw")) return "TC";
    return "SC";
  }
  return "JP";
}

}  // namespace fw::ui
