/*
 * Plays recordings of one level headless and boils each run down to a RunResult. RecordStart makes
 * the start recording a Runner is built from; a plan is turned into a full recording on top of it,
 * and a callback after each frame reads LevelState, notes progress and decides whether the run
 * goes on. The deck test has effect only once ReadTrack has succeeded. The finish position and the
 * run, frame and time totals carry over from run to run.
 */
#include "Runner.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "game/HeadlessRun.h"
#include "level/CanvasGameController.h"
#include "level/LevelScenes.h"
#include "levelgen/LevelPlan.h"
#include "platform/app/CommandLine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/CarController.h"
#include "world/LevelState.h"

namespace fw::solve {
namespace {

// A car counts as getting further when it passes its best by this much.
constexpr float kProgressStep = 0.5f;
// How far below the deck the car's body may be and still be on course (it rides 0.8 m above
// the deck, wades through water and dips into a pool's edge).
constexpr float kBelowDeck = 2.5f;

}  // namespace

bool Runner::ReadTrack() {
  const auto level = ParseInteger(start_.Header("level").value_or(""));
  if (!level) return false;
  game::LevelPlanResult plan =
      game::PlanContentLevel(game::LevelFilePath(static_cast<int>(*level)));
  if (!plan) return false;
  // Cleared only after both checks, so a failed read keeps the earlier track.
  track_.clear();
  for (const game::TrackRun& run : plan.plan->track.runs())
    track_.push_back(run.points);
  return true;
}

bool Runner::OnCourse(float x, float y) const {
  if (track_.empty()) return true;
  // The deck under the car, or over a break the lower of the two edges around it.
  constexpr float kNone = 1e9f;
  // The left edge is overwritten by each run passed and the right edge is set once, so the nearest
  // edges come out only if the runs are ordered by x.
  float before = kNone, after = kNone, under = kNone;
  for (const std::vector<Vector2>& run : track_) {
    if (run.empty()) continue;
    if (x >= run.front().x && x <= run.back().x) {
      for (size_t i = 1; i < run.size(); ++i) {
        if (x <= run[i].x) {
          const float span = run[i].x - run[i - 1].x;
          const float t = span > 0 ? (x - run[i - 1].x) / span : 0.0f;
          // Where runs overlap the lowest deck counts. Halfway between (10, 2) and (20, 4), t is
          // 0.5 and the deck 3, so the car is on course above y 0.5.
          under = std::min(under, run[i - 1].y + t * (run[i].y - run[i - 1].y));
          break;
        }
      }
    } else if (run.back().x < x) {
      before = run.back().y;
    } else if (after == kNone) {
      after = run.front().y;
    }
  }
  // Past either end of the track one edge stays kNone, and min picks the other.
  const float deck = under < kNone ? under : std::min(before, after);
  return deck >= kNone || y > deck - kBelowDeck;
}

// timing_ reads the member start_, as the parameter has been moved from by then; this relies on
// start_ being declared before timing_.
Runner::Runner(InputRecording start, std::string dataDir)
    : start_(std::move(start)),
      dataDir_(std::move(dataDir)),
      timing_(TimingOf(start_.frames.empty() ? 1.0 / 60.0 : start_.frames.front().dt)) {}

RunResult Runner::Run(const Plan& plan, const std::function<void(const FrameState&)>& trace) {
  return Run(ToRecording(plan, start_), trace);
}

RunResult Runner::Run(const InputRecording& recording,
                      const std::function<void(const FrameState&)>& trace) {
  RunResult r;
  bool first = true;
  double bestTime = 0;
  int frame = 0;
  game::HeadlessRun run;
  run.recording = std::make_shared<const InputRecording>(recording);
  run.dataDir = dataDir_;
  run.until = "win";
  // Returning true plays on, false ends the run.
  run.afterFrame = [&] {
    ++frame;
    const game::LevelState* level = game::LevelState::I.get();
    if (!level || !level->playerTransform) return true;
    // 0 stands for not seen yet, so the lookup stops once a run has found the line.
    if (finishX_ == 0) {
      if (auto* line = GameObject::FindObjectOfType<game::CanvasGameController>())
        finishX_ = line->transform()->position().x;
    }
    const Vector3 p = level->playerTransform->position();
    const char state = level->won() ? 'w' : level->lost() ? 'l' : 'p';
    if (trace) {
      FrameState f;
      f.frame = frame;
      f.time = Time::time();
      f.x = p.x;
      f.y = p.y;
      f.pitch = level->angleCarEulerY;
      f.speed = level->playerRigidbody ? level->playerRigidbody->velocity().magnitude() : 0.0f;
      f.grounded = level->carController && level->carController->grounded;
      f.state = state;
      trace(f);
    }
    // From here a decided run keeps its figures: a loss played on can't become a win.
    if (r.won) return true;
    if (r.lost) return !endEarly_;
    r.endFrame = frame;
    if (state == 'w') {
      r.won = true;
      r.winTime = Time::time();
      return true;  // the run ends here, as --until win ends it
    }
    if (state == 'l') {
      r.lost = true;
      return !endEarly_;
    }
    // The first frame sets the baseline wherever the car stands. After a best of 100, 100.4
    // doesn't count and 100.6 does.
    if (first || (p.x > r.maxX + kProgressStep && OnCourse(p.x, p.y))) {
      r.maxX = p.x;
      r.progressFrame = frame;
      bestTime = Time::time();
      first = false;
    }
    // Measured in game time: with a limit of 15 and the last progress at 20 s, the run ends just
    // after 35 s.
    if (endEarly_ && stallSeconds_ > 0 && Time::time() - bestTime > stallSeconds_) {
      r.stalled = true;
      return false;
    }
    return true;
  };
  const game::HeadlessRunResult result = game::RunHeadless(run);
  r.stateHash = result.stateHash;
  ++runs_;
  frames_ += result.frames;
  gameSeconds_ += result.gameTime;
  return r;
}

std::vector<RunResult> Runner::Run(const std::vector<Plan>& plans) {
  std::vector<RunResult> results;
  results.reserve(plans.size());
  for (const Plan& plan : plans)
    results.push_back(Run(plan));
  return results;
}

bool RecordStart(int level, int car, const std::string& dataDir, InputRecording& out,
                 std::string& error) {
  const std::string file = dataDir + "/start.replay";
  game::HeadlessRun run;
  run.dataDir = dataDir;
  run.args = {
      "--level", std::to_string(level), "--car", std::to_string(car), "--frames", "2", "--record",
      file};
  if (game::RunHeadless(run).status != 0) {
    error = "the game did not start level " + std::to_string(level);
    return false;
  }
  auto loaded = InputRecording::LoadFromFile(file, &error);
  // Removed whether or not it loaded; out is assigned only on success.
  std::filesystem::remove(file);
  if (!loaded) return false;
  out = std::move(*loaded);
  return true;
}

std::string MakeWorkDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "solve-XXXXXX").string();
  // mkdtemp writes the final name over the X's in place, so pattern is then the folder's path;
  // failure gives an empty string.
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace fw::solve
