/*
 * Turns level text into a LevelFile, or into an error message. ParseLevelText parses the text into
 * a shared document, and ReadLevel takes the settings and then the pieces from it. Faults travel
 * as ContentError exceptions, which the two public functions catch and store in the result. The
 * pieces point into the document, so the level keeps it alive.
 */
#include "level/LevelFile.h"

#include <cmath>
#include <unordered_map>

#include "platform/core/Log.h"

namespace fw::game {
namespace {

constexpr float kFarthest = 100000.0f;  // metres: any real level is far inside this
// The message in ReadSettings spells out the last track, 15, so both change together.
constexpr int kMusicTracks = 16;

void ReadSettings(content::ObjectReader s, LevelSettings& out) {
  out.name = s.String("name", out.name);
  out.sky = s.Choice("sky", out.sky, {"day", "sunset", "dusk", "night"});
  if (std::optional<content::Entry> music = s.Optional("music")) {
    const content::Node& v = music->node();
    if (v.isString() && v.string() == "random") {
      out.musicTrack.reset();
    } else if (v.isInteger() && v.integer() >= 0 && v.integer() < kMusicTracks) {
      out.musicTrack = static_cast<int>(v.integer());
    } else {
      music->Expected("\"random\" or a track number from 0 to 15");
    }
  }
  out.ground = s.Float("ground", out.ground, -500.0f, 0.0f);
  if (std::optional<content::Entry> checkpoints = s.Optional("checkpoints")) {
    for (size_t i = 0; i < checkpoints->List().size(); ++i) {
      out.checkpoints.push_back(checkpoints->Element(i).Float(-kFarthest, kFarthest));
    }
  }
  s.Finish();
}

// The placement of one piece; its own parameters are left for its builder (PieceParams).
PieceDeclaration ReadPiece(const content::Entry& at, int number,
                           std::unordered_map<std::string, int>& ids) {
  PieceDeclaration declared;
  declared.number = number;
  declared.node = &at.node();
  if (!at->isObject()) at.Named(declared.Label()).Expected("an object");
  const content::Node* type = at->Find("type");
  const content::Node* id = at->Find("id");
  // Type and id are taken before they are checked, so that messages about a faulty piece can
  // already name it.
  if (type && type->isString()) declared.type = type->string();
  if (id && id->isString()) declared.id = id->string();
  content::ObjectReader piece(at.Named(declared.Label()));
  const content::Entry typeEntry = piece.Required("type");
  if (!typeEntry->isString() || typeEntry->string().empty()) typeEntry.Expected("a piece type");
  const content::Entry idEntry = piece.Required("id");
  if (!idEntry->isString() || idEntry->string().empty()) idEntry.Expected("a name for the piece");
  // On a duplicate, emplace keeps the first entry: if piece 5 repeats the id of piece 2, the
  // message names piece 2.
  if (auto [it, fresh] = ids.emplace(declared.id, number); !fresh) {
    content::Entry(at.file(), idEntry.node(), piece.entry().path())
        .Fail(fmt::format("the id \"{}\" is already used by piece {}", declared.id, it->second));
  }
  // A missing coordinate stays empty rather than 0, which keeps "continue from the previous piece"
  // distinct from a real zero.
  if (std::optional<content::Entry> x = piece.Optional("x")) {
    declared.x = x->Float(-kFarthest, kFarthest);
  }
  if (std::optional<content::Entry> y = piece.Optional("y")) {
    declared.y = y->Float(-kFarthest, kFarthest);
  }
  return declared;
}

LevelFile ReadLevel(std::shared_ptr<const content::Document> document) {
  LevelFile level;
  level.source = document->file;
  content::ObjectReader root{content::Entry(*document)};
  // Format may be left out; when present, it must be 1.
  if (std::optional<content::Entry> format = root.Optional("format")) format->Integer(1, 1);
  if (std::optional<content::Entry> settings = root.Optional("settings")) {
    ReadSettings(content::ObjectReader(settings->Named("settings")), level.settings);
  }
  const content::Entry pieces = root.Required("pieces");
  if (!pieces->isList()) pieces.Expected("a list of pieces");
  root.Finish();
  std::unordered_map<std::string, int> ids;
  level.pieces.reserve(pieces->size());
  for (size_t i = 0; i < pieces->size(); ++i) {
    level.pieces.push_back(ReadPiece(pieces.Element(i), static_cast<int>(i) + 1, ids));
  }
  // Moving the shared pointer does not move the document itself, so the node pointers stored in
  // the pieces stay valid.
  level.document = std::move(document);
  return level;
}

}  // namespace

// Empty parts are left out: piece 4 with a type but no id reads: piece 4 (ramp).
std::string PieceDeclaration::Label() const {
  std::string label = fmt::format("piece {}", number);
  if (!id.empty()) label += " \"" + id + "\"";
  if (!type.empty()) label += " (" + type + ")";
  return label;
}

// Needs a node that is set and whose document is still alive.
content::Entry PieceDeclaration::Entry(const std::string& file) const {
  return content::Entry(file, *node).Named(Label());
}

LevelFileResult ParseLevelText(std::string_view text, std::string_view source) {
  LevelFileResult result;
  try {
    auto document = std::make_shared<const content::Document>(
        content::Parse(text, source, {.maxBytes = kMaxLevelFileBytes}));
    // If reading throws, level stays empty and the result tests false.
    result.level = ReadLevel(std::move(document));
  } catch (const content::ContentError& e) {
    result.error = e.message();
  }
  return result;
}

LevelFileResult ReadLevelFile(const std::filesystem::path& file, std::string_view source) {
  try {
    return ParseLevelText(content::ReadFileText(file.string(), source, kMaxLevelFileBytes), source);
  } catch (const content::ContentError& e) {
    // Only failures to read the file arrive here, since ParseLevelText handles its own content
    // errors.
    LevelFileResult result;
    result.error = e.message();
    return result;
  }
}

}  // namespace fw::game
