// Flips a player can land on purpose: the starter car at full throttle over the flip ramps of
// levels 1 and 2, the tilt key pressed around the lip and held for a while, as a new player
// would. Every press in the table lands one flip of its kind on the wheels, is paid, and the
// car drives on. On each level the presses of a kind reach from well up the kicker's face to
// just past the lip, over holds of 0.75 s to 2.5 s: the spin is one a player can start without
// timing it to the frame, and stop by letting go.
#include <gtest/gtest.h>

#include <cmath>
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
  // Frames of 1/60 s at the car's speed there: the press comes `from` frames off the lip. The
  // speed is taken far enough back (40 m, about 90 frames) for every press of the table.
  w.RunUntil([&] { return x() > c.ramp->lip - 40.0f; }, 60.0f);
  const float perFrame = w.body()->velocity().magnitude() / 60.0f;
  w.RunUntil([&] { return x() >= c.ramp->lip + c.from * perFrame; }, 5.0f);
  keys.SetKey(tilt, true);
  w.Frames(c.hold);
  keys.SetKey(tilt, false);
  // Down again: the first frame a wheel touches past the gap.
  CarController& car = *w.car();
  w.RunUntil([&] { return car.grounded && x() > c.ramp->lip + 15.0f; }, 3.0f);
  ASSERT_TRUE(car.grounded);
  EXPECT_LT(Apart(w.level()->angleCarEulerY, c.ramp->slope), 45.0f)
      << "it comes down wheels first, at " << w.level()->angleCarEulerY;
  w.Seconds(3.0f);
  const FlipBonus& flips = *w.level()->flipBonus;
  EXPECT_EQ(flips.paidFlips, 1);
  EXPECT_FALSE(w.ExplosionStarted());
  EXPECT_FALSE(w.GameOverShown());
  EXPECT_GT(x(), c.ramp->lip + 60.0f) << "and drives on";
  keys.SetKey(Key::W, false);
}

INSTANTIATE_TEST_SUITE_P(Presses, FlipJump,
                         ::testing::Values(
                             // Level 1, front flips.
                             Press{&kLevelOne, true, -12, 60}, Press{&kLevelOne, true, -3, 60},
                             Press{&kLevelOne, true, 3, 60}, Press{&kLevelOne, true, -42, 90},
                             Press{&kLevelOne, true, -21, 90}, Press{&kLevelOne, true, 0, 90},
                             Press{&kLevelOne, true, -3, 45}, Press{&kLevelOne, true, -60, 150},
                             Press{&kLevelOne, true, -24, 150},
                             // Level 1, back flips.
                             Press{&kLevelOne, false, -15, 45}, Press{&kLevelOne, false, 6, 45},
                             Press{&kLevelOne, false, 3, 45}, Press{&kLevelOne, false, -33, 60},
                             Press{&kLevelOne, false, -24, 60}, Press{&kLevelOne, false, 9, 60},
                             Press{&kLevelOne, false, -57, 90}, Press{&kLevelOne, false, -51, 90},
                             // Level 2.
                             Press{&kLevelTwo, true, -12, 60}, Press{&kLevelTwo, true, -30, 90},
                             Press{&kLevelTwo, false, -15, 45}, Press{&kLevelTwo, false, 6, 45},
                             Press{&kLevelTwo, false, -33, 60}));

}  // namespace
}  // namespace fw::game::testing
