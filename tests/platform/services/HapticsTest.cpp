// The haptics layer: the two strengths of a request folded into a phone's one amplitude, and
// on the desktop the pair driving the current pad's two motors, down to SDL's rumble of a
// virtual pad.

#include "platform/services/Haptics.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlInputBackend.h"

namespace fw {
namespace {

TEST(HapticsAmplitude, TheStrongerStrengthWinsEvenOnesGiveTheFixedLevelAndTheRangeIsHeld) {
  struct Case {
    float left, right, amplitude;
  };
  const Case cases[] = {
      {0.25f, 0.45f, 0.45f},  // nitro: the right is stronger
      {0.3f, 1.0f, 0.7f},     // car explosion: the stronger one, held at the top
      {0.15f, 0.0f, 0.15f},   // the left alone
      {1.0f, 1.0f, 0.2f},     // the finish: even strengths give the fixed level,
      {0.5f, 0.5f, 0.2f},     // whatever their value
      {0.0f, 0.0f, 0.2f},     // a burnout at rest
      {0.0f, 0.4f, 0.4f},     // a heavy prop wall
      {0.0f, 0.03f, 0.1f},    // the drift's hum is raised to the floor
      {0.0f, 0.0778f, 0.1f},  // a burnout at engine power 1
      {-1.0f, -0.5f, 0.2f},   // nothing above 0: the fixed level
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Haptics::Amplitude(c.left, c.right), c.amplitude)
        << "(" << c.left << ", " << c.right << ")";
  }
}

// A phone's library as the layer sees it: it records what it is asked to play.
class RecordingDevice : public HapticsDevice {
 public:
  bool canVibrate() const override { return true; }
  bool platformSupported() const override { return true; }
  bool meetsAdvancedRequirements() const override { return true; }
  void SetOutputEnabled(bool on) override { enabled = on; }
  void Play(const HapticRequest& request) override { plays.push_back(request); }
  void Stop() override { ++stops; }

  bool enabled = false;
  std::vector<HapticRequest> plays;
  int stops = 0;
};

TEST(Haptics, APhoneGetsOneConstantVibrationOfTheFoldedAmplitude) {
  Haptics haptics;
  auto owned = std::make_unique<RecordingDevice>();
  RecordingDevice* device = owned.get();
  haptics.SetDevice(std::move(owned));
  haptics.Play(0.3f, 1.0f, 0.285f);
  haptics.Stop();
  ASSERT_EQ(device->plays.size(), 1u);
  EXPECT_FLOAT_EQ(device->plays[0].amplitude, 0.7f);
  EXPECT_FLOAT_EQ(device->plays[0].frequency, 1.0f);
  EXPECT_FLOAT_EQ(device->plays[0].seconds, 0.285f);
  EXPECT_EQ(device->stops, 1);
}

TEST(Haptics, OnTheDesktopThePairDrivesTheCurrentPadsMotorsUntilStopped) {
  InputSystem input;
  Haptics haptics;
  haptics.SetDevice(std::make_unique<GamepadHaptics>(input));
  haptics.Play(0.3f, 1.0f, 0.285f);  // no pad yet: it goes nowhere, and nothing breaks
  Gamepad* pad = input.ConnectGamepad(GamepadKind::Xbox, "pad");
  input.Update(0.1);
  ASSERT_EQ(input.gamepad(), pad);

  haptics.Play(0.25f, 0.45f, 5.0f);
  EXPECT_FLOAT_EQ(pad->lowFrequencyMotor(), 0.25f);
  EXPECT_FLOAT_EQ(pad->highFrequencyMotor(), 0.45f);
  haptics.Stop();
  EXPECT_EQ(pad->lowFrequencyMotor(), 0.0f);
  EXPECT_EQ(pad->highFrequencyMotor(), 0.0f);

  // Switched off, a request leaves the motors still.
  haptics.SetOutputEnabled(false);
  haptics.Play(1.0f, 1.0f, 0.2f);
  EXPECT_EQ(pad->highFrequencyMotor(), 0.0f);
}

// A pad SDL knows only as a virtual joystick: what reaches its motors is recorded.
struct VirtualPad {
  std::vector<std::pair<Uint16, Uint16>> rumbles;
  int index = -1;
  static int Rumble(void* self, Uint16 low, Uint16 high) {
    static_cast<VirtualPad*>(self)->rumbles.emplace_back(low, high);
    return 0;
  }
  VirtualPad() {
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.name = "Virtual pad";
    d.userdata = this;
    d.Rumble = &VirtualPad::Rumble;
    index = SDL_JoystickAttachVirtualEx(&d);
  }
  ~VirtualPad() {
    if (index >= 0) SDL_JoystickDetachVirtual(index);
  }
};

TEST(Haptics, ARumbleRequestReachesTheVirtualPadThroughSdl) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("haptics", 0, 0, 320, 200, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    InputSystem input;
    auto backend = std::make_unique<SdlInputBackend>(input, window);
    VirtualPad device;
    ASSERT_GE(device.index, 0) << SDL_GetError();
    auto frame = [&, now = 0.0]() mutable {
      SDL_Event e;
      while (SDL_PollEvent(&e))
        backend->HandleEvent(e);
      backend->BeforeFrame();
      input.Update(now += 0.1);
    };
    frame();
    ASSERT_NE(input.gamepad(), nullptr);

    Haptics haptics;
    haptics.SetDevice(std::make_unique<GamepadHaptics>(input));
    haptics.Play(0.3f, 1.0f, 0.285f);  // the car explosion's request
    ASSERT_FALSE(device.rumbles.empty());
    EXPECT_EQ(device.rumbles.back(), (std::pair<Uint16, Uint16>{19661, 65535}));
    haptics.Stop();
    EXPECT_EQ(device.rumbles.back(), (std::pair<Uint16, Uint16>{0, 0}));
    haptics.SetDevice(nullptr);
    backend.reset();
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
}

}  // namespace
}  // namespace fw
