// How the car reads its throttle and tilt: the pad's triggers and stick against the requests
// that touch pads and scripts write, the driving keys, the finish line and a finished level.

#include <gtest/gtest.h>

#include "CarWorld.h"

namespace fw::game::testing {
namespace {

// Drives a spawned car with a simulated pad or keyboard and checks the throttle and tilt it ends
// up with. The tests let 30 steps pass, then write the controller's or level's fields and the
// device state, and run on so that the car reads both. The table sets the pad against values
// already stored in InputValue and turnInput; the tests after it cover held and released keys, the
// finish line and a shown results panel.
struct TriggerCase {
  const char* name;
  float lastInputBefore;
  float inputValueBefore;  ///< what touch or a script wrote
  float turnInput;
  float left, right, stickX;
  float inputValue, lastInput;
  float tilt;  ///< centreizontal as a multiple of turn
};

class CarInput : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(CarInput, TriggersAndStickAgainstTouchRequests) {
  const TriggerCase& c = GetParam();
  CarWorld w;
  // Setting the triggers connects the pad, which is present only from the next frame on. Doing it
  // here means the case's own values are seen in the single step below.
  w.Triggers(0, 0);
  w.Steps(30);
  CarController* car = w.car();
  car->lastInput = c.lastInputBefore;
  car->InputValue = c.inputValueBefore;
  car->turnInput = c.turnInput;
  w.Triggers(c.left, c.right);
  w.Stick(c.stickX);
  w.Steps(1);
  EXPECT_FLOAT_EQ(car->InputValue, c.inputValue);
  EXPECT_FLOAT_EQ(car->lastInput, c.lastInput);
  // At the 0.01 s step both requests are scaled by 20.
  EXPECT_NEAR(car->centreizontal, c.tilt * car->turn * 20.0f, 1e-3f);
  // The drive follows lastInput, not InputValue: after driving forward, triggers of 0.5 and 0.9
  // leave InputValue at 0.4, yet lastInput is 1 and the request is the full speed x 20.
  EXPECT_NEAR(car->speedInput, car->speed * c.lastInput * 20.0f, 1e-3f);
}

// Cases sit on both sides of a threshold: pulls of 0.05 and 0.04 leave the touch throttle of -1
// alone, while 0.06 replaces a throttle of 1 with -0.06.
INSTANTIATE_TEST_SUITE_P(
    Cases, CarInput,
    ::testing::Values(
        TriggerCase{"RightTriggerDrives", 0, 0, 0, 0, 0.8f, 0, 0.8f, 0.8f, 0},
        TriggerCase{"LeftTriggerReverses", 0, 0, 0, 0.6f, 0, 0, -0.6f, -0.6f, 0},
        TriggerCase{"BothAfterForwardIsFullForward", 0.5f, 0, 0, 0.5f, 0.9f, 0, 0.4f, 1, 0},
        TriggerCase{"BothFromRestCountsAsForward", 0, 0, 0, 0.3f, 0.3f, 0, 0, 1, 0},
        TriggerCase{"BothAfterReversingIsFullReverse", -0.4f, 0, 0, 0.9f, 0.5f, 0, -0.4f, -1, 0},
        TriggerCase{"ReleasedTriggersKeepATouchThrottle", 0, -1, 0, 0.05f, 0.04f, 0, -1, -1, 0},
        TriggerCase{"OneTriggerPastTheDeadZoneOnly", 0, 1, 0, 0.06f, 0, 0, -0.06f, -0.06f, 0},
        TriggerCase{"StickOfExactlyATenthGivesWayToTouch", 0, 0, -1, 0, 0, 0.1f, 0, 0, -1},
        TriggerCase{"StickPastATenthWins", 0, 0, -1, 0, 0, 0.5f, 0, 0, 0.5f},
        TriggerCase{"TouchTiltWithoutStick", 0, 0, 1, 0, 0, 0, 0, 0, 1}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return info.param.name; });

TEST(CarInputKeys, KeysWriteOnlyWhileHeldAndOnceOnRelease) {
  CarWorld w;
  w.Steps(30);
  CarController* car = w.car();
  Keyboard& keys = InputSystem::Main().keyboardDevice();

  keys.SetKey(Key::W, true);
  w.Steps(1);
  EXPECT_FLOAT_EQ(car->InputValue, 1);
  car->InputValue = 0.3f;  // a script fighting a held key loses
  w.Steps(1);
  EXPECT_FLOAT_EQ(car->InputValue, 1);
  keys.SetKey(Key::W, false);
  w.Steps(1);
  EXPECT_FLOAT_EQ(car->InputValue, 0);
  car->InputValue = 0.5f;  // an untouched key never overwrites the touch pads or scripts
  w.Steps(3);
  EXPECT_FLOAT_EQ(car->InputValue, 0.5f);

  keys.SetKey(Key::S, true);
  keys.SetKey(Key::D, true);
  w.Steps(1);
  EXPECT_FLOAT_EQ(car->InputValue, -1);
  EXPECT_FLOAT_EQ(car->turnInput, 1);
  keys.SetKey(Key::S, false);
  keys.SetKey(Key::D, false);
  w.Steps(1);
  EXPECT_FLOAT_EQ(car->InputValue, 0);
  EXPECT_FLOAT_EQ(car->turnInput, 0);
  car->turnInput = -1;
  w.Steps(3);
  EXPECT_FLOAT_EQ(car->turnInput, -1);
}

TEST(CarInputKeys, HeldThrottleKeyDrivesTheCarForward) {
  CarWorld w;
  w.Steps(30);
  InputSystem::Main().keyboardDevice().SetKey(Key::UpArrow, true);
  w.Seconds(2);
  EXPECT_GT(w.root()->position().x, 5.0f);
  EXPECT_GT(w.body()->velocity().x, 5.0f);
}

// The finish direction of -1 is set against a fully pulled right trigger, so a negative lastInput
// has to come from the level. The 123 is a marker: a step that still worked out the tilt from the
// stick or turnInput would overwrite it.
TEST(CarInputFinish, PastTheFinishTheCarDrivesItselfAndKeepsItsTilt) {
  CarWorld w;
  w.Steps(30);
  CarController* car = w.car();
  car->centreizontal = 123.0f;
  w.level->finishLine = true;
  w.level->finishDirection = -1;
  w.Triggers(0, 1);
  w.Stick(1);
  car->turnInput = 1;
  w.Steps(2);
  EXPECT_FLOAT_EQ(car->lastInput, -1);
  EXPECT_FLOAT_EQ(car->centreizontal, 123.0f);
  EXPECT_LT(car->speedInput, 0);
}

TEST(CarInputFinish, AShownResultsPanelStopsTheDrive) {
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    CarWorld w;
    w.Steps(30);
    GameObject* panel = GameObject::Create(won ? "Win" : "GameOver");
    (won ? w.level->winUI : w.level->gameoverUI) = panel;
    CarController* car = w.car();
    // Remembered from before the drive so that the check below can tell that the car stands still
    // without its drag being changed.
    const float drag = w.body()->drag();
    w.Triggers(0, 1);
    w.Seconds(1);
    EXPECT_FLOAT_EQ(car->InputValue, 0);
    EXPECT_FLOAT_EQ(w.body()->drag(), drag);
    EXPECT_NEAR(w.root()->position().x, 0.0f, 0.05f);
  }
}

}  // namespace
}  // namespace fw::game::testing
