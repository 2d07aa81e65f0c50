#include "levelgen/LevelPlan.h"

#include <algorithm>

#include "levelgen/PieceParams.h"
#include "platform/content/ContentRoot.h"
#include "platform/core/Log.h"

namespace fw::game {
namespace {

// The track must stay this far above the ground: supports need room, and a pit must have a
// bottom below the road.
constexpr float kGroundClearance = 2.0f;

std::string Known() {
  std::string list;
  for (const std::string& name : PieceTypeNames())
    list += (list.empty() ? "" : ", ") + name;
  return list;
}

class Planner {
 public:
  explicit Planner(LevelFile file) : plan_(std::make_unique<LevelPlan>()) {
    plan_->file = std::move(file);
  }

  LevelPlanResult Run() {
    LevelPlanResult result;
    const LevelFile& file = plan_->file;
    for (const PieceDeclaration& declared : file.pieces) {
      if (!Place(declared)) return Failed();
    }
    if (startPiece_ == 0) {
      Fail("", "the level has no start piece");
      return Failed();
    }
    int n = 0;
    for (float x : file.settings.checkpoints) {
      ++n;
      if (!plan_->track.HeightAt(x)) {
        Fail("settings", fmt::format("checkpoint {} at x {} is not over the track", n, x));
        return Failed();
      }
    }
    result.plan = std::move(plan_);
    return result;
  }

 private:
  bool Place(const PieceDeclaration& declared) {
    const std::string label = declared.Label();
    PieceFactory factory = FindPieceType(declared.type);
    if (!factory) {
      return Fail(label, fmt::format("unknown piece type \"{}\" (the types are {})", declared.type,
                                     Known()));
    }
    PieceParams params(declared.entry, kPiecePlacementKeys);
    std::unique_ptr<Piece> piece = factory(params);
    if (!params.ok()) return Fail(label, params.error());
    if (std::optional<std::string> unknown = params.Unread()) {
      return Fail(label, fmt::format("unknown parameter \"{}\"", *unknown));
    }
    piece->type = declared.type;
    piece->id = declared.id;
    if (declared.type == "start") {
      if (startPiece_ != 0) {
        return Fail(label, fmt::format("a level has one start, and piece {} is one", startPiece_));
      }
      startPiece_ = declared.number;
    }

    Track& track = plan_->track;
    const float x = declared.x.value_or(cursor_.x);
    if (piece->isTrack()) {
      if (laidTrack_ && x < cursor_.x - 1e-3f) {
        return Fail(label, fmt::format("starts at x {}, before the end of the track so far (x {})",
                                       x, cursor_.x));
      }
      piece->start = {x, declared.y.value_or(cursor_.y)};
      const size_t runsBefore = track.runs().size();
      piece->end = piece->Lay(piece->start, track);
      if (!AboveGround(label, runsBefore)) return false;
      cursor_ = piece->end;
      laidTrack_ = true;
    } else {
      // A point piece without a height sits on the track laid so far.
      piece->start = {x, declared.y.value_or(track.HeightAt(x).value_or(cursor_.y))};
      piece->end = piece->Lay(piece->start, track);
    }
    plan_->pieces.push_back(std::move(piece));
    return true;
  }

  bool AboveGround(const std::string& label, size_t runsBefore) {
    const float lowest = plan_->file.settings.ground + kGroundClearance;
    const auto& runs = plan_->track.runs();
    // Only the runs this piece touched: the last one it carried on and any it started.
    for (size_t r = runsBefore == 0 ? 0 : runsBefore - 1; r < runs.size(); ++r) {
      for (Vector2 p : runs[r].points) {
        if (p.y < lowest) {
          return Fail(label, fmt::format("the track is too low at x {} (y {}): the ground is at {}",
                                         p.x, p.y, plan_->file.settings.ground));
        }
      }
    }
    return true;
  }

  bool Fail(const std::string& where, const std::string& what) {
    error_ = where.empty() ? fmt::format("{}: {}", plan_->file.source, what)
                           : fmt::format("{}: {}: {}", plan_->file.source, where, what);
    return false;
  }
  LevelPlanResult Failed() {
    LevelPlanResult result;
    result.error = error_;
    return result;
  }

  std::unique_ptr<LevelPlan> plan_;
  Vector2 cursor_;
  bool laidTrack_ = false;
  int startPiece_ = 0;
  std::string error_;
};

}  // namespace

LevelPlanResult PlanLevel(LevelFile file) {
  RegisterPieceTypes();
  return Planner(std::move(file)).Run();
}

LevelPlanResult PlanLevelText(std::string_view text, std::string_view source) {
  LevelFileResult read = ParseLevelText(text, source);
  if (!read) {
    LevelPlanResult result;
    result.error = read.error;
    return result;
  }
  return PlanLevel(std::move(*read.level));
}

LevelPlanResult PlanContentLevel(std::string_view contentPath) {
  LevelPlanResult result;
  std::optional<std::filesystem::path> file = ResolveContentPath(contentPath, "level");
  if (!file) {
    result.error = fmt::format("{}: not a path inside the content folder", contentPath);
    return result;
  }
  LevelFileResult read = ReadLevelFile(*file, contentPath);
  if (!read) {
    result.error = read.error;
    return result;
  }
  return PlanLevel(std::move(*read.level));
}

}  // namespace fw::game
