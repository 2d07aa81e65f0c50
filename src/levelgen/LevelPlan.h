#pragma once
// A level read and laid out, ready to build: every piece made by its builder from its entry,
// placed along the track, and the track's surface laid. Planning creates no objects, so a
// level with any mistake fails whole, with one message that names the file and the piece.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level/LevelFile.h"
#include "levelgen/Piece.h"
#include "levelgen/Track.h"

namespace fw::game {

/// The track after a level's (last) finish goes on for at least this far: a fast arrival
/// drives on at full throttle for the 3 s before the win panel, and no car is let go faster
/// than 40 m/s. Where a file's track ends sooner, the planner lays flat road on to there.
inline constexpr float kFinishRunOut = 150.0f;

struct LevelPlan {
  LevelFile file;
  Track track;
  std::vector<std::unique_ptr<Piece>> pieces;
};

struct LevelPlanResult {
  std::unique_ptr<LevelPlan> plan;
  /// "<file>: piece 4 "ramp1" (ramp): parameter "height": ..." when the level cannot be made.
  std::string error;
  explicit operator bool() const { return plan != nullptr; }
};

/// Makes and lays out every piece of a read level file.
LevelPlanResult PlanLevel(LevelFile file);
/// Reads and plans level text; messages call it `source`.
LevelPlanResult PlanLevelText(std::string_view text, std::string_view source);
/// Reads and plans a level file of the content folder ("levels/01.json").
LevelPlanResult PlanContentLevel(std::string_view contentPath);

}  // namespace fw::game
