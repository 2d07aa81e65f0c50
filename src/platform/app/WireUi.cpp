/*
 * Connects the interface layer to the running application. WireUi registers the UI types, then
 * picks the screen: a windowed run goes through WindowScreen, which answers from the window and
 * SDL, while a headless run gets a fixed size from the options. It also installs two callbacks,
 * one that turns device state into a UiInput and one that projects world points through the main
 * camera. A step in the draw phase then lays out or draws the canvases, and a shutdown step takes
 * the hooks out again.
 */
#include <SDL.h>

#include <algorithm>
#include <memory>

#include "platform/app/UiDeviceInput.h"
#include "platform/app/Window.h"
#include "platform/app/Wiring.h"
#include "platform/core/FrameLoop.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/input/Touchscreen.h"
#include "platform/render/Camera.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiDraw.h"
#include "platform/ui/UiScene.h"
#include "platform/ui/UiTypes.h"

namespace fw {
namespace {

// The screen of a windowed run: the window's drawable area, its display's modes and the
// cursor (which the input module owns).
class WindowScreen final : public ui::ScreenBackend {
 public:
  // Keeps a reference, so the window must outlive this object and whatever still calls it through
  // ui::Screen.
  explicit WindowScreen(Window& window) : window_(window) {}

  int width() const override { return window_.width(); }
  int height() const override { return window_.height(); }
  // SDL may not know the display or its density; both cases, and a reported density of zero, come
  // back as 96, so callers can divide by the result.
  float dpi() const override {
    float ddpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window_.sdlWindow());
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) return 96.0f;
    return ddpi > 0.0f ? ddpi : 96.0f;
  }
  bool fullScreen() const override { return window_.fullscreen(); }
  void SetFullScreen(bool fullScreen) override { window_.SetFullscreen(fullScreen); }
  void SetResolution(int width, int height, bool fullScreen) override {
    // Full screen is borderless at the desktop's size; the size applies to the window.
    if (fullScreen != window_.fullscreen()) window_.SetFullscreen(fullScreen);
    // The size is applied after the switch out of full screen, so it reaches a window that is
    // already back in windowed mode. In full screen the requested width and height are ignored.
    if (!fullScreen) window_.SetSize(width, height);
  }
  std::vector<ui::Resolution> resolutions() const override {
    std::vector<ui::Resolution> modes;
    // SDL returns a negative index on failure; the clamp turns that into display 0.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_.sdlWindow()));
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
      SDL_DisplayMode mode;
      if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
      const ui::Resolution r{mode.w, mode.h, mode.refresh_rate};
      // SDL can list modes that differ only in pixel format, which Resolution does not carry, so
      // two such entries at 1920x1080 and 60 Hz would look the same here. The first is kept, in
      // SDL's order.
      if (std::find(modes.begin(), modes.end(), r) == modes.end()) modes.push_back(r);
    }
    // A failed mode count is negative and skips the loop, so this also covers that case: the list
    // handed back has at least one entry.
    if (modes.empty()) modes.push_back(currentResolution());
    return modes;
  }
  ui::Resolution currentResolution() const override {
    SDL_DisplayMode mode;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_.sdlWindow()));
    // Without a desktop mode the window's own size stands in, with a refresh rate of 0 for
    // unknown.
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return {width(), height(), 0};
    return {mode.w, mode.h, mode.refresh_rate};
  }
  bool cursorVisible() const override { return InputSystem::Main().cursorVisible(); }
  void SetCursorVisible(bool visible) override { InputSystem::Main().SetCursorVisible(visible); }

 private:
  Window& window_;
};

}  // namespace

// The mouse is left out in phone mode, where it plays a finger.
ui::UiInput ReadUiInputFromDevices() {
  InputSystem& input = InputSystem::Main();
  ui::UiInput in;
  // A device that is absent comes back null, and its part of the UiInput stays at the defaults.
  if (Mouse* mouse = input.mouse(); mouse && !input.phoneMode()) {
    in.mousePresent = true;
    in.mousePosition = mouse->position();
    in.mouseDown = mouse->WasPressedThisFrame(MouseButton::Left);
    in.mouseUp = mouse->WasReleasedThisFrame(MouseButton::Left);
    in.scrollDelta = mouse->scroll();
  }
  if (Touchscreen* screen = input.touchscreen()) {
    for (const Touch& t : screen->touches()) {
      ui::TouchPhase phase;
      switch (t.phase) {
        case TouchPhase::Began: phase = ui::TouchPhase::Began; break;
        case TouchPhase::Moved: phase = ui::TouchPhase::Moved; break;
        case TouchPhase::Stationary: phase = ui::TouchPhase::Stationary; break;
        case TouchPhase::Ended: phase = ui::TouchPhase::Ended; break;
        case TouchPhase::Canceled: phase = ui::TouchPhase::Canceled; break;
        // This continues the loop over touches, not the switch: a touch in any other phase is
        // dropped, and phase is never read unset.
        default: continue;
      }
      in.touches.push_back({t.touchId, t.position, phase});
    }
  }
  if (Keyboard* keys = input.keyboard()) {
    const auto held = [keys](Key a, Key b) { return keys->IsPressed(a) || keys->IsPressed(b); };
    // Opposite keys cancel: Right and Left together give 1 - 1 = 0. Two axes at once give (1, 1),
    // which is not normalised.
    in.move.x = (held(Key::RightArrow, Key::D) ? 1.0f : 0.0f) - (held(Key::LeftArrow, Key::A) ? 1.0f : 0.0f);
    in.move.y = (held(Key::UpArrow, Key::W) ? 1.0f : 0.0f) - (held(Key::DownArrow, Key::S) ? 1.0f : 0.0f);
    in.submit = keys->WasPressedThisFrame(Key::Enter) || keys->WasPressedThisFrame(Key::NumpadEnter) ||
                keys->WasPressedThisFrame(Key::Space);
    in.cancel = keys->WasPressedThisFrame(Key::Escape);
  }
  if (Gamepad* pad = input.gamepad()) {
    const Vector2 dpad = pad->dpad();
    const Vector2 stick = pad->leftStick();
    // Keyboard movement wins over the pad, and the pad's dpad wins over its stick. Since the test
    // is on the sum, opposite keys that cancel to zero also let the pad through.
    if (in.move == Vector2::zero()) in.move = dpad != Vector2::zero() ? dpad : stick;
    in.submit = in.submit || pad->WasPressedThisFrame(GamepadButton::South);
    in.cancel = in.cancel || pad->WasPressedThisFrame(GamepadButton::East);
  }
  return in;
}


// The interface: its types, the screen it lays out on, its input, and drawing it over the
// scene at the end of every frame.
void WireUi(AppContext& context) {
  ui::RegisterUiTypes();
  std::shared_ptr<WindowScreen> screen;
  if (context.window) {
    screen = std::make_shared<WindowScreen>(*context.window);
    // Screen is given a bare pointer; the shared pointer captured by the shutdown step below is
    // what keeps the backend alive after this function returns.
    ui::Screen::SetBackend(screen.get());
  } else {
    ui::Screen::SetHeadlessSize(context.options.width, context.options.height);
  }
  ui::SetUiInputProvider(ReadUiInputFromDevices);
  ui::Canvas::SetWorldProjector([](const Vector3& world, Vector2& out) {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const Vector3 p = camera->WorldToScreenPoint(world);
    // Points at or behind the camera's plane have no place on screen; returning false leaves out
    // untouched.
    if (p.z <= 0.0f) return false;
    out = {p.x, p.y};
    return true;
  });
  // Owned by the draw step's closure, so the same UiScene is passed to DrawUi frame after frame.
  auto scene = std::make_shared<ui::UiScene>();
  const bool headless = !context.window;
  FrameLoop::Main().Add(FramePhase::Draw, [scene, headless] {
    if (headless) {
      // Nothing is drawn, but the canvases still cover the screen as they would in a window,
      // so a headless run lays out (and hashes) the same transforms.
      ui::Canvas::UpdateAllScreenLayouts();
      return;
    }
    Draw2D& draw = Draw2D::Main();
    const int width = ui::Screen::width();
    const int height = ui::Screen::height();
    draw.Begin(width, height);
    ui::DrawUi(draw, height, *scene);
    draw.End();
  });
  // Clears the backend while the captured screen still exists, so ui::Screen is not left pointing
  // at a destroyed object. In a headless run screen is null and the same calls apply.
  context.shutdown.push_back([screen] {
    ui::SetUiInputProvider(nullptr);
    ui::Canvas::SetWorldProjector(nullptr);
    ui::Screen::SetBackend(nullptr);
  });
}

}  // namespace fw
