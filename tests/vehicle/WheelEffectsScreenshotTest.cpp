// The wheels' effects on level 1, drawn for real (GL under the test display): a burnout's
// tyre smoke at the rear wheels, the nitro flame, and a drift smoking at all four wheels.
// Kept as wheels_burnout.png, wheels_nitro.png and wheels_drift.png beside the test program,
// for people to look at, and checked by what the particles add to each picture. Without a display
// the test is skipped.

#include <gtest/gtest.h>

#include "../platform/ui/ScreenshotRig.h"

#include "../level/LevelWorld.h"
#include "platform/input/InputSystem.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "vehicle/DriftSystem.h"

namespace fw::game::testing {
namespace {

using fw::testing::PixelAt;
using fw::testing::Rgb;

// What the car's particles add to a picture: it is drawn again at the same instant with
// them cleared, and the pixels that differ are counted, the pale grey ones (smoke) and the
// hot ones (flame) among them.
struct Effect {
  int changed = 0;
  int smoke = 0;
  int flame = 0;
};
Effect Particles(const fw::Image& shot, Transform* car) {
  for (ParticleSystem* system : car->GetComponentsInChildren<ParticleSystem>())
    system->Clear(false);
  RenderSystem::Render();
  fw::Image bare;
  EXPECT_TRUE(RenderSystem::device()->ReadOutput(bare));
  Effect e;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const Rgb p = PixelAt(shot, x, y), q = PixelAt(bare, x, y);
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 30) continue;
      ++e.changed;
      const int spread = std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
      if (p.r > 150 && spread < 24) ++e.smoke;
      if (p.r > 200 && p.g > 90 && p.b < p.g) ++e.flame;
    }
  }
  return e;
}

TEST(WheelEffectsScreenshot, BurnoutNitroAndDriftOnLevelOne) {
  std::string error;
  fw::testing::ScreenshotRig rig;
  if (!rig.Open(error)) GTEST_SKIP() << "no display to draw on: " << error;
  {
    LevelWorld w("Diziveru");
    rig.Attach(w.world.loop());
    // The world as the camera sees it, without the interface.
    auto Shoot = [&](const std::string& file) { return rig.Shoot(file, false); };
    ASSERT_TRUE(w.Load(fw::testing::SourceText("content/levels/01.json"), "01.json", 1));
    Keyboard& keys = InputSystem::Main().keyboardDevice();
    // Frames with the engine's power as the engine gives it in a hard start.
    auto drive = [&](float seconds, float power) {
      for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
        w.level()->enginePower = power;
        w.Frames(1);
      }
    };
    w.Seconds(1.0f);  // settled at the start

    // A hard start: the engine's full power spins the rear tyres up in smoke.
    keys.SetKey(Key::W, true);
    drive(0.6f, 2.5f);
    ASSERT_TRUE(w.level()->burnOut);
    const Effect burnout = Particles(Shoot("wheels_burnout.png"), w.carRoot());
    EXPECT_GT(burnout.smoke, 3000) << "smoke at the rear wheels";

    w.level()->nitro = true;
    drive(0.3f, 0.0f);
    const Effect nitro = Particles(Shoot("wheels_nitro.png"), w.carRoot());
    EXPECT_GT(nitro.flame, 100) << "the flame at the rear wheels";
    w.level()->nitro = false;

    // The angle is held by hand: the drift logic would put it back to 0 outside a zone.
    w.level()->driftSystem->SetEnabled(false);
    w.level()->frontWheelSteerAngle = 30;
    drive(0.5f, 0.0f);
    ASSERT_TRUE(w.level()->isDrift);
    const Effect drift = Particles(Shoot("wheels_drift.png"), w.carRoot());
    EXPECT_GT(drift.smoke, 3000) << "smoke at every wheel";
    keys.SetKey(Key::W, false);
    rig.Detach();
  }
}

}  // namespace
}  // namespace fw::game::testing
