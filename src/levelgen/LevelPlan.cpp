#include "levelgen/LevelPlan.h"

#include <algorithm>
#include <optional>
#include <set>

#include "levelgen/CheckpointPiece.h"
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
      error_ = fmt::format("{}: the level has no start piece", file.source);
      return Failed();
    }
    if (!CheckpointsWhole()) return Failed();
    LayRunOut();
    for (size_t n = 0; n < file.settings.checkpoints.size(); ++n) {
      const float x = file.settings.checkpoints[n];
      if (!plan_->track.HeightAt(x)) {
        Fail(CheckpointEntry(n),
             fmt::format("checkpoint {} at x {} is not over the track", n + 1, x));
        return Failed();
      }
    }
    result.plan = std::move(plan_);
    return result;
  }

 private:
  bool Place(const PieceDeclaration& declared) {
    const content::Entry label = declared.Entry(plan_->file.source);
    PieceFactory factory = FindPieceType(declared.type);
    if (!factory) {
      return Fail(label, fmt::format("unknown piece type \"{}\" (the types are {})", declared.type,
                                     Known()));
    }
    PieceParams params(label, kPiecePlacementKeys);
    std::unique_ptr<Piece> piece = factory(params);
    params.RefuseUnread();
    if (!params.ok()) {
      error_ = params.error();
      return false;
    }
    piece->type = declared.type;
    piece->id = declared.id;
    if (declared.type == "start") {
      if (startPiece_ != 0) {
        return Fail(label, fmt::format("a level has one start, and piece {} is one", startPiece_));
      }
      startPiece_ = declared.number;
    }

    if (auto* checkpoint = dynamic_cast<CheckpointPiece*>(piece.get())) {
      if (!Number(*checkpoint, label)) return false;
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
      const size_t pointsBefore = runsBefore == 0 ? 0 : track.runs().back().points.size();
      piece->end = piece->Lay(piece->start, track);
      if (!AboveGround(label, runsBefore, pointsBefore)) return false;
      cursor_ = piece->end;
      laidTrack_ = true;
    } else {
      // A point piece without a height sits on the track laid so far.
      piece->start = {x, declared.y.value_or(track.HeightAt(x).value_or(cursor_.y))};
      piece->end = piece->Lay(piece->start, track);
      // A checkpoint's spawn pose is on the road under its flag.
      if (piece->type == "checkpoint" && !track.HeightAt(x)) {
        return Fail(label, fmt::format("stands at x {}, which is not over the track", x));
      }
    }
    plan_->pieces.push_back(std::move(piece));
    return true;
  }

  // A car that crosses the finish fast is driven on through it: the track must still be under
  // it when the win panel shows, so it goes on after the last finish for the run-out.
  void LayRunOut() {
    std::optional<float> finish;
    for (const auto& piece : plan_->pieces) {
      if (piece->type == "finish")
        finish = std::max(finish.value_or(piece->start.x), piece->start.x);
    }
    if (!finish || !laidTrack_) return;
    const float end = *finish + kFinishRunOut;
    if (cursor_.x >= end) return;
    plan_->track.Lay({cursor_, {end, cursor_.y}}, SurfaceLook::Asphalt);
    cursor_.x = end;
  }

  bool AboveGround(const content::Entry& label, size_t runsBefore, size_t pointsBefore) {
    const float lowest = plan_->file.settings.ground + kGroundClearance;
    const auto& runs = plan_->track.runs();
    // Only the points this piece laid: the end of the run it carried on and any run it
    // started. Everything before was checked with the pieces that laid it, and checking it
    // again would make a long level quadratic to load.
    for (size_t r = runsBefore == 0 ? 0 : runsBefore - 1; r < runs.size(); ++r) {
      const size_t from = r + 1 == runsBefore ? pointsBefore : 0;
      for (size_t i = from; i < runs[r].points.size(); ++i) {
        const Vector2 p = runs[r].points[i];
        if (p.y < lowest) {
          return Fail(label, fmt::format("the track is too low at x {} (y {}): the ground is at {}",
                                         p.x, p.y, plan_->file.settings.ground));
        }
      }
    }
    return true;
  }

  bool Fail(const content::Entry& where, const std::string& what) {
    error_ = content::ContentError(where.file(), where.path(), what, where->position()).message();
    return false;
  }

  // Checkpoint pieces go on from the `checkpoints` setting's spawn poses: one left unnumbered
  // takes the next number, and no number is given twice.
  bool Number(CheckpointPiece& checkpoint, const content::Entry& label) {
    const int settings = static_cast<int>(plan_->file.settings.checkpoints.size());
    if (checkpoint.number == 0) checkpoint.number = std::max(settings, lastCheckpoint_) + 1;
    if (checkpoint.number <= settings) {
      return Fail(label, fmt::format("number {} is taken by the \"checkpoints\" setting, which has {}",
                                     checkpoint.number, settings));
    }
    if (!checkpointNumbers_.insert(checkpoint.number).second) {
      return Fail(label, fmt::format("a second checkpoint {}", checkpoint.number));
    }
    lastCheckpoint_ = std::max(lastCheckpoint_, checkpoint.number);
    return true;
  }

  // Spawn poses are indexed by number: a gap would leave a checkpoint with nowhere to spawn.
  bool CheckpointsWhole() {
    const int settings = static_cast<int>(plan_->file.settings.checkpoints.size());
    for (int n = settings + 1; n <= lastCheckpoint_; ++n) {
      if (!checkpointNumbers_.contains(n)) {
        error_ = fmt::format("{}: there is a checkpoint {} but no checkpoint {}",
                             plan_->file.source, lastCheckpoint_, n);
        return false;
      }
    }
    return true;
  }

  // A checkpoint's place in the file, for messages that point at it.
  content::Entry CheckpointEntry(size_t n) const {
    const content::Node& root = plan_->file.document->root;
    return content::Entry(plan_->file.source, (*root.Find("settings")->Find("checkpoints"))[n])
        .Named("settings");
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
  std::set<int> checkpointNumbers_;
  int lastCheckpoint_ = 0;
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
