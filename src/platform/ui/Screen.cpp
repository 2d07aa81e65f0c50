/*
 * Forwards screen queries and changes to the attached backend, or to a built-in headless surface
 * while none is attached. Both live in one shared State, and the backend is looked up on each
 * call, so attaching or detaching takes effect at once. Screen also guards sizes and density
 * against unusable values.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

#include "platform/core/StaticResets.h"

namespace fw::ui {
namespace {

// The headless surface: a window that is always there and does what it is told.
class HeadlessScreen final : public ScreenBackend {
 public:
  int width() const override { return width_; }
  int height() const override { return height_; }
  float dpi() const override { return 96.0f; }
  bool fullScreen() const override { return fullScreen_; }
  void SetFullScreen(bool fullScreen) override { fullScreen_ = fullScreen; }
  void SetResolution(int width, int height, bool fullScreen) override {
    // A size that is not positive is ignored, but the full-screen flag is still applied.
    if (width > 0 && height > 0) {
      width_ = width;
      height_ = height;
    }
    fullScreen_ = fullScreen;
  }
  std::vector<Resolution> resolutions() const override { return {currentResolution()}; }
  Resolution currentResolution() const override { return {width_, height_, 60}; }
  bool cursorVisible() const override { return cursorVisible_; }
  void SetCursorVisible(bool visible) override { cursorVisible_ = visible; }

 private:
  int width_ = 1280;
  int height_ = 720;
  bool fullScreen_ = false;
  bool cursorVisible_ = true;
};

struct State {
  HeadlessScreen headless;
  ScreenBackend* backend = nullptr;

  ScreenBackend& active() { return backend ? *backend : headless; }
};

// Built on first use, so code running during static initialisation finds it ready.
State& S() {
  static State state;
  return state;
}

// The headless surface at its start size, and no window behind the screen.
[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add([] { S() = State{}; });

}  // namespace

// At least 1, so a surface reporting 0 cannot make callers divide by zero.
int Screen::width() { return std::max(1, S().active().width()); }
int Screen::height() { return std::max(1, S().active().height()); }
float Screen::dpi() {
  const float d = S().active().dpi();
  return d > 0.0f ? d : 96.0f;
}
ScreenRect Screen::safeArea() {
  return {0.0f, 0.0f, static_cast<float>(width()), static_cast<float>(height())};
}
bool Screen::fullScreen() { return S().active().fullScreen(); }
void Screen::SetFullScreen(bool fullScreen) { S().active().SetFullScreen(fullScreen); }
void Screen::SetResolution(int width, int height, bool fullScreen) {
  // Here a bad size drops the whole request, including the full-screen change.
  if (width <= 0 || height <= 0) return;
  S().active().SetResolution(width, height, fullScreen);
}
std::vector<Resolution> Screen::resolutions() { return S().active().resolutions(); }
Resolution Screen::currentResolution() { return S().active().currentResolution(); }
bool Screen::cursorVisible() { return S().active().cursorVisible(); }
void Screen::SetCursorVisible(bool visible) { S().active().SetCursorVisible(visible); }
// Only the pointer is kept: detach the backend with null before destroying it.
void Screen::SetBackend(ScreenBackend* backend) { S().backend = backend; }
void Screen::SetHeadlessSize(int width, int height) {
  // Addresses the headless surface directly, so an attached window keeps its size.
  S().headless.SetResolution(width, height, S().headless.fullScreen());
}

}  // namespace fw::ui
