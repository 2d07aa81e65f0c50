// levelpictures: draws the level strip's preview picture of each level from the level itself
// and writes it where the menu reads it, content/menu/levels/NN.png.
//
//   levelpictures [--out DIR] [--seconds S] [LEVEL...]
//
// Each level is built from its file as the game builds it, driven by its test run (full
// throttle) for S seconds (default 6, by when the first obstacles are in view), and its chase
// camera's view is drawn without the interface at twice the picture's size and shrunk to
// 480 x 270, so edges come out smooth. Without levels named it draws every level whose file
// exists. It needs a display to draw on (run it under xvfb-run); the pictures of levels 1 to 9
// are kept in the repository.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "bootstrap/PlayerPrefsHelper.h"
#include "game/GameTestWorld.h"
#include "game/GameTypes.h"
#include "level/LevelScenes.h"
#include "levelgen/LevelScene.h"
#include "menu/lvlImagesArray.h"
#include "platform/anim/Animator.h"
#include "platform/app/EngineTypes.h"
#include "platform/content/ContentRoot.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/HiddenGlContext.h"
#include "platform/render/Image.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Screen.h"
#include "soundgen/SoundBank.h"
#include "world/LevelState.h"

namespace {

constexpr int kPictureWidth = 480;
constexpr int kPictureHeight = 270;
constexpr int kDrawScale = 2;
constexpr double kFrame = 1.0 / 60.0;

// Each output pixel is the mean of the kDrawScale × kDrawScale pixels it covers.
fw::Image Shrink(const fw::Image& big) {
  fw::Image small;
  small.width = big.width / kDrawScale;
  small.height = big.height / kDrawScale;
  small.rgba.assign(static_cast<size_t>(small.width * small.height * 4), 0);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int dy = 0; dy < kDrawScale; ++dy) {
          for (int dx = 0; dx < kDrawScale; ++dx) {
            const size_t at = static_cast<size_t>(
                ((y * kDrawScale + dy) * big.width + (x * kDrawScale + dx)) * 4 + c);
            sum += big.rgba[at];
          }
        }
        small.rgba[static_cast<size_t>((y * small.width + x) * 4 + c)] =
            static_cast<uint8_t>(sum / (kDrawScale * kDrawScale));
      }
    }
  }
  // The picture is a photograph of the level: opaque everywhere.
  for (size_t i = 3; i < small.rgba.size(); i += 4)
    small.rgba[i] = 255;
  return small;
}

bool LevelFileExists(int level) {
  auto path = fw::ResolveContentPath(fw::game::LevelFilePath(level), "level");
  std::error_code ec;
  return path && std::filesystem::is_regular_file(*path, ec);
}

// Draws one level; false (with a line on stderr) when it does not load or draw.
bool DrawLevel(int level, double seconds, const std::filesystem::path& out) {
  using namespace fw;
  using namespace fw::game;
  GameTestWorld world;
  Physics::HookInto(world.loop());
  Animator::HookInto(world.loop());
  InputSystem::Main().AddToFrameLoop(world.loop());
  std::string error;
  auto device = CreateGlRenderDevice(error);
  if (!device) {
    std::fprintf(stderr, "levelpictures: no graphics device: %s\n", error.c_str());
    return false;
  }
  device->SetOffscreen(true);
  const int width = kPictureWidth * kDrawScale, height = kPictureHeight * kDrawScale;
  ui::Screen::SetHeadlessSize(width, height);
  RenderSystem::Attach(world.loop(), std::move(device));
  RenderSystem::SetOutputSize(width, height);
  // Nobody reads the controls tutorial here; it would hold the level still.
  Prefs::SetInt(PlayerPrefsHelper::TrainingID, 1);
  RegisterLevelScenes();
  const bool loaded = SceneManager::LoadSceneNow(level) && LevelState::I;
  if (loaded) {
    LevelState::I->TEST_RUN = true;
    world.RunSeconds(seconds, kFrame);
    RenderSystem::Render();
  }
  Image shot;
  const bool drawn = loaded && RenderSystem::device()->ReadOutput(shot) && !shot.empty();
  RenderSystem::Detach();
  if (!drawn) {
    std::fprintf(stderr, "levelpictures: level %d did not %s\n", level,
                 loaded ? "draw" : "load (see the log)");
    return false;
  }
  const std::filesystem::path file =
      out / std::filesystem::path(lvlImagesArray::PicturePath(level)).filename();
  if (!WritePng(file.string(), Shrink(shot))) {
    std::fprintf(stderr, "levelpictures: cannot write %s\n", file.string().c_str());
    return false;
  }
  std::printf("level %d: %s\n", level, file.string().c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace fw;
  std::filesystem::path out = ContentRoot() / "menu/levels";
  double seconds = 6.0;
  std::vector<int> levels;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--seconds" && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (arg == "--help") {
      std::printf("usage: levelpictures [--out DIR] [--seconds S] [LEVEL...]\n");
      return 0;
    } else {
      const int level = std::atoi(arg.c_str());
      if (level < game::kFirstLevelScene || level > game::kLastLevelScene) {
        std::fprintf(stderr, "levelpictures: '%s' is not a level from 1 to 50\n", arg.c_str());
        return 2;
      }
      levels.push_back(level);
    }
  }
  if (levels.empty()) {
    for (int level = game::kFirstLevelScene; level <= game::kLastLevelScene; ++level)
      if (LevelFileExists(level)) levels.push_back(level);
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  std::string error;
  auto context =
      HiddenGlContext::Create(kPictureWidth * kDrawScale, kPictureHeight * kDrawScale, error);
  if (!context) {
    std::fprintf(stderr, "levelpictures: no display to draw on (%s); run under xvfb-run\n",
                 error.c_str());
    return 1;
  }
  RegisterEngineTypes();
  game::RegisterGameTypes();
  game::SoundBank::InstallAsClipResolver();
  int failed = 0;
  for (int level : levels) {
    if (!DrawLevel(level, seconds, out)) ++failed;
  }
  return failed == 0 ? 0 : 1;
}
