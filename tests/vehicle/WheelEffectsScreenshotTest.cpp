// The wheels' effects on level 1, drawn for real (GL under the test display): a burnout's
// tyre smoke at the rear wheels, the nitro flame, and a drift smoking at all four wheels.
// Kept as wheels_burnout.png, wheels_nitro.png and wheels_drift.png beside the test program,
// for people to look at, and checked by what the particles add to each picture. Without a display
// the test is skipped.

#include <gtest/gtest.h>

#include "../platform/render/ImagePixels.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../level/LevelWorld.h"
#include "platform/input/InputSystem.h"
#include "platform/render/HiddenGlContext.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Screen.h"

namespace fw::game::testing {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

using fw::testing::PixelAt;
using fw::testing::Rgb;

std::string LevelOneText() {
  std::ifstream in(std::filesystem::path(FW_SOURCE_DIR) / "content/levels/01.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

fw::Image Shoot(const std::string& file) {
  RenderSystem::Render();
  fw::Image shot;
  EXPECT_TRUE(RenderSystem::device()->ReadOutput(shot));
  const std::string path =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / file).string();
  EXPECT_TRUE(WritePng(path, shot)) << path;
  return shot;
}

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
  auto context = HiddenGlContext::Create(kWidth, kHeight, error);
  if (!context) GTEST_SKIP() << "no display to draw on: " << error;
  {
    LevelWorld w("Diziveru");
    auto device = CreateGlRenderDevice(error);
    ASSERT_TRUE(device) << error;
    device->SetOffscreen(true);
    ui::Screen::SetHeadlessSize(kWidth, kHeight);
    RenderSystem::Attach(w.world.loop(), std::move(device));
    RenderSystem::SetOutputSize(kWidth, kHeight);
    ASSERT_TRUE(w.Load(LevelOneText(), "01.json", 1));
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

    w.level()->frontWheelSteerAngle = 30;
    drive(0.5f, 0.0f);
    ASSERT_TRUE(w.level()->isDrift);
    const Effect drift = Particles(Shoot("wheels_drift.png"), w.carRoot());
    EXPECT_GT(drift.smoke, 3000) << "smoke at every wheel";
    keys.SetKey(Key::W, false);
    RenderSystem::Detach();
  }
}

}  // namespace
}  // namespace fw::game::testing
