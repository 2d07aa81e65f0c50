#pragma once
// What every test that draws a screen for real needs: a hidden GL context under the test
// display, the GL device drawing off screen for a frame loop, the frame drawn as the game
// draws it (the 3D world, then the interface over it), the picture kept beside the test
// program for people to look at, and the screen box of an interface element to look for
// pixels in. Without a display Open() says why and the test skips.

#include <gtest/gtest.h>

#include "../render/ImagePixels.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Draw2D.h"
#include "platform/render/HiddenGlContext.h"
#include "platform/render/Image.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiDraw.h"
#include "platform/ui/UiScene.h"

namespace fw::testing {

/// The focus ring's and the gold figures' colour, as any of the game's screens draws it.
inline bool IsGold(Rgb p) {
  return p.r > 200 && p.g > 150 && p.b < 110;
}

/// The screen box of an element, in pixels, rows from the top of the picture.
struct Box {
  int x0, y0, x1, y1;
  int cx() const { return (x0 + x1) / 2; }
  int cy() const { return (y0 + y1) / 2; }
};
inline Box PixelBox(const Transform* transform, int screenHeight) {
  Vector3 w[4];
  static_cast<const ui::RectTransform*>(transform)->GetWorldCorners(w);
  return {static_cast<int>(w[0].x), screenHeight - static_cast<int>(w[1].y),
          static_cast<int>(w[2].x), screenHeight - static_cast<int>(w[0].y)};
}
inline Box PixelBox(const GameObject& object, int screenHeight) {
  return PixelBox(object.transform(), screenHeight);
}
inline Box PixelBox(const Component& component, int screenHeight) {
  return PixelBox(component.transform(), screenHeight);
}

/// Whether a button wears the gold focus ring: looked for just above its face, where the ring
/// shows round it.
inline bool RingShows(const fw::Image& shot, const Box& button) {
  return IsGold(PixelAt(shot, button.cx(), button.y0 - 3));
}
/// Whether any pixel along the middle row of a box is gold (a gold word or figure there).
inline bool GoldAlongMiddle(const fw::Image& shot, const Box& box) {
  for (int x = box.x0; x < box.x1; ++x) {
    if (IsGold(PixelAt(shot, x, box.cy()))) return true;
  }
  return false;
}

/// How many pixels of a box (every `step`-th along both ways, clipped to the picture) pass a
/// colour test.
template <class Test>
int CountIn(const fw::Image& shot, const Box& box, Test test, int step = 2) {
  int count = 0;
  for (int x = std::max(0, box.x0); x < std::min(shot.width, box.x1); x += step) {
    for (int y = std::max(0, box.y0); y < std::min(shot.height, box.y1); y += step)
      count += test(PixelAt(shot, x, y)) ? 1 : 0;
  }
  return count;
}

/// Where a test keeps the pictures it draws: beside its own program.
inline std::filesystem::path PictureFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}
/// Keeps a picture beside the test program under `file`.
inline void KeepPicture(const std::string& file, const fw::Image& shot) {
  const std::string path = (PictureFolder() / file).string();
  EXPECT_TRUE(WritePng(path, shot)) << path;
}

#ifdef FW_SOURCE_DIR
/// The text of a file of the source tree (a level, a fixture), "" when it cannot be read.
inline std::string SourceText(const std::string& relative) {
  std::ifstream in(std::filesystem::path(FW_SOURCE_DIR) / relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
#endif

/// Draws the interface over whatever the device has drawn already, as the game does each frame.
inline void DrawInterface(RenderDevice& device, int width, int height) {
  Draw2D draw;
  draw.SetOutput(device.draw2DOutput());
  ui::UiScene scene;
  draw.Begin(width, height);
  ui::DrawUi(draw, height, scene);
  draw.End();
}

/// The hidden context and the render system of a test that draws a frame loop's world.
class ScreenshotRig {
 public:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  /// Opens the hidden context: false, with the reason, when there is no display. Open it before
  /// the world the test builds, close it after.
  bool Open(std::string& error, int width = kWidth, int height = kHeight) {
    width_ = width;
    height_ = height;
    context_ = HiddenGlContext::Create(width, height, error);
    return context_ != nullptr;
  }
  bool open() const { return context_ != nullptr; }

  /// The GL device draws the loop's scenes off screen, at the rig's size.
  void Attach(FrameLoop& loop) {
    std::string error;
    auto device = CreateGlRenderDevice(error);
    ASSERT_TRUE(device) << error;
    device->SetOffscreen(true);
    ui::Screen::SetHeadlessSize(width_, height_);
    RenderSystem::Attach(loop, std::move(device));
    RenderSystem::SetOutputSize(width_, height_);
    attached_ = true;
  }
  /// Takes the device off the loop: before the world goes.
  void Detach() {
    if (attached_) RenderSystem::Detach();
    attached_ = false;
  }
  /// Detaches and closes the context: after the world has gone.
  void Close() {
    Detach();
    context_.reset();
  }

  /// The frame as the game draws it (the world, and the interface over it unless told not),
  /// kept as `file` beside the test program.
  fw::Image Shoot(const std::string& file, bool withInterface = true) {
    if (withInterface) ui::Canvas::UpdateAllScreenLayouts();
    RenderSystem::Render();
    if (withInterface) DrawInterface(*RenderSystem::device(), width_, height_);
    fw::Image shot;
    EXPECT_TRUE(RenderSystem::device()->ReadOutput(shot));
    KeepPicture(file, shot);
    return shot;
  }

  Box BoxOf(const GameObject& object) const { return PixelBox(object, height_); }
  Box BoxOf(const Component& component) const { return PixelBox(component, height_); }

 private:
  std::unique_ptr<HiddenGlContext> context_;
  int width_ = kWidth;
  int height_ = kHeight;
  bool attached_ = false;
};

}  // namespace fw::testing
