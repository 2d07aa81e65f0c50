#pragma once
// The level file, content/levels/NN.json: the level's settings and its list of placed pieces.
//
//   {
//     "format": 1,
//     "settings": {"name": "First Drive", "sky": "day", "music": "random", "ground": -14,
//                  "checkpoints": [260]},
//     "pieces": [
//       {"type": "start", "id": "start", "x": 0, "y": 0},
//       {"type": "road", "id": "road1", "length": 60},
//       {"type": "ramp", "id": "ramp1", "length": 16, "height": 2.5}
//     ]
//   }
//
// Every piece has a type and an id (unique in the file); "x" and "y" place it, and either may
// be left out to continue from the previous piece. Everything else is the piece's own
// parameters, which its builder checks (LevelPlan.h). docs/levels.md lists every piece.
//
// Reading checks the shape of the file through the content reader; every message names the
// file, the line and column and, for a piece, its place in the list, its id and its type.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentRead.h"

namespace fw::game {

struct LevelSettings {
  /// Shown on the level's label; empty leaves the plain level number.
  std::string name;
  /// Time of day: "day", "sunset", "dusk" or "night".
  std::string sky = "day";
  /// The music track; none: a random one, never the last level's.
  std::optional<int> musicTrack;
  /// Height of the ground far below the track.
  float ground = -14.0f;
  /// x of the spawn poses of checkpoints 1, 2, ... (0 is the start piece).
  std::vector<float> checkpoints;
};

/// One piece as the file declares it: where it stands in the list, its type, id and place,
/// and its own entry for the builder to read.
struct PieceDeclaration {
  /// Place in the file's list, from 1.
  int number = 0;
  std::string type;
  std::string id;
  std::optional<float> x;
  std::optional<float> y;
  /// The piece's whole entry (its own parameters among type, id, x and y), in the document
  /// the level file keeps.
  const content::Node* node = nullptr;

  /// How messages name the piece: piece 4 "ramp1" (ramp).
  std::string Label() const;
  /// The piece's entry under its label, for reads and messages that point into the file.
  content::Entry Entry(const std::string& file) const;
};

struct LevelFile {
  /// What messages call the file ("levels/01.json").
  std::string source;
  LevelSettings settings;
  std::vector<PieceDeclaration> pieces;
  /// The parsed text the pieces' entries point into.
  std::shared_ptr<const content::Document> document;
};

struct LevelFileResult {
  std::optional<LevelFile> level;
  /// "<file>: <entry>: <what is wrong> (line L, column C)" when the file cannot be read.
  std::string error;
  explicit operator bool() const { return level.has_value(); }
};

/// The keys of a piece entry that the level file reads itself.
inline constexpr std::string_view kPiecePlacementKeys[] = {"type", "id", "x", "y"};

/// Level files larger than this are taken for damage.
inline constexpr size_t kMaxLevelFileBytes = 16u << 20;

LevelFileResult ParseLevelText(std::string_view text, std::string_view source);
/// Reads a file from anywhere (tests, tools); messages call it `source`.
LevelFileResult ReadLevelFile(const std::filesystem::path& file, std::string_view source);

}  // namespace fw::game
