#include "game/GameSession.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <system_error>

#include "bootstrap/PlayerPrefsHelper.h"
#include "game/MainScene.h"
#include "game/RunReport.h"
#include "level/CarExplosionManager.h"
#include "level/CheckPointManager.h"
#include "level/LevelScenes.h"
#include "levelgen/LevelScene.h"
#include "menu/StartupScene.h"
#include "platform/core/AppInfo.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/StateHash.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/InputRecording.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/Prefs.h"
#include "world/LevelState.h"

namespace fw::game {
namespace {

constexpr std::string_view kPrefPrefix = "pref.";
// The "start" entry of a recording of a whole session (--from-start).
constexpr std::string_view kSessionStart = "startup";

// The largest seed --seed takes (the game's random numbers are seeded with an int).
constexpr int64_t kMaxSeed = 0x7fffffff;
// A recording's physics step, in seconds: from the slow motion's step, the shortest the game
// itself runs (a shorter one makes a frame take thousands of steps), to ten times the usual.
constexpr double kMinPhysicsStep = 0.001;
constexpr double kMaxPhysicsStep = 0.1;

std::string RangeText(int64_t low, int64_t high) {
  return "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high);
}

std::optional<std::string> ParseRange(std::string_view v, int low, int high, int& out) {
  auto n = ParseInteger(v);
  if (!n || *n < low || *n > high) return RangeText(low, high);
  out = static_cast<int>(*n);
  return std::nullopt;
}

// Nine significant digits are enough for a float to survive the trip to text and back unchanged:
// 0.02f becomes 0.0199999996 and reads back as the same float.
std::string FloatText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// Why a whole number in a recording is out of its range, or nothing.
std::optional<std::string> WholeNumberIn(std::string_view value, int64_t low, int64_t high) {
  auto n = ParseInteger(value);
  if (n && *n >= low && *n <= high) return std::nullopt;
  return RangeText(low, high);
}

// The frame time the command line allows, (0, kMaxFrameTime] seconds.
bool IsFrameTime(double seconds) {
  return seconds > 0.0 && seconds <= kMaxFrameTime;
}
std::string FrameTimeRange() {
  return "expected a number of seconds in (0, " + FloatText(kMaxFrameTime) + "]";
}

// What a replay asks of the header entries it reads: the ranges the command line allows for
// the same values (a recording only holds what a run was given), and 32-bit profile values.
// Entries it does not read (the game's version, say) may hold anything.
std::optional<std::string> CheckReplayHeader(std::string_view key, std::string_view value) {
  std::optional<std::string> why;
  if (key == "level") {
    why = WholeNumberIn(value, kFirstLevelScene, kLastLevelScene);
  } else if (key == "car") {
    // -1 is the player's own car.
    why = WholeNumberIn(value, -1, PlayerPrefsHelper::kCarCount - 1);
  } else if (key == "start") {
    // Only a whole session says where it starts; a recording of one level names its level.
    if (value != kSessionStart) why = "expected " + std::string(kSessionStart);
  } else if (key == "autodrive") {
    if (value != "0" && value != "1") why = "expected 0 or 1";
  } else if (key == "seed") {
    why = WholeNumberIn(value, 0, kMaxSeed);
  } else if (key == "frameTime") {
    auto t = ParseNumber(value);
    if (!t || !IsFrameTime(*t)) why = FrameTimeRange();
  } else if (key == "physicsStep") {
    auto t = ParseNumber(value);
    if (!t || *t < kMinPhysicsStep || *t > kMaxPhysicsStep) {
      why = "expected a number of seconds from " + FloatText(kMinPhysicsStep) + " to " +
            FloatText(kMaxPhysicsStep);
    }
  } else if (key.substr(0, kPrefPrefix.size()) == kPrefPrefix) {
    why = WholeNumberIn(value, std::numeric_limits<int32_t>::min(),
                        std::numeric_limits<int32_t>::max());
  }
  if (!why) return std::nullopt;
  return "the header entry '" + std::string(key) + "' is '" + std::string(value) + "'; " + *why;
}

// A replayed frame is as long as a headless frame may be.
std::optional<std::string> CheckReplayFrame(const InputFrame& frame) {
  if (IsFrameTime(frame.dt)) return std::nullopt;
  return "a frame lasts " + FloatText(frame.dt) + " s; " + FrameTimeRange();
}

// Why the run cannot record into `path`, or nothing: it is asked for before the run, so that
// a long run is not lost at its end for a name that was wrong from the start.
std::optional<std::string> CannotRecordInto(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return "it is a folder";
  const std::string probe = path + ".tmp";
  const bool existed = std::filesystem::exists(probe, ec);
  std::FILE* file = std::fopen(probe.c_str(), "ab");
  if (!file) return "cannot write " + probe + " (" + std::strerror(errno) + ")";
  std::fclose(file);
  if (!existed) std::remove(probe.c_str());
  return std::nullopt;
}

// A recording held in memory, checked entry by entry and frame by frame as a file is read.
std::optional<std::string> CheckReplay(const InputRecording& recording) {
  for (const auto& [key, value] : recording.headers()) {
    if (auto why = CheckReplayHeader(key, value)) return why;
  }
  for (size_t i = 0; i < recording.frames.size(); ++i) {
    if (auto why = CheckReplayFrame(recording.frames[i]))
      return "frame " + std::to_string(i + 1) + ": " + *why;
  }
  return std::nullopt;
}

}  // namespace

void GameSession::UseReplay(std::shared_ptr<const InputRecording> recording) {
  given_ = std::move(recording);
}

void GameSession::AddOptions(CommandLine& cl) {
  cl.AddValue("level", "N", "start level N (1 to 50) directly", [this](std::string_view v) {
    return ParseRange(v, kFirstLevelScene, kLastLevelScene, options_.level);
  });
  cl.AddValue("car", "N", "drive car N (0 to 19) as a test drive; your selected car stays",
              [this](std::string_view v) {
                return ParseRange(v, 0, PlayerPrefsHelper::kCarCount - 1, options_.car);
              });
  cl.AddFlag("autodrive", "the level's test run: full throttle and endless restarts",
             [this] { options_.autodrive = true; });
  cl.AddValue("until", "win|lose", "end the run when the win or the game-over panel shows",
              [this](std::string_view v) -> std::optional<std::string> {
                if (v != "win" && v != "lose") return "expected win or lose";
                options_.until = std::string(v);
                return std::nullopt;
              });
  cl.AddValue("record", "FILE", "record the run (input and everything that decides it)",
              [this](std::string_view v) -> std::optional<std::string> {
                if (v.empty()) return "expected a file name";
                options_.record = std::string(v);
                return std::nullopt;
              });
  cl.AddValue("replay", "FILE", "replay a recorded run exactly",
              [this](std::string_view v) -> std::optional<std::string> {
                if (v.empty()) return "expected a file name";
                options_.replay = std::string(v);
                return std::nullopt;
              });
  cl.AddFlag("from-start",
             "with --record: start as the game does (the start-up scene, then the menu) and "
             "record the whole session",
             [this] { options_.fromStart = true; });
  // A replay decides its whole run, and a recording of it would only copy the file.
  cl.AddExclusive({"record", "replay"});
  // A session starts in the start-up scene, which a level to start at would skip.
  cl.AddExclusive({"from-start", "level"});
  cl.AddValue("seed", "N",
              "seed of the game's random numbers (default: 1 headless, new each windowed run)",
              [this](std::string_view v) -> std::optional<std::string> {
                auto n = ParseInteger(v);
                if (!n || *n < 0 || *n > kMaxSeed) return RangeText(0, kMaxSeed);
                options_.seed = *n;
                return std::nullopt;
              });
}

std::optional<int> GameSession::Prepare(const AppOptions& app) {
  app_ = app;
  if (options_.fromStart && options_.record.empty()) {
    std::fprintf(stderr, "flipwheel: --from-start needs --record\n");
    return 1;
  }
  if (!options_.record.empty()) {
    if (auto why = CannotRecordInto(options_.record)) {
      std::fprintf(stderr, "flipwheel: cannot record into '%s': %s\n", options_.record.c_str(),
                   why->c_str());
      return 1;
    }
  }
  std::shared_ptr<const InputRecording> replay = given_;
  if (replay && !options_.replay.empty()) {
    std::fprintf(stderr, "flipwheel: cannot replay: this run replays a recording of its own\n");
    return 1;
  }
  if (replay) {
    if (auto why = CheckReplay(*replay)) {
      std::fprintf(stderr, "flipwheel: cannot replay: %s\n", why->c_str());
      return 1;
    }
  } else if (!options_.replay.empty()) {
    std::string error;
    InputRecording::Checks checks;
    checks.header = CheckReplayHeader;
    checks.frame = CheckReplayFrame;
    auto loaded = InputRecording::LoadFromFile(options_.replay, &error, checks);
    if (!loaded) {
      std::fprintf(stderr, "flipwheel: cannot replay: %s\n", error.c_str());
      return 1;
    }
    replay = std::make_shared<const InputRecording>(std::move(*loaded));
  }
  if (replay) {
    // The recording decides the run; what the command line said of level and car gives way.
    // Every value was checked as it was read; an entry it leaves out takes the value of a run
    // not told it.
    auto header = [&](std::string_view key) { return replay->Header(key).value_or(""); };
    options_.level = static_cast<int>(ParseInteger(header("level")).value_or(0));
    options_.car = static_cast<int>(ParseInteger(header("car")).value_or(-1));
    options_.autodrive = header("autodrive") == "1";
    if (auto seed = ParseInteger(header("seed"))) options_.seed = *seed;
    if (auto step = ParseNumber(header("physicsStep"))) physicsStep_ = static_cast<float>(*step);
    // The replay runs on the recorded profile, in memory: the player's own file stays as it is.
    Prefs::UseMemory();
    for (const auto& [key, value] : replay->headers()) {
      if (key.rfind(kPrefPrefix, 0) != 0) continue;
      if (auto n = ParseInteger(value))
        Prefs::SetInt(key.substr(kPrefPrefix.size()), static_cast<int32_t>(*n));
    }
    replay_ = std::move(replay);
  }
  return std::nullopt;
}

bool GameSession::Start() {
  if (options_.seed) {
    seed_ = static_cast<uint64_t>(*options_.seed);
  } else if (app_.headless) {
    seed_ = 1;
  } else {
    seed_ = std::random_device{}() & 0x7fffffffu;
  }
  Random::InitState(static_cast<int>(seed_));
  if (physicsStep_) Time::SetFixedDeltaTime(*physicsStep_);

  // Nobody reads the controls tutorial in a run without a window, and it would hold the
  // level still for ever: such a run counts it as seen unless its profile asks for it. A
  // replay plays the profile it recorded; one recorded before the tutorial existed has no
  // word on it and counts it as seen too.
  const std::string_view training = PlayerPrefsHelper::TrainingID;
  if (!Prefs::HasKey(training)) {
    const bool machineRun = replay_
                                ? !replay_->Header(std::string(kPrefPrefix) + std::string(training))
                                : app_.headless;
    if (machineRun) Prefs::SetInt(training, 1);
  }

  CheckPointManager::ResetState();
  if (options_.car >= 0) {
    PlayerPrefsHelper::onTestDriveCar = LevelState::kCarNames[static_cast<size_t>(options_.car)];
  }

  RegisterLevelScenes();
  RegisterMainScene();
  // A run told to play a level plays it; a recording is of one level, level 1 unless told,
  // or of the whole session from the start-up on (--from-start). Every other run starts as
  // the game does, in the start-up scene, which opens the menu (or level 1 on the direct
  // first-level path).
  const bool direct = options_.level > 0 || (!options_.record.empty() && !options_.fromStart);
  int first = options_.level > 0 ? options_.level : kFirstLevelScene;
  // A run told to play a level (by --level or a replay) stops, status 1, when that level does
  // not build whole, rather than play on whatever part of it was made. Its later loads (the
  // restarts) build as every level does.
  auto firstBuilt = std::make_shared<std::optional<bool>>();
  if (options_.level > 0) {
    SceneManager::AddToBuild(first, LevelSceneName(first), [first, firstBuilt] {
      const bool whole = BuildLevelFromFile(first);
      if (!firstBuilt->has_value()) *firstBuilt = whole;
      return whole;
    });
  }

  if (!options_.record.empty()) {
    recording_ = std::make_shared<InputRecording>();
    InputRecording& r = *recording_;
    r.SetHeader("game", "flipwheel " FW_VERSION);
    // A session's replay starts where the game does: it names no level (a replay without one
    // starts in the start-up scene).
    if (options_.fromStart) {
      r.SetHeader("start", std::string(kSessionStart));
    } else {
      r.SetHeader("level", std::to_string(first));
    }
    r.SetHeader("car", std::to_string(options_.car));
    r.SetHeader("autodrive", options_.autodrive ? "1" : "0");
    r.SetHeader("frameTime", FloatText(app_.frameTime));
    r.SetHeader("physicsStep", FloatText(Time::fixedDeltaTime()));
    r.SetHeader("seed", std::to_string(seed_));
    for (const auto& [key, value] : Prefs::Store().values()) {
      if (!r.SetHeader(std::string(kPrefPrefix) + key, std::to_string(value))) {
        Log::Warning("the recording leaves out the profile key \"{}\"", key);
      }
    }
    // A tutorial still to come is said outright, so the replay shows it too.
    if (!Prefs::HasKey(training))
      r.SetHeader(std::string(kPrefPrefix) + std::string(training), "0");
    InputSystem::Main().StartRecording(r);
  }
  if (replay_) InputSystem::Main().StartPlayback(replay_);

  // Every load of a level makes a new manager; the test run is switched on in each, before
  // its first frame.
  if (options_.autodrive) {
    SceneManager::AddSceneLoadedListener([](Scene) {
      if (LevelState::I) LevelState::I->TEST_RUN = true;
    });
  }
  // The outcome is read in every logical frame, before a restart the test run clicks can load
  // the scene again at the end of that frame.
  FrameLoop::Main().Add(FramePhase::DestroyPending, [this] { TrackOutcome(); });
  const bool loaded = SceneManager::LoadSceneNow(direct ? first : kStartupScene);
  if (options_.level > 0) {
    if (loaded && firstBuilt->value_or(false)) return true;
    Log::Error("level {} did not load (see above): the run stops", first);
    return false;
  }
  if (loaded) return true;
  // Without the first scene the game still runs, on an empty world, and says why.
  Log::Error("the first scene ({}) is missing; starting on an empty scene", first);
  SceneManager::LoadEmptyScene("Empty");
  return true;
}

void GameSession::TrackOutcome() {
  if (reachedUntil_) return;
  if (LevelState* level = LevelState::I.get()) {
    if (level->carExplosionManager && level->carExplosionManager->started()) carDestroyed_ = true;
    if (level->won()) {
      outcome_ = "win";
    } else if (level->lost()) {
      outcome_ = "lose";
    } else {
      outcome_ = "none";
    }
  }
  if (!options_.until.empty() && outcome_ == options_.until) {
    reachedUntil_ = true;
    AppInfo::RequestQuit();
  }
}

void GameSession::AfterFrame() {
  // A replay ends with its recording.
  if (replay_ && !InputSystem::Main().playingBack()) AppInfo::RequestQuit();
}

// The playback position is the index of the frame about to be played. With three recorded frames,
// position 2 gives the last one's length and position 3 gives nothing.
std::optional<double> GameSession::NextFrameTime() const {
  if (!replay_) return std::nullopt;
  size_t next = InputSystem::Main().playbackPosition();
  if (next >= replay_->frames.size()) return std::nullopt;
  return replay_->frames[next].dt;
}

std::string GameSession::Outcome() const {
  return outcome_;
}

void GameSession::AddResult(ResultJson& result) const {
  int scene = SceneManager::GetActiveScene().buildIndex();
  result.Add("level", scene >= kFirstLevelScene && scene <= kLastLevelScene ? scene : 0);
  result.Add("outcome", outcome_);
  result.Add("carDestroyed", carDestroyed_);
  LevelState* level = LevelState::I.get();
  if (level && level->playerTransform) {
    Vector3 p = level->playerTransform->position();
    result.AddRaw("carPosition",
                  "[" + FloatText(p.x) + "," + FloatText(p.y) + "," + FloatText(p.z) + "]");
  } else {
    result.AddRaw("carPosition", "null");
  }
  AddLevelReportFields(result);
  result.Add("stateHash", FormatStateHash(HashWorldState()));
}

bool GameSession::Finish() {
  if (!recording_) return true;
  InputSystem::Main().StopRecording();
  std::string error;
  if (!recording_->SaveToFile(options_.record, &error)) {
    Log::Error("cannot save the recording: {}", error);
    return false;
  }
  Log::Info("recording saved to {} ({} frames)", options_.record, recording_->frames.size());
  return true;
}

}  // namespace fw::game
