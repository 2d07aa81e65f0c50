/*
 * Turns the text of a level file into a LevelFile or a single error message. ParseLevelText parses
 * the JSON and hands the tree to a Reader, which goes through the settings and then the pieces in
 * file order. Each reading step returns false on a problem, and its callers pass that up at once.
 * The level is moved into the result only when the whole file was accepted, so a caller never gets
 * half a level.
 */
#include "level/LevelFile.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace fw::game {
namespace {

constexpr double kFarthest = 100000.0;  // metres: any real level is far inside this
// The messages spell this limit and the one above out as text (0 to 15, -100000 to 100000), so
// change them together.
constexpr int kMusicTracks = 16;

// Collects the first problem of a file; every read below stops at the first one.
class Reader {
 public:
  explicit Reader(std::string_view source) : source_(source) {}

  // Always returns false, so a check can report and leave in one statement. An empty `where` drops
  // the middle part: `levels/01.json: missing "pieces"` against `levels/01.json: settings: unknown
  // key "fog"`.
  bool Fail(const std::string& where, const std::string& what) {
    if (error_.empty()) {
      error_ = where.empty() ? fmt::format("{}: {}", source_, what)
                             : fmt::format("{}: {}: {}", source_, where, what);
    }
    return false;
  }
  bool Expected(const std::string& where, std::string_view key, std::string_view what,
                const JsonValue& found) {
    return Fail(where, fmt::format("\"{}\": expected {}, found {}", key, what, found.Describe()));
  }
  // Turns a misspelt key into an error; otherwise the setting would silently keep its default.
  // Piece entries don't pass through here, because their other keys are known only to the piece's
  // builder.
  bool OnlyKeys(const std::string& where, const JsonValue& object,
                std::initializer_list<std::string_view> known) {
    for (const std::string& key : object.keys()) {
      bool ok = false;
      for (std::string_view k : known)
        ok = ok || key == k;
      if (!ok) return Fail(where, fmt::format("unknown key \"{}\"", key));
    }
    return true;
  }
  // A missing key counts as success and leaves `out` empty, which the planner later takes as
  // "continue from the previous piece".
  bool Coordinate(const std::string& where, const JsonValue& object, std::string_view key,
                  std::optional<float>& out) {
    const JsonValue* v = object.Find(key);
    if (!v) return true;
    if (!v->isNumber() || std::abs(v->number()) > kFarthest) {
      return Expected(where, key, "a number from -100000 to 100000", *v);
    }
    out = static_cast<float>(v->number());
    return true;
  }

  // Every setting is optional: a key that is left out keeps the default given in LevelSettings.
  bool Settings(const JsonValue& s, LevelSettings& out) {
    const std::string where = "settings";
    if (!s.isObject()) return Fail("", "\"settings\": expected an object, found " + s.Describe());
    if (!OnlyKeys(where, s, {"name", "sky", "music", "ground", "checkpoints"})) return false;
    if (const JsonValue* v = s.Find("name")) {
      if (!v->isString()) return Expected(where, "name", "a string", *v);
      out.name = v->string();
    }
    if (const JsonValue* v = s.Find("sky")) {
      const bool known = v->isString() && (v->string() == "day" || v->string() == "sunset" ||
                                           v->string() == "dusk" || v->string() == "night");
      if (!known)
        return Expected(where, "sky", "one of \"day\", \"sunset\", \"dusk\", \"night\"", *v);
      // The accepted names are those of the sky table in LevelEnvironment.cpp. A name added only
      // here would be drawn as day.
      out.sky = v->string();
    }
    if (const JsonValue* v = s.Find("music")) {
      if (v->isString() && v->string() == "random") {
        out.musicTrack.reset();
      } else if (v->isNumber() && v->number() == std::floor(v->number()) && v->number() >= 0 &&
                 v->number() < kMusicTracks) {
        // The value is whole and within range by now, so the cast loses nothing: 3 and 3.0 pass,
        // 3.5 and 16 are refused.
        out.musicTrack = static_cast<int>(v->number());
      } else {
        return Expected(where, "music", "\"random\" or a track number from 0 to 15", *v);
      }
    }
    if (const JsonValue* v = s.Find("ground")) {
      if (!v->isNumber() || v->number() < -500 || v->number() > 0) {
        return Expected(where, "ground", "a number from -500 to 0", *v);
      }
      out.ground = static_cast<float>(v->number());
    }
    if (const JsonValue* v = s.Find("checkpoints")) {
      if (!v->isArray()) return Expected(where, "checkpoints", "a list of x positions", *v);
      for (const JsonValue& x : v->items()) {
        if (!x.isNumber() || std::abs(x.number()) > kFarthest) {
          return Expected(where, "checkpoints", "a list of x positions", x);
        }
        // File order is kept because it numbers the checkpoints: the first entry is checkpoint 1.
        // Whether each lies over the track is checked when the level is planned.
        out.checkpoints.push_back(static_cast<float>(x.number()));
      }
    }
    return true;
  }

  bool Piece(const JsonValue& entry, int number, LevelFile& level) {
    PieceDeclaration declared;
    declared.number = number;
    if (!entry.isObject()) {
      return Fail(declared.Label(), "expected an object, found " + entry.Describe());
    }
    const JsonValue* type = entry.Find("type");
    const JsonValue* id = entry.Find("id");
    // Type and id are taken over before either is checked, so that a complaint about one can still
    // name the piece by the other.
    if (type && type->isString()) declared.type = type->string();
    if (id && id->isString()) declared.id = id->string();
    if (!type) return Fail(declared.Label(), "missing \"type\"");
    if (!type->isString() || type->string().empty()) {
      return Expected(declared.Label(), "type", "a piece type", *type);
    }
    if (!id) return Fail(declared.Label(), "missing \"id\"");
    if (!id->isString() || id->string().empty()) {
      return Expected(declared.Label(), "id", "a name for the piece", *id);
    }
    // Only earlier pieces are in the list yet, so the later of two equal ids is reported: if
    // pieces 2 and 5 are both "road1", the message is about piece 5 and points to piece 2.
    for (const PieceDeclaration& other : level.pieces) {
      if (other.id == declared.id) {
        return Fail(declared.Label(), fmt::format("the id \"{}\" is already used by piece {}",
                                                  declared.id, other.number));
      }
    }
    if (!Coordinate(declared.Label(), entry, "x", declared.x)) return false;
    if (!Coordinate(declared.Label(), entry, "y", declared.y)) return false;
    // Kept in the declaration because the parsed tree ends with ParseLevelText, while the builder
    // reads its parameters later.
    declared.entry = entry;
    level.pieces.push_back(std::move(declared));
    return true;
  }

  bool Level(const JsonValue& root, LevelFile& level) {
    if (!root.isObject()) return Fail("", "expected an object, found " + root.Describe());
    if (!OnlyKeys("", root, {"format", "settings", "pieces"})) return false;
    if (const JsonValue* format = root.Find("format")) {
      // The key may be left out, but if present it must be the number 1.
      if (!format->isNumber() || format->number() != 1) {
        return Expected("", "format", "1", *format);
      }
    }
    if (const JsonValue* settings = root.Find("settings")) {
      if (!Settings(*settings, level.settings)) return false;
    }
    const JsonValue* pieces = root.Find("pieces");
    if (!pieces) return Fail("", "missing \"pieces\"");
    if (!pieces->isArray()) return Expected("", "pieces", "a list of pieces", *pieces);
    int number = 0;
    // Counting up before the call makes the first piece number 1. An empty list passes here;
    // planning refuses it for want of a start piece.
    for (const JsonValue& entry : pieces->items()) {
      if (!Piece(entry, ++number, level)) return false;
    }
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  std::string source_;
  std::string error_;
};

}  // namespace

// Grows with what is known so far: "piece 4" for an entry with neither id nor type, `piece 4
// "ramp1" (ramp)` for a complete one.
std::string PieceDeclaration::Label() const {
  std::string label = fmt::format("piece {}", number);
  if (!id.empty()) label += " \"" + id + "\"";
  if (!type.empty()) label += " (" + type + ")";
  return label;
}

// `source` is never opened; it only names the text in messages and in the resulting LevelFile.
LevelFileResult ParseLevelText(std::string_view text, std::string_view source) {
  LevelFileResult result;
  JsonParseResult json = ParseJson(text);
  if (!json) {
    result.error = fmt::format("{}: {}", source, json.error);
    return result;
  }
  LevelFile level;
  level.source = std::string(source);
  Reader reader(source);
  if (!reader.Level(*json.value, level)) {
    result.error = reader.error();
    return result;
  }
  result.level = std::move(level);
  return result;
}

LevelFileResult ReadLevelFile(const std::filesystem::path& file, std::string_view source) {
  // Binary mode hands the bytes to the parser as they are, without newline translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    LevelFileResult result;
    result.error = fmt::format("{}: cannot be read", source);
    return result;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseLevelText(text.str(), source);
}

}  // namespace fw::game
