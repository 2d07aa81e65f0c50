// The SDL feed, without a display: SDL's dummy video driver gives a window, and virtual
// joysticks stand in for pads.

#include "platform/input/SdlInputBackend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/input/InputSystem.h"

namespace fw {
namespace {

// Joins a real SDL window, the backend under test and an InputSystem. Events reach the backend
// through SDL's own queue in Frame or directly through Send; the tests then run a frame and read
// the devices. Coordinates in the tests assume the 800 by 600 window made here.
class SdlFeed : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both hints are set before SDL starts, because the video driver is chosen during
    // initialisation.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // The dummy window never has the focus; without this SDL keeps pads neutral.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("input", 0, 0, 800, 600, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    backend = std::make_unique<SdlInputBackend>(input, window);
  }
  // Runs even when SetUp stopped early, so the window may still be null. The order is the reverse
  // of the setup: the backend uses the window, and both need SDL running. SDL_Quit shuts down
  // every subsystem, so the next test starts SDL afresh.
  void TearDown() override {
    backend.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
  // Hands every pending SDL event to the feed, then runs an input frame.
  void Frame() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      backend->HandleEvent(e);
    // Runs after the events and before the update, so whatever the backend passes on here counts
    // for the same frame.
    backend->BeforeFrame();
    input.Update(now += 0.1);
  }
  // Skips SDL's queue; the effect shows after the next Frame.
  void Send(SDL_Event e) { backend->HandleEvent(e); }
  // Shares its name with the Key enum. Key::W still means the enum, because a name before :: is
  // looked up among types and namespaces only.
  static SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
  }
  // SDL sets which to SDL_TOUCH_MOUSEID on mouse events it makes up from a finger.
  static SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
  }

  InputSystem input;
  SDL_Window* window = nullptr;
  std::unique_ptr<SdlInputBackend> backend;
  double now = 0.0;
};

TEST_F(SdlFeed, KeysByPositionWithoutRepeatsAndLetGoOnFocusLoss) {
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_W));
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_UP));
  Frame();
  EXPECT_TRUE(input.keyboard()->IsPressed(Key::W));
  EXPECT_TRUE(input.keyboard()->IsPressed(Key::UpArrow));
  Send(Key(SDL_KEYUP, SDL_SCANCODE_W));
  Send(Key(SDL_KEYDOWN, SDL_SCANCODE_W, 1));  // a late auto-repeat is no press
  Frame();
  EXPECT_FALSE(input.keyboard()->IsPressed(Key::W));
  // The up arrow is still down at this point and gets no key-up event; losing the focus alone must
  // release it.
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Send(focus);
  Frame();
  EXPECT_FALSE(input.keyboard()->IsPressed(Key::UpArrow)) << "its release went to another window";
}

TEST_F(SdlFeed, MouseAndFingersInPixelsFromTheBottomLeft) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 10;
  motion.motion.y = 20;
  motion.motion.xrel = 3;
  motion.motion.yrel = 4;
  Send(motion);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1.0f;
  Send(wheel);
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20));
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20, SDL_TOUCH_MOUSEID));
  Frame();
  Mouse& mouse = *input.mouse();
  // SDL counts y downwards from the top, the input system upwards from the bottom: 600 - 20 = 580.
  // The movement in y changes sign for the same reason, while the wheel keeps its own.
  EXPECT_EQ(mouse.position(), (Vector2{10, 580}));
  EXPECT_EQ(mouse.delta(), (Vector2{3, -4}));
  EXPECT_EQ(mouse.scroll(), (Vector2{0, 1}));
  EXPECT_TRUE(mouse.IsPressed(MouseButton::Right));
  EXPECT_FALSE(mouse.IsPressed(MouseButton::Left))
      << "SDL's mouse made up from a finger is ignored";

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.touchId = 7;
  finger.tfinger.fingerId = 1;
  // SDL gives finger positions as fractions of the window: 0.25 * 800 = 200 across, and 600 - 0.25
  // * 600 = 450 up from the bottom.
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.25f;
  Send(finger);
  Frame();
  // The dummy driver reports no touch device, so the screen is read as a device, not as present.
  EXPECT_EQ(input.touchscreen(), nullptr);
  Touchscreen& ts = input.touchscreenDevice();
  ASSERT_EQ(ts.touches().size(), 1u);
  EXPECT_EQ(ts.touches()[0].position, (Vector2{200, 450}));
  finger.type = SDL_FINGERUP;
  Send(finger);
  Frame();
  // A lifted finger stays in the list for the frame in which it ends, so that its end can be seen.
  EXPECT_EQ(ts.touches()[0].phase, TouchPhase::Ended);
}

TEST_F(SdlFeed, InThePhoneModeTheLeftButtonIsAFinger) {
  input.SetPhoneMode(true);
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100));
  Frame();
  ASSERT_NE(input.touchscreen(), nullptr);
  EXPECT_TRUE(input.touchscreen()->primaryTouchWasPressedThisFrame());
  // The click goes through the same flip as the mouse: 600 - 100 = 500.
  EXPECT_EQ(input.touchscreen()->primaryTouch().position, (Vector2{100, 500}));
  Send(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 100));
  Frame();
  EXPECT_EQ(input.touchscreen()->primaryTouch().phase, TouchPhase::Ended);
}

// A pad that exists only inside SDL and notes the rumble it is sent. SDL holds a pointer to this
// object, so it must not be copied or moved while attached.
struct VirtualPad {
  std::vector<std::pair<Uint16, Uint16>> rumbles;
  int index = -1;
  // Static because SDL takes a plain function pointer; self is the userdata set in the
  // constructor. Returning 0 tells SDL that the rumble worked.
  static int Rumble(void* self, Uint16 low, Uint16 high) {
    static_cast<VirtualPad*>(self)->rumbles.emplace_back(low, high);
    return 0;
  }
  VirtualPad(Uint16 vendor, Uint16 product, const char* name) {
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    // As a game controller with the full set of axes and buttons, the pad needs no mapping of its
    // own, and its inputs can be set by SDL's controller numbers.
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.vendor_id = vendor;
    d.product_id = product;
    d.name = name;
    d.userdata = this;
    d.Rumble = &VirtualPad::Rumble;
    // Negative when attaching fails; a constructor cannot return that, so tests look at index.
    index = SDL_JoystickAttachVirtualEx(&d);
  }
  SDL_Joystick* joystick() const {
    // SDL finds only joysticks that are already open, so this gives null until a Frame has let the
    // backend open the pad.
    return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  }
};

TEST_F(SdlFeed, PadsPlugInReadByPositionRumbleAndUnplug) {
  VirtualPad virtualPad(0, 0, "Virtual pad");
  ASSERT_GE(virtualPad.index, 0) << SDL_GetError();
  Frame();
  Gamepad* pad = input.gamepad();
  ASSERT_NE(pad, nullptr) << "pads arrive as they are plugged in";
  EXPECT_EQ(pad->name(), "Virtual pad");

  SDL_Joystick* j = virtualPad.joystick();
  ASSERT_NE(j, nullptr);
  SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTY, -32767);  // SDL's up
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_RIGHTX, 2000);   // resting noise
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  Frame();
  EXPECT_TRUE(pad->IsPressed(GamepadButton::South));
  // SDL's stick axis grows downwards, so -32767 has to come out as exactly 1.
  EXPECT_EQ(pad->leftStick(), (Vector2{0, 1}));
  // 2000 out of 32767 is about 0.06 of the full range.
  EXPECT_EQ(pad->rightStick(), Vector2{}) << "inside the dead zone";
  EXPECT_EQ(pad->rightTrigger(), 1.0f);

  pad->SetMotorSpeeds(0.5f, 1.0f);
  ASSERT_FALSE(virtualPad.rumbles.empty());
  // The low motor comes first. Half speed is 0.5 * 65535 = 32767.5, rounded up to 32768, and full
  // speed is 65535. No Frame is needed: the call goes straight to the pad.
  EXPECT_EQ(virtualPad.rumbles.back(), (std::pair<Uint16, Uint16>{32768, 65535}));

  SDL_JoystickDetachVirtual(virtualPad.index);
  Frame();
  EXPECT_EQ(input.gamepad(), nullptr);
  // The old pointer is read after the unplugging, so the object has to outlast the connection.
  EXPECT_FALSE(pad->connected());
}

TEST_F(SdlFeed, PadKindsComeFromSdl) {
  // SDL tells the kind of pad from its vendor and product ids, which is why they are not zero
  // here.
  VirtualPad nintendo(0x057e, 0x2009, "Pro Controller");
  Frame();
  ASSERT_NE(input.gamepad(), nullptr);
  EXPECT_EQ(input.gamepad()->kind(), GamepadKind::Nintendo);
  EXPECT_EQ(input.gamepad()->submitButton(), GamepadButton::East);
}

TEST_F(SdlFeed, APadSdlDoesNotKnowArrivesOnceItsMappingIsAddedWithoutARestart) {
  // Filled in by hand because VirtualPad declares a game controller, which SDL would accept
  // without a mapping.
  SDL_VirtualJoystickDesc d{};
  d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  d.type = SDL_JOYSTICK_TYPE_UNKNOWN;  // a plain joystick: SDL makes no gamepad of it
  d.naxes = 2;
  d.nbuttons = 4;
  d.vendor_id = 0x1234;
  d.product_id = 0x5678;
  d.name = "Odd pad";
  const int index = SDL_JoystickAttachVirtualEx(&d);
  ASSERT_GE(index, 0) << SDL_GetError();
  Frame();
  // If SDL had a mapping already, the pad would arrive on its own and the rest would prove
  // nothing.
  ASSERT_FALSE(SDL_IsGameController(index)) << "SDL knows this pad already";
  EXPECT_EQ(input.gamepad(), nullptr);

  // A GUID prints as 32 hex digits, plus the closing zero.
  char guid[33];
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
  // The mapping line starts with this pad's own GUID, so it fits no matter how SDL builds the id.
  // It ends in a carriage return and line feed, as a file saved on Windows would.
  const std::string text = "# the player's own pads\n\n" + std::string(guid) +
                           ",Odd pad,a:b0,b:b1,x:b2,y:b3,leftx:a0,lefty:a1,\r\n"
                           "not a mapping at all\n";
  EXPECT_EQ(backend->AddGamepadMappings(text), 1)
      << "the comment, the blank and the bad line add nothing";
  Frame();
  Gamepad* pad = input.gamepad();
  ASSERT_NE(pad, nullptr) << "plugged in before its mapping, it arrives now";
  EXPECT_EQ(pad->name(), "Odd pad");
  SDL_Joystick* j = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  // Raw button 1 is b1, which the mapping gives to SDL's B, the button on the right.
  SDL_JoystickSetVirtualButton(j, 1, 1);
  Frame();
  EXPECT_TRUE(pad->IsPressed(GamepadButton::East)) << "read through the new mapping";
  SDL_JoystickDetachVirtual(index);
  Frame();
  EXPECT_EQ(input.gamepad(), nullptr);
  EXPECT_EQ(input.gamepads().size(), 0u) << "opened once, closed once";
}

TEST_F(SdlFeed, AMissingMappingsFileAddsNothing) {
  EXPECT_EQ(backend->AddGamepadMappingsFromFile("/nonexistent/gamecontrollerdb.txt"), 0);
  // Some systems let a folder be opened like a file and fail only on reading, so this case differs
  // from the missing file.
  EXPECT_EQ(backend->AddGamepadMappingsFromFile("/"), 0) << "a folder is not a file";
}

}  // namespace
}  // namespace fw
