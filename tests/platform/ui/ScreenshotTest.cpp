// The panel drawn for real (GL under the test display), checked by its pixels and kept as
// ui_panel.png next to the test program for people to look at. Without a display the test
// is skipped.

#include <gtest/gtest.h>

#include "ScreenshotRig.h"

#include <cmath>
#include <string>

#include "PanelBuilder.h"
#include "platform/render/HiddenGlContext.h"
#include "platform/render/Image.h"
#include "platform/render/RenderDevice.h"

namespace fw::ui {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

using fw::testing::PixelAt;
using fw::testing::Rgb;

int Distance(Rgb a, Color c) {
  return std::abs(a.r - static_cast<int>(std::lround(c.r * 255))) +
         std::abs(a.g - static_cast<int>(std::lround(c.g * 255))) +
         std::abs(a.b - static_cast<int>(std::lround(c.b * 255)));
}

using fw::testing::Box;
Box PixelBox(const Component& c) {
  return fw::testing::PixelBox(c, kHeight);
}

class ScreenshotTest : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Screen::SetHeadlessSize(kWidth, kHeight);
  }
};

TEST_F(ScreenshotTest, PanelWithButtonsSliderToggleAndThreeScripts) {
  std::string error;
  auto context = HiddenGlContext::Create(kWidth, kHeight, error);
  if (!context) GTEST_SKIP() << "no display to draw on: " << error;
  auto device = CreateGlRenderDevice(error);
  ASSERT_NE(device, nullptr) << error;
  device->SetOffscreen(true);

  testing::Panel panel = testing::BuildPanel(*this);
  device->Render(RenderFrame{}, kWidth, kHeight);
  fw::testing::DrawInterface(*device, kWidth, kHeight);
  fw::Image shot;
  ASSERT_TRUE(device->ReadOutput(shot));
  ASSERT_EQ(shot.width, kWidth);
  ASSERT_EQ(shot.height, kHeight);
  fw::testing::KeepPicture("ui_panel.png", shot);

  // The panel's middle has its colour; its rounded corner does not.
  const Box p = PixelBox(*panel.background);
  EXPECT_LT(Distance(PixelAt(shot, (p.x0 + p.x1) / 2, p.y1 - 20), testing::kPanelColor), 12);
  EXPECT_GT(Distance(PixelAt(shot, p.x0, p.y0), testing::kPanelColor), 30);

  // Each button shows its colour around a label with plenty of light text pixels.
  for (int i = 0; i < 3; ++i) {
    const Box b = PixelBox(*panel.buttons[i]);
    EXPECT_LT(Distance(PixelAt(shot, b.x0 + 10, (b.y0 + b.y1) / 2), testing::kButtonColor), 12)
        << i;
    const Box l = PixelBox(*panel.labels[i]);
    int light = 0;
    for (int y = l.y0; y < l.y1; ++y) {
      for (int x = l.x0; x < l.x1; ++x) {
        const Rgb px = PixelAt(shot, x, y);
        light += (px.r > 240 && px.g > 230 && px.b > 200) ? 1 : 0;
      }
    }
    EXPECT_GT(light, 150) << panel.labels[i]->text();
  }

  // The slider is filled to its middle: fill colour left of centre, track colour right of it.
  const Box s = PixelBox(*panel.slider);
  const int sy = (s.y0 + s.y1) / 2;
  const int quarter = (s.x1 - s.x0) / 4;
  EXPECT_LT(Distance(PixelAt(shot, s.x0 + quarter, sy), testing::kFillColor), 12);
  EXPECT_GT(Distance(PixelAt(shot, s.x1 - quarter / 2, sy), testing::kFillColor), 60);

  // The toggle is on: its check mark crosses the box.
  const Box t = PixelBox(*panel.check);
  int marked = 0;
  for (int y = t.y0; y < t.y1; ++y) {
    for (int x = t.x0; x < t.x1; ++x)
      marked += Distance(PixelAt(shot, x, y), panel.check->color) < 40;
  }
  EXPECT_GT(marked, 200);
}

}  // namespace
}  // namespace fw::ui
