#pragma once
// A placed piece of a level, as its builder made it from the file's entry. Track pieces
// (road, ramp, gap, pools, ...) carry the track on: they lay their surface from where the
// previous one ended and say where the next begins. The other pieces (start, finish, traps,
// zones) sit at a point of the track and leave it as it is.
//
// A level is made in two passes: first every piece is read and laid out, which creates
// nothing, so a file with a mistake fails whole; then every piece builds its objects.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"

namespace fw::game {

class LevelBuild;
class PieceParams;
class Track;

class Piece {
 public:
  virtual ~Piece() = default;

  /// Whether the piece carries the track on (and moves the point the next piece starts at).
  virtual bool isTrack() const { return false; }
  /// Lays the piece out from `start`: track pieces add their surface to the track and return
  /// where the track goes on; the others return `start`.
  virtual Vector2 Lay(Vector2 start, Track& track) { return start; }
  /// Makes the piece's objects.
  virtual void Build(LevelBuild& level) const = 0;

  // Set by the planner.
  std::string type;
  std::string id;
  Vector2 start;
  Vector2 end;
};

/// Reads a piece's parameters (reporting problems through `params`) and makes the piece.
using PieceFactory = std::unique_ptr<Piece> (*)(PieceParams& params);

/// Lists a builder under its type name (replacing an earlier one of the same name).
void AddPieceType(std::string_view type, PieceFactory factory);
/// The builder of a type, or null.
PieceFactory FindPieceType(std::string_view type);
/// Every type name, sorted.
std::vector<std::string> PieceTypeNames();
/// Lists every builder of the game; safe to call more than once.
void RegisterPieceTypes();

}  // namespace fw::game
