// No level has a dead end: wherever a car can get to, the attempt ends in a win or a loss (or
// the car can drive back). Every shipped level is driven as a new player might drive it, flat
// out with the fastest and the slowest car of the garage, and backwards off its start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "LevelWorld.h"
#include "cargen/CarDefinition.h"
#include "level/LevelScenes.h"
#include "levelgen/LevelPlan.h"
#include "levelgen/LevelScene.h"
#include "platform/content/ContentRoot.h"
#include "vehicle/CarController.h"

namespace fw::game::testing {
namespace {

// Long enough for any level of the chain at full throttle, with its panel's delays.
constexpr float kLongestRun = 150.0f;

std::vector<int> ShippedLevels() {
  std::vector<int> levels;
  for (int n = kFirstLevelScene; n <= kLastLevelScene; ++n) {
    const auto file = ResolveContentPath(LevelFilePath(n), "level");
    if (file && std::filesystem::is_regular_file(*file)) levels.push_back(n);
  }
  return levels;
}

// How fast a car goes on the flat: its drive fades out along its speed curve, whose input is
// the speed / 100, and its cap stops it anyway. Ties go by drive force per kilogram.
struct Pace {
  int car = 0;
  float topSpeed = 0;
  float powerPerKilogram = 0;
  bool operator<(const Pace& o) const {
    return topSpeed != o.topSpeed ? topSpeed < o.topSpeed : powerPerKilogram < o.powerPerKilogram;
  }
};

const CarFieldValue* FieldOf(const CarDefinition& d, std::string_view type,
                             std::string_view field) {
  for (const CarComponentValues& c : d.components) {
    if (c.type != type) continue;
    for (const CarFieldValue& f : c.fields)
      if (f.field == field) return &f;
  }
  return nullptr;
}

std::vector<Pace> Paces() {
  LevelWorld types;  // reading a definition needs the car's types registered
  std::vector<Pace> paces;
  for (size_t i = 0; i < LevelState::kCarNames.size(); ++i) {
    CarDefinitionResult read = LoadCarDefinition(LevelState::kCarNames[i]);
    EXPECT_TRUE(read.definition) << read.error;
    if (!read.definition) continue;
    const CarDefinition& d = *read.definition;
    const auto* curve = FieldOf(d, "CarController", "speedCurve");
    const auto* power = FieldOf(d, "CarController", "carPowerCoefficient");
    const auto* cap = FieldOf(d, "MaxVelocity", "maxVelocity");
    EXPECT_TRUE(curve && power && cap) << d.name;
    if (!curve || !power || !cap) continue;
    const Curve& speedCurve = std::get<Curve>(curve->value);
    const float fadesOut = speedCurve.keys().empty() ? 0.0f : speedCurve.keys().back().time;
    paces.push_back({static_cast<int>(i), std::min(std::get<float>(cap->value), 100.0f * fadesOut),
                     std::get<float>(power->value) / d.mass});
  }
  std::sort(paces.begin(), paces.end());
  return paces;
}

struct Drive {
  bool won = false;
  bool lost = false;
  float seconds = 0;
  Vector3 carAtPanel;  ///< where the car was when the first panel showed
};

// Drives the level with one input held from the start until a panel shows.
Drive DriveLevel(int level, int car, float input) {
  LevelWorld w(LevelState::kCarNames[static_cast<size_t>(car)]);
  RegisterLevelScenes();
  Drive d;
  if (!SceneManager::LoadSceneNow(level) || !w.level() || !w.car()) {
    ADD_FAILURE() << "level " << level << " does not load with its car";
    return d;
  }
  d.seconds = w.RunUntil(
      [&] {
        if (w.level()->over()) return true;
        w.car()->InputValue = input;
        return false;
      },
      kLongestRun);
  d.won = w.WinShown();
  d.lost = w.GameOverShown();
  d.carAtPanel = w.carRoot() ? w.carRoot()->position() : Vector3();
  return d;
}

// On the deck (or flying just above it), not fallen past its edge or through it.
bool OnTrack(const Track& track, Vector3 car) {
  const std::optional<float> deck = track.HeightAt(car.x);
  return deck && car.y > *deck - 0.5f;
}

TEST(NoDeadEnds, EveryLevelEndsForTheFastestAndTheSlowestCarFlatOut) {
  const std::vector<Pace> paces = Paces();
  ASSERT_EQ(paces.size(), LevelState::kCarNames.size());
  const std::vector<int> levels = ShippedLevels();
  ASSERT_FALSE(levels.empty());
  for (int level : levels) {
    const LevelPlanResult plan = PlanContentLevel(LevelFilePath(level));
    ASSERT_TRUE(plan) << plan.error;
    for (const Pace& pace : {paces.back(), paces.front()}) {
      const std::string& car = LevelState::kCarNames[static_cast<size_t>(pace.car)];
      SCOPED_TRACE("level " + std::to_string(level) + ", " + car);
      const Drive d = DriveLevel(level, pace.car, 1.0f);
      EXPECT_TRUE(d.won || d.lost) << "no end after " << d.seconds << " s: the car is stuck at x "
                                   << d.carAtPanel.x << ", y " << d.carAtPanel.y;
      if (d.won) {
        EXPECT_TRUE(OnTrack(plan.plan->track, d.carAtPanel))
            << "won, but off the track at x " << d.carAtPanel.x << ", y " << d.carAtPanel.y;
      }
    }
  }
}

TEST(NoDeadEnds, ACarReversedOffTheStartIsLost) {
  for (int level : ShippedLevels()) {
    SCOPED_TRACE("level " + std::to_string(level));
    const Drive d = DriveLevel(level, 0, -1.0f);
    EXPECT_TRUE(d.lost) << "no loss after " << d.seconds << " s; the car is at x " << d.carAtPanel.x
                        << ", y " << d.carAtPanel.y;
  }
}

TEST(NoDeadEnds, TheTrackGoesOnAfterTheFinishForTheFastDriveThrough) {
  // A level file whose track stops at its finish gets a run-out of flat road.
  LevelPlanResult r =
      PlanLevelText(LevelText(R"({"type": "road", "id": "road", "x": -10, "length": 60},
                   {"type": "finish", "id": "finish", "x": 40},
                   {"type": "ramp", "id": "down", "x": 50, "length": 10, "height": -1})"),
                    "runout.json");
  ASSERT_TRUE(r) << r.error;
  const Track& track = r.plan->track;
  for (float x : {60.0f, 100.0f, 40.0f + kFinishRunOut - 0.1f}) {
    ASSERT_TRUE(track.HeightAt(x)) << "no track at x " << x;
    EXPECT_FLOAT_EQ(*track.HeightAt(x), -1.0f) << x;
  }
  EXPECT_FALSE(track.HeightAt(40.0f + kFinishRunOut + 1.0f));
  EXPECT_EQ(track.runs().size(), 1u) << "one deck on from the last piece";
  // A track that already goes on that far is left as it is.
  LevelPlanResult longer =
      PlanLevelText(LevelText(R"({"type": "road", "id": "road", "x": -10, "length": 300},
                   {"type": "finish", "id": "finish", "x": 40})"),
                    "long.json");
  ASSERT_TRUE(longer) << longer.error;
  EXPECT_FALSE(longer.plan->track.HeightAt(291.0f));
}

}  // namespace
}  // namespace fw::game::testing
