// The grinder and the shark pool at work, drawn for real (GL under the test display): the
// wreck going down between the rollers behind the trough's glass, and the shark with the
// wreck in its jaws. Kept as grinder.png and shark.png (and before_grinder.png and
// before_shark.png, the car at the edge) beside the test program, for people to look at. Without a
// display the test is skipped.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LevelWorld.h"
#include "audio/RandomMusic.h"
#include "mechanisms/SharkSwim.h"
#include "platform/render/HiddenGlContext.h"
#include "platform/render/Image.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Screen.h"

namespace fw::game::testing {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void Shoot(const std::string& file) {
  RenderSystem::Render();
  fw::Image shot;
  EXPECT_TRUE(RenderSystem::device()->ReadOutput(shot));
  const std::string path =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / file).string();
  EXPECT_TRUE(WritePng(path, shot)) << path;
}

struct ShotCase {
  const char* name;
  const char* piece;
  const char* file;
};

class PitScreenshot : public ::testing::TestWithParam<ShotCase> {};

TEST_P(PitScreenshot, TheWreckGoingDown) {
  const ShotCase c = GetParam();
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
    ASSERT_TRUE(w.Load(
        LevelText(R"({"type": "road", "id": "in", "x": -50, "y": 0, "length": 90}, )" +
                  std::string(c.piece) + R"(, {"type": "road", "id": "out", "length": 100})")));
    if (auto* music = GameObject::FindObjectOfType<RandomMusic>()) music->enableMusic = true;
    w.Seconds(0.3f);
    // Rolled slowly over the edge, so the camera has followed it there.
    for (float x = 0.0f; x < 43.0f; x += 0.5f) {
      w.PlaceCar({x, 0.9f, 0});
      w.Frames(1);
    }
    Shoot(std::string("before_") + c.file);
    w.PlaceCar({44, 1.0f, 0});
    w.RunUntil([&] { return w.GameOverShown(); }, 4.0f);
    // The shark has its mouthful and turns down with it; the rollers are halfway through.
    auto* shark = GameObject::FindObjectOfType<SharkSwim>();
    w.RunUntil([&] { return !shark || shark->phase >= SharkSwim::kDive; }, 4.0f);
    w.Seconds(0.4f);
    Shoot(c.file);
    RenderSystem::Detach();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, PitScreenshot,
    ::testing::Values(
        ShotCase{"Grinder", R"({"type": "grinder", "id": "mill", "length": 10})", "grinder.png"},
        ShotCase{"Shark", R"({"type": "shark", "id": "pool", "length": 20})", "shark.png"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fw::game::testing
