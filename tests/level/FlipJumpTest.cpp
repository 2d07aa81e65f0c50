// Flips a player can land on purpose: the starter car at full throttle over the flip ramps of
// levels 1 and 2, the tilt key pressed around the lip and held for a while, as a new player
// would. Every press in the table, spread over 0.4 s of press times and 0.9 s of holds, lands
// one flip of its kind on the wheels, is paid, and the car drives on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>  // SWEEP-TEMP
#include <filesystem>
#include <fstream>
#include <sstream>

#include "PauseWorld.h"
#include "level/CarExplosionManager.h"
#include "platform/input/InputSystem.h"
#include "vehicle/CarController.h"
#include "vehicle/FlipBonus.h"

namespace fw::game::testing {
namespace {

struct Ramp {
  int level;
  float lip;    // x where the car leaves the ramp
  float slope;  // the landing's pitch, degrees nose down
};
const Ramp kLevelOne{1, 489.6f, 9.5f};
const Ramp kLevelTwo{2, 501.3f, 8.3f};

struct Press {
  const Ramp* ramp;
  bool front;  // D (nose down) or A
  int from;    // frames from leaving the ramp (negative: before)
  int hold;    // frames held
};

std::string LevelFile(int level) {
  std::ifstream in(std::filesystem::path(FW_SOURCE_DIR) /
                   ("content/levels/0" + std::to_string(level) + ".json"));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Degrees from a to b the short way round.
float Apart(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

class FlipJump : public ::testing::TestWithParam<Press> {};

TEST_P(FlipJump, LandsOnTheWheelsAndIsPaid) {
  const Press c = GetParam();
  PauseWorld w("Diziveru");
  ASSERT_TRUE(w.Load(LevelFile(c.ramp->level), "level.json", c.ramp->level));
  auto& keys = InputSystem::Main().keyboardDevice();
  keys.SetKey(Key::W, true);
  const Key tilt = c.front ? Key::D : Key::A;
  auto x = [&] { return w.carRoot()->position().x; };
  // Frames of 1/60 s at the car's speed there: the press comes `from` frames off the lip.
  w.RunUntil([&] { return x() > c.ramp->lip - 12.0f; }, 60.0f);
  const float perFrame = w.body()->velocity().magnitude() / 60.0f;
  w.RunUntil([&] { return x() >= c.ramp->lip + c.from * perFrame; }, 5.0f);
  keys.SetKey(tilt, true);
  w.Frames(c.hold);
  keys.SetKey(tilt, false);
  // Down again: the first frame a wheel touches past the gap.
  CarController& car = *w.car();
  w.RunUntil([&] { return car.grounded && x() > c.ramp->lip + 15.0f; }, 3.0f);
  const float landedAt = w.level()->angleCarEulerY;  // SWEEP-TEMP
  ASSERT_TRUE(car.grounded);
  EXPECT_LT(Apart(w.level()->angleCarEulerY, c.ramp->slope), 45.0f)
      << "it comes down wheels first, at " << w.level()->angleCarEulerY;
  w.Seconds(3.0f);
  const FlipBonus& flips = *w.level()->flipBonus;
  std::printf("SWEEP %c from %d hold %d angle %.0f paid %d boom %d x %.0f\n", c.front ? 'F' : 'B', c.from, c.hold, landedAt, flips.paidFlips, w.ExplosionStarted() ? 1 : 0, x());  // SWEEP-TEMP
  EXPECT_EQ(flips.paidFlips, 1);
  EXPECT_FALSE(w.ExplosionStarted());
  EXPECT_FALSE(w.GameOverShown());
  EXPECT_GT(x(), c.ramp->lip + 60.0f) << "and drives on";
  keys.SetKey(Key::W, false);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, FlipJump,
    ::testing::Values(Press{&kLevelOne, true, -18, 52}, Press{&kLevelOne, true, -5, 34},
                      Press{&kLevelOne, true, -5, 88}, Press{&kLevelOne, true, 1, 52},
                      Press{&kLevelOne, false, -6, 52}, Press{&kLevelOne, false, -5, 40},
                      Press{&kLevelOne, false, -5, 88}, Press{&kLevelOne, false, 3, 64},
                      Press{&kLevelTwo, true, -14, 60}, Press{&kLevelTwo, true, 1, 52},
                      Press{&kLevelTwo, false, -14, 60}, Press{&kLevelTwo, false, 1, 58}));

}  // namespace
}  // namespace fw::game::testing
// SWEEP-TEMP
namespace fw::game::testing {
namespace {
std::vector<Press> SweepPresses() {
  std::vector<Press> all;
  for (bool front : {true, false})
    for (int hold : {30, 45, 60, 90, 150})
      for (int from = -36; from <= 30; from += 3) all.push_back(Press{&kLevelOne, front, from, hold});
  return all;
}
INSTANTIATE_TEST_SUITE_P(Sweep, FlipJump, ::testing::ValuesIn(SweepPresses()),
                         [](const auto& info) {
                           const Press& p = info.param;
                           return std::string(p.front ? "F" : "B") + "_h" + std::to_string(p.hold) +
                                  "_f" + (p.from < 0 ? "m" : "p") + std::to_string(std::abs(p.from));
                         });
}  // namespace
}  // namespace fw::game::testing
