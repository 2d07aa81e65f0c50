/*
 * Tests the devices themselves, without actions: key and button edges, presence, the choice of
 * current gamepad, triggers, touches, rumble and the cursor. Fed input is held back until Frame(),
 * which moves it into the state that the reading methods return. Several changes to one key or
 * touch between frames are spread over the following frames, so tests often run more frames than
 * they feed changes. Motor and cursor settings go out to a backend instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "InputTestKit.h"

namespace fw {
namespace {

using testkit::InputFixture;

class Devices : public InputFixture {};

TEST_F(Devices, KeyEdgesFollowTheHeldStateOfTwoFramesInARow) {
  Keyboard& kb = keys();
  kb.SetKey(Key::W, true);
  EXPECT_FALSE(kb.IsPressed(Key::W)) << "fed input waits for the next frame";
  // An edge is the difference between two frames: pressed means held now but not in the frame
  // before, so it lasts for one frame however long the key stays down.
  Frame();
  EXPECT_TRUE(kb.IsPressed(Key::W));
  EXPECT_TRUE(kb.WasPressedThisFrame(Key::W));
  Frame();
  EXPECT_TRUE(kb.IsPressed(Key::W));
  EXPECT_FALSE(kb.WasPressedThisFrame(Key::W));
  kb.SetKey(Key::W, false);
  Frame();
  EXPECT_FALSE(kb.IsPressed(Key::W));
  EXPECT_TRUE(kb.WasReleasedThisFrame(Key::W));
}

TEST_F(Devices, QuickTapsBetweenFramesAreNeverLost) {
  // Down and up (and down again) between two frames: each change gets a frame of its own.
  Keyboard& kb = keys();
  kb.SetKey(Key::Space, true);
  kb.SetKey(Key::Space, false);
  kb.SetKey(Key::Space, true);
  kb.SetKey(Key::Space, false);
  std::vector<bool> held;
  // Four changes fill four frames. The fifth shows that the queue is then empty and the key stays
  // up.
  for (int i = 0; i < 5; ++i) {
    Frame();
    held.push_back(kb.IsPressed(Key::Space));
  }
  EXPECT_EQ(held, (std::vector<bool>{true, false, true, false, false}));

  Mouse& mouse = input.mouseDevice();
  mouse.SetButton(MouseButton::Left, true);
  mouse.SetButton(MouseButton::Left, false);
  Frame();
  EXPECT_TRUE(mouse.WasPressedThisFrame(MouseButton::Left));
  Frame();
  EXPECT_TRUE(mouse.WasReleasedThisFrame(MouseButton::Left));
}

TEST_F(Devices, PresenceAnswersAsOnTheDesktop) {
  Frame();
  EXPECT_NE(input.keyboard(), nullptr);
  EXPECT_NE(input.mouse(), nullptr);
  EXPECT_EQ(input.gamepad(), nullptr);
  EXPECT_EQ(input.touchscreen(), nullptr);

  input.SetPhoneMode(true);
  Gamepad* pad = input.ConnectGamepad(GamepadKind::Xbox, "pad");
  EXPECT_EQ(input.gamepad(), nullptr) << "presence changes at the frame boundary";
  Frame();
  EXPECT_NE(input.touchscreen(), nullptr);
  EXPECT_EQ(input.gamepad(), pad);

  // Phone mode brought a touchscreen with it, so it is turned off here and the touchscreen asked
  // for by itself. Its presence after the frame then comes from the explicit setting.
  input.SetPhoneMode(false);
  input.SetTouchscreenPresent(true);
  input.SetMousePresent(false);
  Frame();
  EXPECT_NE(input.touchscreen(), nullptr);
  EXPECT_EQ(input.mouse(), nullptr);
}

TEST_F(Devices, CurrentGamepadIsTheLastUsedAndSurvivesUnplugging) {
  Gamepad* a = input.ConnectGamepad(GamepadKind::Xbox, "A");
  Frame();
  Gamepad* b = input.ConnectGamepad(GamepadKind::PlayStation, "B");
  Frame();
  EXPECT_EQ(input.gamepad(), b) << "a pad plugged in becomes current";

  a->SetButton(GamepadButton::South, true);
  Frame();
  EXPECT_EQ(input.gamepad(), a) << "pressing a button makes it current";
  // 0.1 must not take over and 0.9 must, so the small drift of a stick at rest cannot steal the
  // role from the pad in use.
  b->SetLeftStick({0.1f, 0.0f});
  Frame();
  EXPECT_EQ(input.gamepad(), a) << "a stick barely moved does not";
  b->SetLeftStick({0.9f, 0.0f});
  Frame();
  EXPECT_EQ(input.gamepad(), b);

  input.DisconnectGamepad(b);
  Frame();
  EXPECT_EQ(input.gamepad(), a) << "the other pad takes over";
  EXPECT_FALSE(b->connected());
  EXPECT_EQ(b->leftStick(), Vector2{}) << "an unplugged pad reads untouched";

  // The pad is known again by its kind and name. Pointers to an unplugged pad therefore stay
  // usable, as the reads from b above rely on.
  Gamepad* again = input.ConnectGamepad(GamepadKind::PlayStation, "B");
  EXPECT_EQ(again, b) << "the same pad plugged back in keeps its object";
  input.DisconnectGamepad(a);
  input.DisconnectGamepad(b);
  Frame();
  EXPECT_EQ(input.gamepad(), nullptr);
}

TEST_F(Devices, TriggersReadAnalogAndAsButtonsWithHysteresis) {
  Gamepad* pad = input.ConnectGamepad(GamepadKind::Other, "pad");
  // The order matters, for 0.4 appears twice with different answers: coming from below it is not
  // yet a press, but after 0.5 it still holds. Only the drop to 0.3 lets go, so a trigger resting
  // near the press point does not flicker.
  const std::pair<float, bool> steps[] = {
      {0.4f, false}, {0.5f, true}, {0.4f, true}, {0.3f, false}, {2.0f, true}};
  for (auto [value, held] : steps) {
    pad->SetAxis(GamepadAxis::RightTrigger, value);
    Frame();
    EXPECT_EQ(pad->IsPressed(GamepadButton::RightTrigger), held) << value;
  }
  EXPECT_EQ(pad->rightTrigger(), 1.0f) << "clamped";
}

TEST_F(Devices, TouchPhasesPrimaryTouchAndFingers) {
  Touchscreen& ts = input.touchscreenDevice();
  input.SetTouchscreenPresent(true);
  int first = ts.BeginTouch({10, 10});
  Frame();
  ASSERT_EQ(ts.touches().size(), 1u);
  EXPECT_EQ(ts.touches()[0].phase, TouchPhase::Began);
  EXPECT_TRUE(ts.primaryTouchWasPressedThisFrame());
  EXPECT_EQ(ts.touches()[0].finger, 0);

  // The new touch and the move of the old one land in the same frame. The move from (10, 10) to
  // (14, 13) gives the delta (4, 3), and the second touch takes the next finger number, 1.
  int second = ts.BeginTouch({50, 50});
  ts.MoveTouch(first, {14, 13});
  Frame();
  EXPECT_EQ(ts.FindTouch(first)->phase, TouchPhase::Moved);
  EXPECT_EQ(ts.FindTouch(first)->delta, (Vector2{4, 3}));
  EXPECT_EQ(ts.FindTouch(second)->phase, TouchPhase::Began);
  EXPECT_EQ(ts.FindTouch(second)->finger, 1);
  EXPECT_EQ(ts.primaryTouch().touchId, first);

  ts.EndTouch(first);
  Frame();
  EXPECT_EQ(ts.FindTouch(first)->phase, TouchPhase::Ended);
  EXPECT_EQ(ts.FindTouch(second)->phase, TouchPhase::Stationary);
  EXPECT_EQ(ts.primaryTouch().phase, TouchPhase::Ended) << "seen ending for one frame";
  Frame();
  // An ended touch is listed for one frame and then gone. With no primary touch the id reads 0,
  // though the second finger is still down.
  EXPECT_EQ(ts.FindTouch(first), nullptr);
  EXPECT_EQ(ts.primaryTouch().touchId, 0) << "a second finger never becomes primary";

  // Finger 0 became free when the first touch ended and finger 1 is still in use, so the new touch
  // gets 0.
  int third = ts.BeginTouch({1, 1});
  Frame();
  EXPECT_EQ(ts.FindTouch(third)->finger, 0) << "the free finger number is reused";
  ts.CancelAllTouches();
  Frame();
  for (const Touch& t : ts.touches())
    EXPECT_EQ(t.phase, TouchPhase::Canceled);
}

TEST_F(Devices, ATapBetweenFramesBeginsOneFrameAndEndsTheNext) {
  Touchscreen& ts = input.touchscreenDevice();
  int id = ts.BeginTouch({5, 5});
  // Begin and end are fed before any frame, yet the touch must show both phases, so the end waits
  // one frame and the touch leaves the list in the third.
  ts.EndTouch(id);
  Frame();
  ASSERT_NE(ts.FindTouch(id), nullptr);
  EXPECT_EQ(ts.FindTouch(id)->phase, TouchPhase::Began);
  Frame();
  EXPECT_EQ(ts.FindTouch(id)->phase, TouchPhase::Ended);
  Frame();
  EXPECT_TRUE(ts.touches().empty());
}

// Records the calls in order instead of driving hardware, so tests can check what was sent and how
// often.
struct RecordingBackend : InputBackend {
  std::vector<std::pair<float, float>> rumbles;
  std::vector<std::pair<CursorLockMode, bool>> cursors;
  void Rumble(const Gamepad& pad) override {
    rumbles.emplace_back(pad.lowFrequencyMotor(), pad.highFrequencyMotor());
  }
  void ApplyCursor(CursorLockMode mode, bool visible) override {
    cursors.emplace_back(mode, visible);
  }
  void Resync(InputSystem&) override {}
};

TEST_F(Devices, RumbleAndCursorReachTheBackend) {
  RecordingBackend backend;
  input.SetBackend(&backend);
  Gamepad* pad = input.ConnectGamepad(GamepadKind::Xbox, "pad");
  pad->SetMotorSpeeds(0.5f, 0.25f);
  EXPECT_TRUE(backend.rumbles.empty()) << "a pad not yet connected is not driven";
  Frame();
  pad->SetMotorSpeeds(2.0f, -1.0f);
  pad->SetMotorSpeeds(1.0f, 0.0f);  // no change: not sent again
  pad->ResetHaptics();
  // The first pair was set before the pad was connected and is sent at the frame. (2, -1) is
  // clamped to (1, 0); asking for (1, 0) next equals that and is skipped; the reset sends zeros.
  const std::vector<std::pair<float, float>> expected = {{0.5f, 0.25f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
  EXPECT_EQ(backend.rumbles, expected) << "picked up on connect, clamped, only changes sent";

  input.SetCursorLockState(CursorLockMode::Locked);
  input.SetCursorVisible(false);
  EXPECT_EQ(backend.cursors.back(), std::make_pair(CursorLockMode::Locked, false));
  EXPECT_EQ(CursorLockModeName(input.cursorLockState()), "Locked");
  // The backend is a local while the input system belongs to the fixture and outlives it, so it
  // has to be detached before it goes out of scope.
  input.SetBackend(nullptr);
}

TEST_F(Devices, ADisabledDeviceReadsUntouchedAndIgnoresInput) {
  Touchscreen& ts = input.touchscreenDevice();
  ts.BeginTouch({1, 1});
  Frame();
  // Disabling takes effect at once, with no frame in between: the list is emptied and new touches
  // are refused with id 0. The key fed just before its device is disabled is dropped as well.
  ts.SetEnabled(false);
  EXPECT_TRUE(ts.touches().empty());
  EXPECT_EQ(ts.BeginTouch({2, 2}), 0);
  keys().SetKey(Key::A, true);
  keys().SetEnabled(false);
  Frame();
  EXPECT_FALSE(keys().IsPressed(Key::A));
}

}  // namespace
}  // namespace fw
