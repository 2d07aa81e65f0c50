/*
 * Feeds simulated keyboards, mice, touches and gamepads to actions and checks the values, phases
 * and events that come out. A test builds an asset from rows of name, type, bindings and optional
 * interaction, enables it, changes device state and calls Frame(), which is when actions see the
 * change. One frame is 0.1 s, so hold times are counted in frames. Handlers have to be attached
 * before the frame whose events they should see, and a key must already be down in an earlier
 * frame to count as held before Enable().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputTestKit.h"

namespace fw {
namespace {

using testkit::ActionText;
using testkit::Composite;
using testkit::InputFixture;
using testkit::Plain;

// Counts an action's events.
struct Events {
  int started = 0, performed = 0, canceled = 0;
  // The handlers keep this object's address and are not removed here, so a copy would not be
  // counted into, and the object has to stay in place while the action sends events.
  explicit Events(InputAction& a) {
    a.started.Add([this](const InputActionContext&) { ++started; });
    a.performed.Add([this](const InputActionContext&) { ++performed; });
    a.canceled.Add([this](const InputActionContext&) { ++canceled; });
  }
};

class Actions : public InputFixture {};

// The actions share the A and D keys, so one row of key states tests the plain axis, the one-sided
// axis, the limited range and the winning side together.
TEST_F(Actions, CompositesGiveTheirValueFromTheirParts) {
  auto asset = Asset({
      {"axis",
       "Value",
       {Composite("1DAxis", {{"negative", "<Keyboard>/a"}, {"positive", "<Keyboard>/d"}})}},
      {"brake",
       "Button",
       {Composite("1DAxis(minValue=0)", {{"negative", ""}, {"positive", "<Keyboard>/d"}})}},
      {"ranged",
       "Value",
       {Composite("1DAxis(minValue=0)",
                  {{"negative", "<Keyboard>/a"}, {"positive", "<Keyboard>/d"}})}},
      {"positiveWins",
       "Value",
       {Composite("1DAxis(whichSideWins=1)",
                  {{"negative", "<Keyboard>/a"}, {"positive", "<Keyboard>/d"}})}},
  });
  asset->Enable();
  struct Case {
    bool a, d;
    float axis, brake, ranged, positiveWins;
  };
  // With both keys down, axis gives 1 - 1 = 0, while brake gives 1 because it does not listen to
  // A. With A alone, ranged gives 0 rather than -1, since minValue=0 bounds it from below.
  const Case cases[] = {
      {false, false, 0.0f, 0.0f, 0.0f, 0.0f},   // neither: the rest value, 0 even from 0..1
      {true, false, -1.0f, 0.0f, 0.0f, -1.0f},  // negative only
      {false, true, 1.0f, 1.0f, 1.0f, 1.0f},    // positive only
      {true, true, 0.0f, 1.0f, 0.0f, 1.0f},     // both cancel out unless a side wins
  };
  // Both keys are set in every row, so a row describes the whole state and nothing stays held from
  // the row before.
  for (const Case& c : cases) {
    keys().SetKey(Key::A, c.a);
    keys().SetKey(Key::D, c.d);
    Frame();
    const std::string label = std::string("a=") + (c.a ? "1" : "0") + " d=" + (c.d ? "1" : "0");
    EXPECT_EQ(Action(*asset, "axis").ReadValue<float>(), c.axis) << label;
    EXPECT_EQ(Action(*asset, "brake").ReadValue<float>(), c.brake) << label;
    // The rows produce only 0 and 1 for brake, so this ties the pressed state to the value without
    // testing the exact press point.
    EXPECT_EQ(Action(*asset, "brake").IsPressed(), c.brake > 0.5f) << label;
    EXPECT_EQ(Action(*asset, "ranged").ReadValue<float>(), c.ranged) << label;
    EXPECT_EQ(Action(*asset, "positiveWins").ReadValue<float>(), c.positiveWins) << label;
  }
}

TEST_F(Actions, VectorCompositesAndAnalogPartsKeepTheirScale) {
  // Parts are matched by name and not by position: throttle lists its positive part first and
  // still comes out negative for the left trigger.
  auto asset = Asset({
      {"move",
       "Value",
       {Composite("2DVector", {{"up", "<Keyboard>/w"},
                               {"down", "<Keyboard>/s"},
                               {"left", "<Keyboard>/a"},
                               {"right", "<Keyboard>/d"}})}},
      {"mouseX",
       "Value",
       {Composite("1DAxis",
                  {{"negative", "<Mouse>/delta/left"}, {"positive", "<Mouse>/delta/right"}})}},
      {"throttle",
       "Value",
       {Composite("1DAxis", {{"positive", "<Gamepad>/rightTrigger"},
                             {"negative", "<Gamepad>/leftTrigger"}})}},
  });
  asset->Enable();
  // The pad is connected after the asset was enabled, so bindings must also pick up devices that
  // arrive later.
  Gamepad* pad = input.ConnectGamepad(GamepadKind::Other, "pad");
  keys().SetKey(Key::W, true);
  keys().SetKey(Key::D, true);
  input.mouseDevice().MoveBy({-12.0f, 3.0f});
  pad->SetAxis(GamepadAxis::LeftTrigger, 0.25f);
  Frame();
  Vector2 move = Action(*asset, "move").ReadValue<Vector2>();
  // Up and right together would be (1, 1), of length 1.414; the composite scales it to length 1,
  // which makes each part 1/sqrt(2) = 0.7071. A diagonal is thus no faster than a straight move.
  EXPECT_NEAR(move.x, 0.70710677f, 1e-6f);
  EXPECT_NEAR(move.y, 0.70710677f, 1e-6f);
  EXPECT_EQ(Action(*asset, "mouseX").ReadValue<float>(), -12.0f) << "pixels, not clamped";
  // The analog amount passes through the composite: 0 from the right trigger minus 0.25 from the
  // left one.
  EXPECT_EQ(Action(*asset, "throttle").ReadValue<float>(), -0.25f);
  EXPECT_EQ(Action(*asset, "throttle").activeDevice(), pad);
  Frame();
  EXPECT_EQ(Action(*asset, "mouseX").ReadValue<float>(), 0.0f) << "movement is per frame";
}

TEST_F(Actions, PressPerformsOnThePressAndHoldAfterItsDuration) {
  // All three actions read the same key, so their timing is compared on one press. "hold" has its
  // interaction on the action and "quickHold" on the binding; both places must work.
  auto asset = Asset({
      {"tap", "Button", {Plain("<Keyboard>/space", "Press")}},
      {"hold", "Value", {Plain("<Keyboard>/space")}, "Hold"},
      {"quickHold", "Button", {Plain("<Keyboard>/space", "Hold(duration=0.15)")}},
  });
  asset->Enable();
  Events tap(Action(*asset, "tap")), hold(Action(*asset, "hold")),
      quick(Action(*asset, "quickHold"));
  keys().SetKey(Key::Space, true);
  Frame();  // t = 0.1: down
  EXPECT_EQ(tap.performed, 1);
  EXPECT_EQ(hold.started, 1);
  EXPECT_EQ(hold.performed, 0);
  EXPECT_EQ(Action(*asset, "hold").phase(), InputActionPhase::Started);
  EXPECT_EQ(Action(*asset, "hold").ReadValue<float>(), 1.0f)
      << "the value does not wait for the hold";
  // A duration of 0.15 s falls between two frames, so quickHold performs on the first frame at or
  // past it. The default duration has not passed after 0.3 s but has after 0.4 s, which is why the
  // checks below step one frame at a time.
  Frame(2);  // t = 0.3: held 0.2 s
  EXPECT_EQ(quick.performed, 1);
  EXPECT_EQ(hold.performed, 0);
  Frame();  // t = 0.4: held 0.3 s
  EXPECT_EQ(hold.performed, 0);
  Frame();  // t = 0.5: held 0.4 s
  EXPECT_EQ(hold.performed, 1);
  EXPECT_TRUE(Action(*asset, "hold").triggered());
  Frame(3);
  EXPECT_EQ(hold.performed, 1) << "once per hold";
  EXPECT_EQ(tap.performed, 1);
  // Letting go sends canceled even after the hold was performed, so canceled marks the end of the
  // press and not a failed hold.
  keys().SetKey(Key::Space, false);
  Frame();
  EXPECT_EQ(hold.canceled, 1);
  EXPECT_EQ(tap.canceled, 1);

  // Two frames hold the key for 0.1 s only, and the release comes one frame later. The second
  // press therefore adds a started and a canceled but no performed.
  keys().SetKey(Key::Space, true);  // let go before the hold time
  Frame(2);
  keys().SetKey(Key::Space, false);
  Frame();
  EXPECT_EQ(hold.started, 2);
  EXPECT_EQ(hold.performed, 1);
  EXPECT_EQ(hold.canceled, 2);
}

TEST_F(Actions, InitialStateIsPickedUpOnlyWhereTheActionAsksForIt) {
  auto asset = Asset({
      {"value", "Value", {Plain("<Keyboard>/w")}, "", true},
      {"button", "Button", {Plain("<Keyboard>/w")}},
  });
  InputAction& value = Action(*asset, "value");
  InputAction& button = Action(*asset, "button");
  Events buttonEvents(button);
  keys().SetKey(Key::W, true);
  // This frame makes W held before the asset is enabled. Without it the press would first be seen
  // afterwards and would count as a new press for both actions.
  Frame();
  asset->Enable();  // with W already down
  Frame();
  EXPECT_EQ(value.ReadValue<float>(), 1.0f);
  EXPECT_TRUE(value.WasPressedThisFrame());
  EXPECT_EQ(button.ReadValue<float>(), 0.0f) << "a button ignores a key held before it was enabled";
  EXPECT_EQ(buttonEvents.performed, 0);
  // The button needs to see the key up in one frame and down in a later one before it counts, so
  // the release gets a frame of its own.
  keys().SetKey(Key::W, false);
  Frame();
  keys().SetKey(Key::W, true);
  Frame();
  EXPECT_EQ(buttonEvents.performed, 1) << "until it is pressed anew";
  EXPECT_TRUE(button.IsPressed());
}

TEST_F(Actions, OnePressGivesOnePerformedWhateverTheBindings) {
  auto asset = Asset({{"right",
                       "Button",
                       {Plain("<Keyboard>/rightArrow", "Press"), Plain("<Keyboard>/d", "Press")}}});
  asset->Enable();
  InputAction& right = Action(*asset, "right");
  Events events(right);
  // Trace: D down performs once; the arrow joins in and adds nothing; D up leaves the action
  // pressed by the arrow; arrow up cancels. The arrow's second press and release give the second
  // performed and the second canceled. An action is thus pressed while at least one of its
  // bindings is.
  const std::vector<std::pair<Key, bool>> script = {
      {Key::D, true},           {Key::RightArrow, true}, {Key::D, false},
      {Key::RightArrow, false}, {Key::RightArrow, true}, {Key::RightArrow, false}};
  std::vector<int> performed;
  for (auto [key, down] : script) {
    keys().SetKey(key, down);
    Frame(3);  // held for a while: no repeats
    performed.push_back(events.performed);
  }
  EXPECT_EQ(performed, (std::vector<int>{1, 1, 1, 1, 2, 2}));
  EXPECT_EQ(events.canceled, 2);
}

TEST_F(Actions, NintendoPadsSwapEastAndSouth) {
  auto asset = Asset({
      {"nintendoA", "Button", {Plain("<SwitchProControllerHID>/buttonEast", "Press")}},
      {"nintendoB", "Button", {Plain("<SwitchProControllerHID>/buttonSouth", "Press")}},
      {"south", "Button", {Plain("<Gamepad>/buttonSouth", "Press")}},
      {"submit", "Button", {Plain("*/{Submit}")}},
      {"cancel", "Button", {Plain("*/{Cancel}")}},
  });
  asset->Enable();
  struct Case {
    GamepadKind kind;
    GamepadButton button;
    std::vector<std::string> pressed;
  };
  // Only the usages change with the kind of pad: Submit is East on a Nintendo pad but South on a
  // PlayStation one, and Cancel is South on Nintendo but East on Xbox. The path buttonSouth still
  // means the South button on a Nintendo pad.
  const Case cases[] = {
      {GamepadKind::Nintendo, GamepadButton::East, {"nintendoA", "submit"}},
      {GamepadKind::Nintendo, GamepadButton::South, {"nintendoB", "south", "cancel"}},
      {GamepadKind::Xbox, GamepadButton::East, {"cancel"}},
      {GamepadKind::PlayStation, GamepadButton::South, {"south", "submit"}},
  };
  for (const Case& c : cases) {
    Gamepad* pad = input.ConnectGamepad(c.kind, "pad");
    pad->SetButton(c.button, true);
    Frame();
    std::vector<std::string> pressed;
    // Names are gathered in the order the asset lists its actions, so the expected lists above
    // have to follow that order too.
    for (InputAction* a : *asset) {
      if (a->WasPressedThisFrame()) pressed.push_back(a->name());
    }
    EXPECT_EQ(pressed, c.pressed) << GamepadKindName(c.kind) << " " << GamepadButtonName(c.button);
    // The pad is removed, and a frame run, before the next row connects another, so one pad at a
    // time can drive the actions.
    input.DisconnectGamepad(pad);
    Frame();
  }
}

TEST_F(Actions, PassThroughReportsEveryChangeOfTheLastControlMoved) {
  auto asset = Asset({{"point",
                       "PassThrough",
                       {Plain("<Mouse>/position"), Plain("<Touchscreen>/touch*/position")},
                       "",
                       true}});
  InputAction& point = Action(*asset, "point");
  std::vector<Vector2> seen;
  point.performed.Add([&](const InputActionContext& c) { seen.push_back(c.ReadValue<Vector2>()); });
  input.SetTouchscreenPresent(true);
  // The mouse stands far from the origin and the touch below starts close to it. Choosing the
  // control with the largest value would keep (100, 200), so this tells the last moved from the
  // largest.
  input.mouseDevice().SetPosition({100, 200});
  Frame();
  asset->Enable();
  Frame();  // the initial state: the mouse already stands somewhere
  input.touchscreenDevice().BeginTouch({5, 6});
  Frame();
  EXPECT_EQ(point.ReadValue<Vector2>(), (Vector2{5, 6}))
      << "the touch moved last, not the farthest";
  input.mouseDevice().SetPosition({101, 200});
  Frame();
  Frame();  // nothing changes: nothing is reported
  EXPECT_EQ(seen, (std::vector<Vector2>{{100, 200}, {5, 6}, {101, 200}}));
}

TEST_F(Actions, BindingMasksAndDeviceListsNarrowTheBindings) {
  // Groups are separated by ';', and the leading one in ";Gamepad" does not stop the name from
  // matching.
  auto asset =
      Asset({{"go",
              "Button",
              {Plain("<Keyboard>/enter", "", "Keyboard&Mouse"),
               Plain("<Gamepad>/buttonSouth", "", ";Gamepad"), Plain("<Keyboard>/space")}}});
  asset->Enable();
  InputAction& go = Action(*asset, "go");
  Gamepad* first = input.ConnectGamepad(GamepadKind::Xbox, "first");
  Gamepad* second = input.ConnectGamepad(GamepadKind::Xbox, "second");
  asset->SetBindingMask(InputBinding::MaskByGroup("Gamepad"));
  struct Step {
    Key key;
    Gamepad* pad;
    bool pressed;
  };
  const Step steps[] = {
      {Key::Enter, nullptr, false},  // not in the group
      {Key::Space, nullptr, true},   // a binding with no groups passes any group mask
      {Key::None, second, true},
  };
  for (const Step& s : steps) {
    if (s.key != Key::None) keys().SetKey(s.key, true);
    if (s.pad) s.pad->SetButton(GamepadButton::South, true);
    Frame();
    EXPECT_EQ(go.IsPressed(), s.pressed) << KeyName(s.key);
    // Everything is released and a frame run after each step, so a press left from one step cannot
    // make the next one pass.
    keys().ReleaseAll();
    second->ReleaseAll();
    Frame();
  }
  // The group mask stays in force. Both pads pass it and match the same binding, so only the
  // device list can tell them apart.
  asset->SetDevices(DeviceList{first});
  second->SetButton(GamepadButton::South, true);
  Frame();
  EXPECT_FALSE(go.IsPressed()) << "only the listed pad counts";
  first->SetButton(GamepadButton::South, true);
  Frame();
  EXPECT_TRUE(go.IsPressed());
}

TEST_F(Actions, AssetsFromTheSameDataAreIndependent) {
  const std::vector<ActionText> text = {{"jump", "Button", {Plain("<Keyboard>/space", "Press")}}};
  auto one = Asset(text), two = Asset(text);
  Events first(Action(*one, "jump")), second(Action(*two, "jump"));
  one->Enable();
  keys().SetKey(Key::Space, true);
  Frame();
  EXPECT_EQ(first.performed, 1);
  EXPECT_EQ(second.performed, 0);
  EXPECT_FALSE(Action(*two, "jump").IsPressed());
  EXPECT_EQ(Action(*two, "jump").ReadValue<float>(), 0.0f) << "a disabled action reads 0";
  // Contains() goes by the action object and not by its name, for both assets have a "jump".
  EXPECT_FALSE(one->Contains(&Action(*two, "jump")));
}

TEST_F(Actions, DisablingCancelsWhatIsInProgress) {
  auto asset = Asset({{"hold", "Button", {Plain("<Keyboard>/space", "Hold")}}});
  InputAction& hold = Action(*asset, "hold");
  Events events(hold);
  asset->Enable();
  keys().SetKey(Key::Space, true);
  Frame();
  ASSERT_EQ(hold.phase(), InputActionPhase::Started);
  // The cancel is sent from inside Disable(): the count is checked without another frame. A second
  // Disable() finds nothing in progress and sends nothing.
  asset->Disable();
  EXPECT_EQ(events.canceled, 1);
  EXPECT_EQ(hold.phase(), InputActionPhase::Disabled);
  asset->Disable();
  EXPECT_EQ(events.canceled, 1) << "only once";
}

TEST_F(Actions, HandlersMayChangeActionsAndAssetsWhileEventsAreSent) {
  // "back" and "pause" listen to the same key, so both are due in the same frame, with "back"
  // first. Its handler disables "pause" in between, and an event already due must then be dropped.
  auto menu = Asset({{"back", "Button", {Plain("<Keyboard>/escape", "Press")}},
                     {"pause", "Button", {Plain("<Keyboard>/escape", "Press")}}});
  auto doomed = Asset({{"back", "Button", {Plain("<Keyboard>/escape", "Press")}}});
  menu->Enable();
  doomed->Enable();
  InputAction& back = Action(*menu, "back");
  InputAction& pause = Action(*menu, "pause");
  int backClicks = 0, pauseClicks = 0, doomedClicks = 0;
  // The handler needs its own id to remove itself, but Add() returns the id only after the lambda
  // is made. Capturing self by reference lets the lambda read the value stored later.
  int self = 0;
  self = back.performed.Add([&](const InputActionContext&) {
    ++backClicks;
    back.performed.Remove(self);  // a handler removing itself
    pause.Disable();              // closing the panel the other button sits on
  });
  pause.performed.Add([&](const InputActionContext&) { ++pauseClicks; });
  Action(*doomed, "back").performed.Add([&](const InputActionContext&) {
    ++doomedClicks;
    doomed.reset();  // an asset destroyed by its own event
  });
  // This second handler must not run: the first one destroys the action while its event is being
  // sent, so doomedClicks stays at 1.
  Action(*doomed, "back").performed.Add([&](const InputActionContext&) { ++doomedClicks; });
  keys().SetKey(Key::Escape, true);
  Frame();
  EXPECT_EQ(backClicks, 1);
  EXPECT_EQ(pauseClicks, 0) << "disabled before its turn came";
  EXPECT_EQ(doomedClicks, 1);
  EXPECT_EQ(doomed, nullptr);
  // "back" itself is still enabled, so a second press of Escape would raise backClicks to 2 if the
  // handler had not really been removed.
  keys().SetKey(Key::Escape, false);
  Frame();
  keys().SetKey(Key::Escape, true);
  Frame();
  EXPECT_EQ(backClicks, 1);
}

}  // namespace
}  // namespace fw
