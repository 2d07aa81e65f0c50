#pragma once
// Feeds the input system from SDL in windowed runs: keyboard by key position, mouse, game
// controllers with hot-plug and rumble, touch, focus loss (everything held is let go), and
// applies the cursor's lock and visibility. Face buttons are taken by position on every pad
// (SDL is told not to swap them by label on Nintendo pads), so "buttonEast" is the east button
// everywhere. Sticks get a radial dead zone (0.125 to 0.925) so a resting stick reads 0.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/InputBackend.h"
#include "platform/math/Vector2.h"

struct SDL_Window;
struct _SDL_GameController;
union SDL_Event;

namespace fw {

class InputSystem;

class SdlInputBackend final : public InputBackend {
 public:
  SdlInputBackend(InputSystem& system, SDL_Window* window);
  ~SdlInputBackend() override;
  SdlInputBackend(const SdlInputBackend&) = delete;
  SdlInputBackend& operator=(const SdlInputBackend&) = delete;

  void HandleEvent(const SDL_Event& event);
  /// Adds gamepad mappings in SDL's database format (one pad per line, "#" starts a comment),
  /// so pads SDL does not know yet work without a restart: a pad already plugged in that a new
  /// line covers arrives at once. Returns how many lines were taken; a bad line is logged.
  int AddGamepadMappings(std::string_view text);
  /// The same from a file; a missing file adds nothing and is no error.
  int AddGamepadMappingsFromFile(const std::string& path);
  /// Runs just before each input frame: touch-screen presence, keeping rumble alive.
  void BeforeFrame();
  /// Stops every motor, closes the pads and leaves the system without a backend.
  void Close();

  void Rumble(const Gamepad& pad) override;
  void ApplyCursor(CursorLockMode mode, bool visible) override;
  void Resync(InputSystem& system) override;

 private:
  struct Pad {
    _SDL_GameController* controller = nullptr;
    int instance = -1;
    Gamepad* pad = nullptr;
    float raw[4] = {0, 0, 0, 0};  ///< stick axes before the dead zone
    uint32_t rumbleSentAt = 0;
  };
  void OpenPad(int deviceIndex);
  /// Opens every plugged-in joystick that has become a gamepad (a mapping was added).
  void OpenNewPads();
  void ClosePad(int instance);
  Pad* FindPad(int instance);
  void SendRumble(Pad& pad);
  void HandleMouse(const SDL_Event& event);
  void HandleTouch(const SDL_Event& event);
  void HandlePad(const SDL_Event& event);
  void LetGo();
  /// Drawable pixels per window unit (HiDPI screens have more than one).
  Vector2 PixelScale() const;
  /// A window position in pixels from the bottom-left corner.
  Vector2 ScreenPosition(int x, int y) const;

  InputSystem* system_;
  SDL_Window* window_;
  bool controllersReady_ = false;
  std::vector<Pad> pads_;
  std::map<std::pair<int64_t, int64_t>, int> fingers_;  ///< (SDL touch device, finger) → touch
  int mouseFinger_ = 0;  ///< phone mode: the touch the left mouse button holds
};

}  // namespace fw
