// gameicon: draws the game's icon from the game itself. It plays the first seconds of level 1
// in a large window with the starter car, takes the frame, cuts a square around the car and its
// scenery and writes it in every size the desktop's icon theme asks for:
//
//   gameicon --out packaging/icons [--seconds S] [--dry-run]
//
// It needs a display (under Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" gameicon ...).
// The PNGs go to <out>/hicolor/<N>x<N>/apps/org.flipwheel.Flipwheel.png.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/app/Application.h"
#include "platform/render/Image.h"

namespace {

constexpr const char* kAppId = "org.flipwheel.Flipwheel";
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The part of the frame the icon shows, as fractions of the frame: the car sits a little left
// of the middle with the road under it, the interface keeps to the edges.
struct Crop {
  double centreX = 0.5;
  double centreY = 0.53;
  double side = 0.42;  ///< of the frame's height
};

fw::Image Cut(const fw::Image& frame, const Crop& crop) {
  const int side = static_cast<int>(frame.height * crop.side);
  const int x0 =
      std::clamp(static_cast<int>(frame.width * crop.centreX) - side / 2, 0, frame.width - side);
  const int y0 =
      std::clamp(static_cast<int>(frame.height * crop.centreY) - side / 2, 0, frame.height - side);
  fw::Image out;
  out.width = out.height = side;
  out.rgba.resize(static_cast<size_t>(side) * side * 4);
  for (int y = 0; y < side; ++y) {
    const uint8_t* from = &frame.rgba[(static_cast<size_t>(y0 + y) * frame.width + x0) * 4];
    std::copy(from, from + static_cast<size_t>(side) * 4,
              &out.rgba[static_cast<size_t>(y) * side * 4]);
  }
  return out;
}

// Area-averaged shrink: every source pixel counts by how much of it falls in the target one,
// so small sizes stay smooth instead of picking stray pixels.
fw::Image Shrink(const fw::Image& from, int size) {
  fw::Image out;
  out.width = out.height = size;
  out.rgba.assign(static_cast<size_t>(size) * size * 4, 0);
  const double scale = static_cast<double>(from.width) / size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double sum[4] = {0, 0, 0, 0};
      double weight = 0;
      const double sx0 = x * scale, sx1 = (x + 1) * scale;
      const double sy0 = y * scale, sy1 = (y + 1) * scale;
      for (int sy = static_cast<int>(sy0); sy < static_cast<int>(std::ceil(sy1)); ++sy) {
        const double wy = std::min<double>(sy + 1, sy1) - std::max<double>(sy, sy0);
        for (int sx = static_cast<int>(sx0); sx < static_cast<int>(std::ceil(sx1)); ++sx) {
          const double w = wy * (std::min<double>(sx + 1, sx1) - std::max<double>(sx, sx0));
          const uint8_t* p = &from.rgba[(static_cast<size_t>(sy) * from.width + sx) * 4];
          for (int c = 0; c < 4; ++c)
            sum[c] += w * p[c];
          weight += w;
        }
      }
      uint8_t* q = &out.rgba[(static_cast<size_t>(y) * size + x) * 4];
      for (int c = 0; c < 4; ++c)
        q[c] = static_cast<uint8_t>(std::lround(sum[c] / weight));
      q[3] = 255;
    }
  }
  return out;
}

// Rounds the square's corners (a tenth of its side), as launcher icons are drawn.
void RoundCorners(fw::Image& image) {
  const double r = image.width * 0.1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const double cx = std::clamp(x + 0.5, r, image.width - r);
      const double cy = std::clamp(y + 0.5, r, image.height - r);
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      const double cover = std::clamp(r - d + 0.5, 0.0, 1.0);
      uint8_t& a = image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3];
      a = static_cast<uint8_t>(std::lround(a * cover));
    }
  }
}

int Usage() {
  std::fprintf(stderr, "usage: gameicon --out DIR [--seconds S] [--frame FILE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  std::string seconds = "2.2";
  std::string keepFrame;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--seconds" && i + 1 < argc) {
      seconds = argv[++i];
    } else if (arg == "--frame" && i + 1 < argc) {
      keepFrame = argv[++i];
    } else {
      return Usage();
    }
  }
  if (out.empty()) return Usage();

  namespace fs = std::filesystem;
  char dataDir[] = "/tmp/gameicon-XXXXXX";
  if (!mkdtemp(dataDir)) {
    std::perror("gameicon: a temporary data folder");
    return 1;
  }
  const std::string frameFile = keepFrame.empty() ? std::string(dataDir) + "/frame.png" : keepFrame;
  std::vector<std::string> args = {"gameicon", "--data-dir", dataDir,        "--level",   "1",
                                   "--car",    "0",          "--autodrive",  "--seconds", seconds,
                                   "--size",   "1920x1080",  "--screenshot", frameFile};
  std::vector<char*> cargs;
  for (std::string& a : args)
    cargs.push_back(a.data());
  const int status =
      fw::RunApplication(static_cast<int>(cargs.size()), cargs.data(), fw::game::MakeGameHooks());
  fw::Image frame;
  if (status != 0 || !fw::ReadPng(frameFile, frame)) {
    std::fprintf(stderr,
                 "gameicon: the game did not give a frame (status %d); is there a display?\n",
                 status);
    fs::remove_all(dataDir);
    return 1;
  }
  const fw::Image square = Cut(frame, Crop{});
  for (int size : kSizes) {
    fw::Image icon = Shrink(square, size);
    RoundCorners(icon);
    const fs::path dir =
        fs::path(out) / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::error_code ec;
    fs::create_directories(dir, ec);
    const fs::path file = dir / (std::string(kAppId) + ".png");
    if (ec || !fw::WritePng(file.string(), icon)) {
      std::fprintf(stderr, "gameicon: cannot write %s\n", file.c_str());
      fs::remove_all(dataDir);
      return 1;
    }
    std::printf("%s\n", file.c_str());
  }
  fs::remove_all(dataDir);
  return 0;
}
