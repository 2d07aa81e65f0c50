// The wheels' effects on level 1, drawn for real (GL under the test display): a burnout's
// tyre smoke at the rear wheels, the nitro flame, and a drift smoking at all four wheels.
// Kept as wheels_burnout.png, wheels_nitro.png and wheels_drift.png beside the test program,
// for people to look at, and checked by their pixels against a picture of the car driving
// without them. Without a display the test is skipped.

#include <gtest/gtest.h>

#include "../platform/render/ImagePixels.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../level/LevelWorld.h"
#include "platform/input/InputSystem.h"
#include "platform/render/HiddenGlContext.h"
#include "platform/render/Image.h"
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

// Pixels of tyre smoke (pale, nearly grey) and of flame (bright, hot or blue-white).
struct Counts {
  int smoke = 0;
  int flame = 0;
};
Counts Count(const fw::Image& shot) {
  Counts c;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const Rgb p = PixelAt(shot, x, y);
      const int spread = std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
      if (p.r > 175 && p.g > 175 && p.b > 175 && spread < 16) ++c.smoke;
      if ((p.r > 235 && p.g > 140 && p.b < 160) || (p.b > 235 && p.g > 170 && p.r < 200))
        ++c.flame;
    }
  }
  return c;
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

    // A plain start, then the same with the engine's full power: a burnout.
    keys.SetKey(Key::W, true);
    drive(0.5f, 0.0f);
    const Counts plain = Count(Shoot("wheels_plain.png"));
    keys.SetKey(Key::W, false);
    w.Seconds(2.0f);  // the plain start's car rolls on and slows
    keys.SetKey(Key::S, true);
    drive(1.5f, 0.0f);
    keys.SetKey(Key::S, false);
    w.Seconds(0.5f);
    keys.SetKey(Key::W, true);
    drive(0.6f, 2.5f);
    ASSERT_TRUE(w.level()->burnOut);
    const Counts burnout = Count(Shoot("wheels_burnout.png"));
    EXPECT_GT(burnout.smoke, plain.smoke + 2000) << "smoke at the rear wheels";

    w.level()->nitro = true;
    drive(0.3f, 0.0f);
    const Counts nitro = Count(Shoot("wheels_nitro.png"));
    EXPECT_GT(nitro.flame, plain.flame + 150) << "the flame at the rear wheels";
    w.level()->nitro = false;

    w.level()->frontWheelSteerAngle = 30;
    drive(0.5f, 0.0f);
    ASSERT_TRUE(w.level()->isDrift);
    const Counts drift = Count(Shoot("wheels_drift.png"));
    EXPECT_GT(drift.smoke, plain.smoke + 2000) << "smoke at every wheel";
    keys.SetKey(Key::W, false);
    RenderSystem::Detach();
  }
}

}  // namespace
}  // namespace fw::game::testing
