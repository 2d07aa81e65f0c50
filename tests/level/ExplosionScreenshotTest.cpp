// The car blown up on level 1, drawn for real (GL under the test display): the flash and the
// fireball where the car was, black smoke rising, the wreck's pieces in the air, held there
// by the deep slow motion. Kept as explosion.png (the blast a third of a second in) and
// explosion_smoke.png (the smoke and the fallen wreck under the game-over panel's arrival)
// beside the test program, for people to look at, and checked by their pixels. Without a
// display the test is skipped.

#include <gtest/gtest.h>

#include "../platform/ui/ScreenshotRig.h"

#include "LevelWorld.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"

namespace fw::game::testing {
namespace {

using fw::testing::PixelAt;
using fw::testing::Rgb;

// Pixels of the picture that are fire (bright, orange to white) and smoke (dark grey).
struct Counts {
  int fire = 0;
  int smoke = 0;
};
Counts Count(const fw::Image& shot) {
  Counts c;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const Rgb p = PixelAt(shot, x, y);
      if (p.r > 220 && p.g > 110 && p.b < p.g) ++c.fire;
      const int spread = std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
      if (p.r < 70 && p.g < 70 && p.b < 70 && spread < 20) ++c.smoke;
    }
  }
  return c;
}

TEST(ExplosionScreenshot, TheBlastAndTheWreckOnLevelOne) {
  std::string error;
  fw::testing::ScreenshotRig rig;
  if (!rig.Open(error)) GTEST_SKIP() << "no display to draw on: " << error;
  {
    LevelWorld w("Diziveru");
    rig.Attach(w.world.loop());
    // The world as the camera sees it, without the interface.
    auto Shoot = [&](const std::string& file) { return rig.Shoot(file, false); };
    ASSERT_TRUE(w.Load(fw::testing::SourceText("content/levels/01.json"), "01.json", 1));
    const Counts before = [&] {
      InputSystem::Main().keyboardDevice().SetKey(Key::W, true);
      w.Seconds(2.5f);
      InputSystem::Main().keyboardDevice().SetKey(Key::W, false);
      return Count(Shoot("explosion_before.png"));
    }();

    w.level()->carExplosionManager->SetEnabled(true);
    w.RunUntil([&] { return Time::timeScale() < 1.0f; }, 1.0f);  // 0.3 s in: the slow motion
    w.Frames(6);
    const Counts blast = Count(Shoot("explosion.png"));
    EXPECT_GT(blast.fire, before.fire + 3000) << "the fireball";

    w.RunUntil([&] { return w.GameOverShown(); }, 3.0f);
    w.Seconds(1.0f);
    const Counts smoke = Count(Shoot("explosion_smoke.png"));
    EXPECT_GT(smoke.smoke, before.smoke + 3000) << "black smoke over the wreck";
    rig.Detach();
  }
}

}  // namespace
}  // namespace fw::game::testing
