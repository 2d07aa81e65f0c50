// A roof landing ends the run: the starter car, driven off a ledge at full throttle and tilted
// nose-down through the jump, comes down on its roof; half a second later it is destroyed, and
// the game-over panel shows 0.3 s of game time and 1.5 s of real time after that.
#include <gtest/gtest.h>

#include "LevelWorld.h"
#include "level/CarExplosionManager.h"
#include "platform/core/Time.h"
#include "vehicle/CarController.h"
#include "world/Visibility.h"

namespace fw::game::testing {
namespace {

// A raised run-up that ends at a ledge 6 m above the road it drops to.
constexpr std::string_view kLedgeLevel = R"({"format": 1, "settings": {}, "pieces": [
    {"type": "road", "id": "run-up", "x": -20, "y": 6, "length": 80},
    {"type": "start", "id": "start", "x": 0, "y": 6},
    {"type": "gap", "id": "drop", "length": 14, "drop": -6, "trap": false},
    {"type": "road", "id": "below", "length": 80}]})";

TEST(RoofLanding, ACarThatComesDownOnItsRoofShowsTheGameOverPanelAfterTheDelays) {
  LevelWorld w("Diziveru");
  ASSERT_TRUE(w.Load(kLedgeLevel));
  w.level()->TEST_RUN = true;  // full throttle
  // Tilted nose-down while in the air, until it is over on its back.
  bool flew = false;
  w.RunUntil(
      [&] {
        const bool air = !w.car()->grounded && w.carRoot()->position().x > 58.0f;
        flew = flew || air;
        const float pitch = w.level()->angleCarEulerY;
        w.car()->turnInput = air && (pitch < 150.0f || pitch > 300.0f) ? 1.0f : 0.0f;
        return w.ExplosionStarted();
      },
      8.0f);
  ASSERT_TRUE(flew) << "it left the ledge";
  ASSERT_TRUE(w.ExplosionStarted()) << "the car was lost on its roof";
  EXPECT_LT(w.carRoot()->up().y, -0.8f) << "lying on its roof";
  EXPECT_FALSE(w.GameOverShown());

  // The car gives way to its wreck, where it lay.
  const Vector3 lay = w.carRoot()->position();
  EXPECT_FALSE(w.level()->player->activeInHierarchy());
  ASSERT_TRUE(w.level()->carExplosionManager->CarBody);
  EXPECT_EQ(w.level()->carExplosionManager->CarBody->transform()->position(), lay);

  const double real = Time::unscaledTime(), game = Time::time();
  w.RunUntil([&] { return w.GameOverShown(); }, 3.0f);
  ASSERT_TRUE(w.GameOverShown());
  EXPECT_NEAR(Time::unscaledTime() - real, 0.3 + 1.5, 3 * kFrame);
  // 0.3 s at full speed, then 1.5 s at the destruction's slow motion of 0.05.
  EXPECT_NEAR(Time::time() - game, 0.3 + 1.5 * 0.05, 3 * kFrame);
  EXPECT_FALSE(Shown(w.level()->controlsUI));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "normal time under the panel";
}

}  // namespace
}  // namespace fw::game::testing
