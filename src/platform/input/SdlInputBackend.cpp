/*
 * Turns SDL events into calls on the input system's devices, and carries the system's rumble and
 * cursor requests back to SDL. Events come in through HandleEvent, which sorts them by kind; the
 * small functions at the top translate SDL codes and axis numbers into the engine's own values.
 * Open controllers live in pads_, keyed by SDL's instance id, while fingers_ and mouseFinger_
 * remember which touch belongs to which finger or to the left mouse button. BeforeFrame has to run
 * regularly, since a long rumble lasts only as long as it is renewed there. After Close the object
 * has no input system, and both HandleEvent and BeforeFrame return at once.
 */
#include "platform/input/SdlInputBackend.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"

namespace fw {
namespace {

// The four range checks work by offset, so they need both SDL's scancodes and the Key enumerators
// to run without gaps in the same order. SDL_SCANCODE_C, for example, is two past SDL_SCANCODE_A
// and gives Key::A + 2. Reordering Key inside one of these runs would silently remap keys.
Key KeyOf(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
  }
  // SDL places 0 after 9, so this range holds ten codes and 0 becomes Key::Digit1 + 9. The zero
  // digit must therefore come last among the digits in Key.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) {
    return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
  }
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
  }
  // The keypad's 0 lies outside this range and has its own case below, so Numpad0 need not follow
  // Numpad9 in Key.
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) {
    return static_cast<Key>(static_cast<int>(Key::Numpad1) + (code - SDL_SCANCODE_KP_1));
  }
  switch (code) {
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_RETURN:
      return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
      return Key::Escape;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_GRAVE:
      return Key::Backquote;
    case SDL_SCANCODE_APOSTROPHE:
      return Key::Quote;
    case SDL_SCANCODE_SEMICOLON:
      return Key::Semicolon;
    case SDL_SCANCODE_COMMA:
      return Key::Comma;
    case SDL_SCANCODE_PERIOD:
      return Key::Period;
    case SDL_SCANCODE_SLASH:
      return Key::Slash;
    case SDL_SCANCODE_BACKSLASH:
      return Key::Backslash;
    case SDL_SCANCODE_LEFTBRACKET:
      return Key::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET:
      return Key::RightBracket;
    case SDL_SCANCODE_MINUS:
      return Key::Minus;
    case SDL_SCANCODE_EQUALS:
      return Key::Equals;
    case SDL_SCANCODE_UP:
      return Key::UpArrow;
    case SDL_SCANCODE_DOWN:
      return Key::DownArrow;
    case SDL_SCANCODE_LEFT:
      return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT:
      return Key::RightArrow;
    case SDL_SCANCODE_LSHIFT:
      return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return Key::RightShift;
    case SDL_SCANCODE_LALT:
      return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
      return Key::RightAlt;
    case SDL_SCANCODE_LCTRL:
      return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL:
      return Key::RightCtrl;
    case SDL_SCANCODE_LGUI:
      return Key::LeftMeta;
    case SDL_SCANCODE_RGUI:
      return Key::RightMeta;
    case SDL_SCANCODE_APPLICATION:
      return Key::ContextMenu;
    case SDL_SCANCODE_CAPSLOCK:
      return Key::CapsLock;
    case SDL_SCANCODE_NUMLOCKCLEAR:
      return Key::NumLock;
    case SDL_SCANCODE_SCROLLLOCK:
      return Key::ScrollLock;
    case SDL_SCANCODE_PRINTSCREEN:
      return Key::PrintScreen;
    case SDL_SCANCODE_PAUSE:
      return Key::Pause;
    case SDL_SCANCODE_INSERT:
      return Key::Insert;
    case SDL_SCANCODE_DELETE:
      return Key::Delete;
    case SDL_SCANCODE_HOME:
      return Key::Home;
    case SDL_SCANCODE_END:
      return Key::End;
    case SDL_SCANCODE_PAGEUP:
      return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
      return Key::PageDown;
    case SDL_SCANCODE_KP_ENTER:
      return Key::NumpadEnter;
    case SDL_SCANCODE_KP_DIVIDE:
      return Key::NumpadDivide;
    case SDL_SCANCODE_KP_MULTIPLY:
      return Key::NumpadMultiply;
    case SDL_SCANCODE_KP_PLUS:
      return Key::NumpadPlus;
    case SDL_SCANCODE_KP_MINUS:
      return Key::NumpadMinus;
    case SDL_SCANCODE_KP_PERIOD:
      return Key::NumpadPeriod;
    case SDL_SCANCODE_KP_EQUALS:
      return Key::NumpadEquals;
    case SDL_SCANCODE_KP_0:
      return Key::Numpad0;
    default:
      return Key::None;
  }
}

// A button with no counterpart gives nothing, and HandleMouse then drops the whole event.
std::optional<MouseButton> MouseButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    case SDL_BUTTON_X1:
      return MouseButton::Back;
    case SDL_BUTTON_X2:
      return MouseButton::Forward;
    default:
      return std::nullopt;
  }
}

// The letters here stand for positions, not labels, because the constructor turns SDL's label hint
// off: SDL's A is the bottom face button on every pad. Buttons without a counterpart give nothing
// and HandlePad skips them.
std::optional<GamepadButton> PadButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Select;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return GamepadButton::LeftStickPress;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return GamepadButton::RightStickPress;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DpadRight;
    default:
      return std::nullopt;
  }
}

GamepadKind KindOf(SDL_GameControllerType type) {
  switch (type) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
      return GamepadKind::Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
      return GamepadKind::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
      return GamepadKind::Nintendo;
    default:
      return GamepadKind::Other;
  }
}

// Rescales by the length of the stick vector, not per axis, so the direction is kept and the
// output grows smoothly from 0 at the inner edge to 1 at the outer one. For (0.525, 0) the length
// 0.525 becomes (0.525 - 0.125) / 0.8 = 0.5, giving (0.5, 0). For (0.6, 0.8) the length 1 is cut
// to 0.925, which scales to 1, so the result stays (0.6, 0.8). The early return also keeps a zero
// length out of the division.
Vector2 DeadZone(float x, float y) {
  constexpr float kMin = 0.125f, kMax = 0.925f;
  const float length = std::sqrt(x * x + y * y);
  if (length < kMin) return {};
  const float scaled = (std::min(length, kMax) - kMin) / (kMax - kMin);
  return {x / length * scaled, y / length * scaled};
}

// A Sint16 reaches one step further down than up: -32768 / 32767 is slightly below -1, hence the
// clamp. 32767 gives exactly 1.
float AxisValue(Sint16 value) {
  return std::max(-1.0f, static_cast<float>(value) / 32767.0f);
}

// SDL keeps a motor running for at most about a minute per request; a rumble the game wants
// to last longer is asked for again well before then.
constexpr Uint32 kRumbleRequestMs = 60000;
// Half the requested time, so a renewal may come up to 30 seconds late before the motors fall
// silent.
constexpr Uint32 kRumbleRenewMs = 30000;

}  // namespace

SdlInputBackend::SdlInputBackend(InputSystem& system, SDL_Window* window)
    : system_(&system), window_(window) {
  // Face buttons by position on every pad: the asset binds Nintendo's A to buttonEast.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  // A failure here costs only the gamepads; keyboard, mouse and touch go on working. The flag
  // records whether Close has a matching SDL_QuitSubSystem to make.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    controllersReady_ = true;  // pads already plugged in arrive as "added" events
  } else {
    Log::Warning("gamepads are not available: {}", SDL_GetError());
  }
  // From here on the system refers to this object, which must stay alive until Close withdraws it.
  system_->SetBackend(this);
}

SdlInputBackend::~SdlInputBackend() {
  Close();
}

// May be called more than once, as happens when the destructor follows an explicit call: the first
// run leaves no pads, a false flag and a null system, so a second finds nothing to do. Motors are
// stopped while their handles are still open, and all handles are closed before the SDL subsystem
// is shut down.
void SdlInputBackend::Close() {
  for (Pad& p : pads_) {
    SDL_GameControllerRumble(p.controller, 0, 0, 0);
    SDL_GameControllerClose(p.controller);
    if (system_) system_->DisconnectGamepad(p.pad);
  }
  pads_.clear();
  // Withdraws only itself; if another backend has been set in the meantime, that one stays.
  if (system_ && system_->backend() == this) system_->SetBackend(nullptr);
  if (controllersReady_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  controllersReady_ = false;
  system_ = nullptr;
}

// The pointer leads into pads_, so it holds only until a pad is added or removed.
SdlInputBackend::Pad* SdlInputBackend::FindPad(int instance) {
  for (Pad& p : pads_) {
    if (p.instance == instance) return &p;
  }
  return nullptr;
}

// Takes SDL's device index, which shifts as devices come and go. Everything after the open goes by
// the instance id, which stays with the device while it is connected.
void SdlInputBackend::OpenPad(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Warning("cannot open gamepad {}: {}", deviceIndex, SDL_GetError());
    return;
  }
  int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (FindPad(instance)) {
    // SDL counts opens per controller, so this gives back only the extra reference and the entry
    // already in pads_ keeps a working handle.
    SDL_GameControllerClose(controller);  // already open: SDL reports some pads twice
    return;
  }
  const char* name = SDL_GameControllerName(controller);
  Pad p;
  p.controller = controller;
  p.instance = instance;
  GamepadKind kind = KindOf(SDL_GameControllerGetType(controller));
  p.pad = system_->ConnectGamepad(kind, name ? name : "Gamepad", instance);
  pads_.push_back(p);
  Log::Info("gamepad connected: {} ({})", p.pad->name(), GamepadKindName(kind));
  // The Gamepad handed back may already have a motor level set, which the newly opened controller
  // has not been told about. The stored entry is passed rather than the local copy, because
  // SendRumble writes the send time into it.
  if (p.pad->lowFrequencyMotor() > 0 || p.pad->highFrequencyMotor() > 0) SendRumble(pads_.back());
}

// Looks up the instance id before opening, so pads that are already in use are left alone.
void SdlInputBackend::OpenNewPads() {
  if (!controllersReady_) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i) && !FindPad(SDL_JoystickGetDeviceInstanceID(i))) OpenPad(i);
  }
}

// Walks the text line by line; a last line without a newline ends at the end of the text. In
// "a\r\n#b" the first pass yields "a" once the carriage return is stripped, and the second skips
// the comment.
int SdlInputBackend::AddGamepadMappings(std::string_view text) {
  int added = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    start = end + 1;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
      line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    // SDL returns 1 for a new mapping and 0 for one that replaces an existing entry; both count as
    // taken.
    if (SDL_GameControllerAddMapping(line.c_str()) < 0) {
      Log::Warning("gamepad mapping not taken ({}): {}", SDL_GetError(), line.substr(0, 60));
    } else {
      ++added;
    }
  }
  if (added > 0) OpenNewPads();
  return added;
}

// The error_code form makes a missing or unreadable path return false instead of throwing. A
// directory counts as no file as well.
int SdlInputBackend::AddGamepadMappingsFromFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return 0;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const int added = AddGamepadMappings(text.str());
  Log::Info("gamepad mappings: {} from {}", added, path);
  return added;
}

// An id that was never opened, or is already closed, is ignored. The name is logged before the
// Gamepad is disconnected, and the entry goes last because the steps before it read from it.
void SdlInputBackend::ClosePad(int instance) {
  auto it = std::find_if(pads_.begin(), pads_.end(),
                         [instance](const Pad& p) { return p.instance == instance; });
  if (it == pads_.end()) return;
  Log::Info("gamepad disconnected: {}", it->pad->name());
  system_->DisconnectGamepad(it->pad);
  SDL_GameControllerClose(it->controller);
  pads_.erase(it);
}

// Scales motor levels from 0..1 to SDL's 16-bit range: 0.5 * 65535 is 32767.5, which rounds to
// 32768. Levels must stay within 0..1 to fit Uint16. With both motors at 0 the duration is 0 too,
// which stops the pad. The send time noted at the end is what BeforeFrame measures from.
void SdlInputBackend::SendRumble(Pad& p) {
  const float low = p.pad->lowFrequencyMotor(), high = p.pad->highFrequencyMotor();
  const bool on = low > 0 || high > 0;
  SDL_GameControllerRumble(p.controller, static_cast<Uint16>(std::lround(low * 65535.0f)),
                           static_cast<Uint16>(std::lround(high * 65535.0f)),
                           on ? kRumbleRequestMs : 0);
  p.rumbleSentAt = SDL_GetTicks();
}

// Matches by address, so a Gamepad that no open controller feeds has no effect.
void SdlInputBackend::Rumble(const Gamepad& pad) {
  for (Pad& p : pads_) {
    if (p.pad == &pad) SendRumble(p);
  }
}

// The three modes are kept apart: Locked uses relative motion, Confined grabs the window, and any
// other mode switches both off. A locked cursor is hidden even when `visible` is true.
void SdlInputBackend::ApplyCursor(CursorLockMode mode, bool visible) {
  SDL_SetRelativeMouseMode(mode == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
  if (window_) SDL_SetWindowGrab(window_, mode == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
  SDL_ShowCursor(visible && mode != CursorLockMode::Locked ? SDL_ENABLE : SDL_DISABLE);
}

// Registers each open controller with the given system again and replaces the stored Gamepad
// pointers, leaving the SDL handles open. The touch links are dropped, so a finger still on the
// glass, or a left button still held, starts a new touch only after it is lifted and pressed
// again.
void SdlInputBackend::Resync(InputSystem& system) {
  for (Pad& p : pads_) {
    GamepadKind kind = KindOf(SDL_GameControllerGetType(p.controller));
    const char* name = SDL_GameControllerName(p.controller);
    p.pad = system.ConnectGamepad(kind, name ? name : "Gamepad", p.instance);
  }
  fingers_.clear();
  mouseFinger_ = 0;
}

void SdlInputBackend::BeforeFrame() {
  if (!system_) return;
  system_->SetTouchscreenPresent(SDL_GetNumTouchDevices() > 0);
  const Uint32 now = SDL_GetTicks();
  for (Pad& p : pads_) {
    const bool on = p.pad->lowFrequencyMotor() > 0 || p.pad->highFrequencyMotor() > 0;
    // The unsigned subtraction stays right when SDL's millisecond counter wraps: sent at
    // 0xFFFFFF00 and read at 0x100 gives 512 ms.
    if (on && now - p.rumbleSentAt > kRumbleRenewMs) SendRumble(p);
  }
}

// A window 1280 units wide with 2560 pixels gives 2. Without a window, or with a zero size, the
// scale is 1, which also avoids dividing by zero.
Vector2 SdlInputBackend::PixelScale() const {
  int w = 0, h = 0, pw = 0, ph = 0;
  if (!window_) return {1.0f, 1.0f};
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GetWindowSizeInPixels(window_, &pw, &ph);
  if (w <= 0 || h <= 0) return {1.0f, 1.0f};
  return {static_cast<float>(pw) / static_cast<float>(w),
          static_cast<float>(ph) / static_cast<float>(h)};
}

Vector2 SdlInputBackend::ScreenPosition(int x, int y) const {
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  const Vector2 scale = PixelScale();
  // SDL counts y down from the top, so it is flipped in window units before scaling: y = 20 in a
  // window 720 high at scale 2 gives (720 - 20) * 2 = 1400.
  return {static_cast<float>(x) * scale.x, static_cast<float>(h - y) * scale.y};
}

// Forgetting the links matters as much as the cancelling: later motion or release events for these
// fingers then find no entry and are ignored, and the next left press can begin a fresh touch.
// Gamepads are not touched here.
void SdlInputBackend::LetGo() {
  system_->keyboardDevice().ReleaseAll();
  system_->mouseDevice().ReleaseAll();
  system_->touchscreenDevice().CancelAllTouches();
  fingers_.clear();
  mouseFinger_ = 0;
}

void SdlInputBackend::HandleMouse(const SDL_Event& e) {
  Mouse& mouse = system_->mouseDevice();
  Touchscreen& touch = system_->touchscreenDevice();
  const bool phone = system_->phoneMode();
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      // HandleTouch receives the same finger as a touch event, so taking this one too would count
      // it twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // made up by SDL from a finger
      const Vector2 position = ScreenPosition(e.motion.x, e.motion.y);
      const Vector2 scale = PixelScale();
      mouse.SetPosition(position);
      // Motion is scaled to pixels like the position, and y is negated so that up is positive.
      mouse.AddDelta({static_cast<float>(e.motion.xrel) * scale.x,
                      -static_cast<float>(e.motion.yrel) * scale.y});
      if (phone && mouseFinger_) touch.MoveTouch(mouseFinger_, position);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      auto button = MouseButtonOf(e.button.button);
      if (!button) return;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      mouse.SetButton(*button, down);
      // In the phone mode the left button is a finger, so the touch paths can be played.
      if (*button == MouseButton::Left && phone) {
        const Vector2 position = ScreenPosition(e.button.x, e.button.y);
        // mouseFinger_ is 0 when no touch is held. If BeginTouch finds no room it returns 0, and
        // the matching release then does nothing.
        if (down && !mouseFinger_) {
          mouseFinger_ = touch.BeginTouch(position);
        } else if (!down && mouseFinger_) {
          touch.MoveTouch(mouseFinger_, position);
          touch.EndTouch(mouseFinger_);
          mouseFinger_ = 0;
        }
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
      // With "natural" scrolling SDL reports the values reversed and marks them as flipped; this
      // brings them back to one sign convention.
      float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      mouse.AddScroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
      break;
    }
    default:
      break;
  }
}

void SdlInputBackend::HandleTouch(const SDL_Event& e) {
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
  // SDL gives finger positions as fractions of the window from the top left. On a drawable 2000
  // pixels high, y = 0.25 becomes 0.75 * 2000 = 1500 from the bottom.
  Vector2 position{e.tfinger.x * static_cast<float>(w),
                   (1.0f - e.tfinger.y) * static_cast<float>(h)};
  Touchscreen& touch = system_->touchscreenDevice();
  // Two touch devices may use the same finger id, so the key needs both numbers.
  auto key = std::make_pair(static_cast<int64_t>(e.tfinger.touchId),
                            static_cast<int64_t>(e.tfinger.fingerId));
  auto it = fingers_.find(key);
  switch (e.type) {
    case SDL_FINGERDOWN:
      if (it == fingers_.end()) {
        // A finger refused with id 0 is not stored, so its later motion and release are ignored.
        if (int id = touch.BeginTouch(position)) fingers_[key] = id;
      }
      break;
    case SDL_FINGERMOTION:
      if (it != fingers_.end()) touch.MoveTouch(it->second, position);
      break;
    case SDL_FINGERUP:
      if (it != fingers_.end()) {
        // The finger may lift somewhere other than its last reported motion, so the touch is moved
        // there before it ends.
        touch.MoveTouch(it->second, position);
        touch.EndTouch(it->second);
        fingers_.erase(it);
      }
      break;
    default:
      break;
  }
}

void SdlInputBackend::HandlePad(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For this event `which` is a device index; for the other controller events it is an
      // instance id. The two must not be mixed up.
      OpenPad(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      ClosePad(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      Pad* p = FindPad(e.cbutton.which);
      auto button = PadButtonOf(e.cbutton.button);
      if (p && button) p->pad->SetButton(*button, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      Pad* p = FindPad(e.caxis.which);
      if (!p) break;
      // Triggers take this value as it is and return early; only the sticks go through the dead
      // zone.
      const float v = AxisValue(e.caxis.value);
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
          p->pad->SetAxis(GamepadAxis::LeftTrigger, v);
          return;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
          p->pad->SetAxis(GamepadAxis::RightTrigger, v);
          return;
        case SDL_CONTROLLER_AXIS_LEFTX:
          // SDL reports one axis per event but the dead zone needs both, so the latest value of
          // each is kept in `raw`.
          p->raw[0] = v;
          break;
        case SDL_CONTROLLER_AXIS_LEFTY:
          p->raw[1] = -v;
          break;  // SDL's y runs down
        case SDL_CONTROLLER_AXIS_RIGHTX:
          p->raw[2] = v;
          break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
          p->raw[3] = -v;
          break;
        default:
          return;
      }
      // Working from the pair lets small values add up: x = 0.1 and y = 0.1 are each below 0.125,
      // but their length of about 0.141 is above it and the stick moves. Both sticks are set each
      // time; the one that did not change gets the same value again.
      p->pad->SetLeftStick(DeadZone(p->raw[0], p->raw[1]));
      p->pad->SetRightStick(DeadZone(p->raw[2], p->raw[3]));
      break;
    }
    default:
      break;
  }
}

void SdlInputBackend::HandleEvent(const SDL_Event& e) {
  if (!system_) return;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat sends more key-down events for a key that is already held; only the real press
      // and release count.
      if (e.key.repeat) return;
      system_->keyboardDevice().SetKey(KeyOf(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      HandleMouse(e);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleTouch(e);
      break;
    case SDL_JOYDEVICEADDED:
      // A joystick SDL has no mapping for never becomes a gamepad: say how to make it one.
      if (controllersReady_ && !SDL_IsGameController(e.jdevice.which)) {
        // A GUID is 16 bytes, written as 32 hex digits plus the terminating zero.
        char guid[33];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(e.jdevice.which), guid, sizeof guid);
        const char* name = SDL_JoystickNameForIndex(e.jdevice.which);
        Log::Info(
            "a joystick without a gamepad mapping: {} (GUID {}); its line in "
            "gamecontrollerdb.txt in the data folder makes it one",
            name ? name : "unnamed", guid);
      }
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      HandlePad(e);
      break;
    case SDL_WINDOWEVENT:
      // Keys released while another window has the focus never reach us.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LetGo();
      break;
    default:
      break;
  }
}

}  // namespace fw
