/*
 * Checks CarInputs, the wrapper around the game's input asset, from the shape of the asset to the
 * values its actions give. The fixture presses keys, pads, mouse and touch on the main
 * InputSystem, and Frame then updates that system so that enabled actions see the change. Further
 * tests cover independence between wrappers, callback receivers, disposal, the content folder and
 * damaged assets, using altered copies of the real file. Since the system and the content root are
 * shared by the whole process, each test has to leave them as it found them.
 */
#include "input/CarInputs.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/content/ContentRoot.h"

namespace fw::game {
namespace {

// The system is shared by every test in the process, so it is reset on both sides: a key held or a
// pad connected in one test must not reach the next.
class CarInputsTest : public ::testing::Test {
 protected:
  void SetUp() override { input.Reset(); }
  void TearDown() override { input.Reset(); }
  // Device changes show in the actions only after an update. Each one moves the clock on by 0.1,
  // so time never stands still or runs back within a test.
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i)
      input.Update(now += 0.1);
  }
  Keyboard& keys() { return input.keyboardDevice(); }

  InputSystem& input = InputSystem::Main();
  double now = 0.0;
};

// A file that cannot be opened gives empty text, which WriteVariant then reports as a piece it did
// not find.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A copy of the asset with a piece of text replaced wherever it stands, in a file of the
// test's own.
std::string WriteVariant(const std::string& from, const std::string& to) {
  std::string text = ReadFile(CarInputs::AssetPath());
  // Without this, a piece that no longer stands in the asset would give an unchanged copy, and the
  // test using it would check nothing.
  EXPECT_NE(text.find(from), std::string::npos) << from;
  // The search resumes behind the inserted text. One caller turns "maps": [ into "maps": [[, which
  // contains the searched piece again, so resuming at the same place would never end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  // The process id keeps test processes running side by side apart. Within one process every
  // variant has the same path, so a new one overwrites the last.
  std::string path = ::testing::TempDir() + "carInputs_" + std::to_string(::getpid()) + ".json";
  std::ofstream(path) << text;
  return path;
}

struct ActionShape {
  const char* name;
  InputActionType type;
  const char* interactions;
  bool initialStateCheck;
};

TEST_F(CarInputsTest, TheAssetHoldsBothMapsWithEveryActionInOrder) {
  CarInputs w;
  ASSERT_EQ(w.error(), "");
  using T = InputActionType;
  const ActionShape car[] = {
      {"moveH", T::Value, "Hold", true},
      {"moveV", T::Value, "Hold", true},
      {"brake", T::Button, "", false},
      {"up_down", T::Button, "", false},
      {"ControllerMove", T::PassThrough, "", true},
      {"ButtonA", T::Button, "", false},
      {"EscapeB", T::Button, "", false},
      {"WebEscape", T::Button, "", false},
      {"WebPause", T::Button, "", false},
      {"EnterA", T::Button, "", false},
      {"Right", T::Button, "", false},
      {"Left", T::Button, "", false},
      {"ButtonB", T::Button, "", false},
      {"ButtonX", T::Button, "", false},
      {"ButtonRb", T::Button, "", false},
      {"ButtonLb", T::Button, "", false},
      {"ButtonStart", T::Button, "", false},
      {"LStick", T::Value, "", true},
      {"MouseX", T::Value, "", true},
      {"FingerX", T::Value, "", true},
      {"ScreenShoot", T::Button, "", false},
      {"ButtonA_Nintendo", T::Button, "", false},
      {"ButtonB_Nintendo", T::Button, "", false},
  };
  const ActionShape ui[] = {
      {"Navigate", T::PassThrough, "", false},
      {"Submit", T::Button, "", false},
      {"Cancel", T::Button, "", false},
      {"Point", T::PassThrough, "", true},
      {"Click", T::PassThrough, "", true},
      {"ScrollWheel", T::PassThrough, "", false},
      {"MiddleClick", T::PassThrough, "", false},
      {"RightClick", T::PassThrough, "", false},
      {"TrackedDevicePosition", T::PassThrough, "", false},
      {"TrackedDeviceOrientation", T::PassThrough, "", false},
  };
  // The count is asserted before the loop, which indexes the map by the length of the table. A
  // failed assertion leaves only this lambda, so the other map is still checked.
  auto check = [](InputActionMap& map, const auto& shapes, size_t bindingEntries) {
    ASSERT_EQ(map.actions().size(), std::size(shapes)) << map.name();
    EXPECT_EQ(map.bindings().size(), bindingEntries) << map.name();
    for (size_t i = 0; i < std::size(shapes); ++i) {
      const InputAction& a = *map.actions()[i];
      EXPECT_EQ(a.name(), shapes[i].name);
      EXPECT_EQ(a.type(), shapes[i].type) << a.name();
      EXPECT_EQ(a.interactions(), shapes[i].interactions) << a.name();
      EXPECT_EQ(a.initialStateCheck(), shapes[i].initialStateCheck) << a.name();
    }
  };
  // Binding entries outnumber actions because a composite counts once for itself and once for each
  // part: moveV alone has three axes of two parts, which makes 9.
  check(*w.m_carAction, car, 58);
  check(*w.m_UI, ui, 40);
  EXPECT_TRUE(w.controlSchemes().empty());
  EXPECT_TRUE(w.m_CarActionActionsCallbackInterfaces.empty());

  const std::vector<InputAction*> carFields = {
      w.m_carAction_moveH,           w.m_carAction_moveV,
      w.m_carAction_brake,           w.m_carAction_up_down,
      w.m_carAction_ControllerMove,  w.m_carAction_ButtonA,
      w.m_carAction_EscapeB,         w.m_carAction_WebEscape,
      w.m_carAction_WebPause,        w.m_carAction_EnterA,
      w.m_carAction_Right,           w.m_carAction_Left,
      w.m_carAction_ButtonB,         w.m_carAction_ButtonX,
      w.m_carAction_ButtonRb,        w.m_carAction_ButtonLb,
      w.m_carAction_ButtonStart,     w.m_carAction_LStick,
      w.m_carAction_MouseX,          w.m_carAction_FingerX,
      w.m_carAction_ScreenShoot,     w.m_carAction_ButtonA_Nintendo,
      w.m_carAction_ButtonB_Nintendo};
  // Compares pointers, so each field must be the very action the map holds, at the same place in
  // the order. A field wired to its neighbour fails here.
  EXPECT_EQ(carFields, w.m_carAction->actions());
  const std::vector<InputAction*> uiFields = {w.m_UI_Navigate,
                                              w.m_UI_Submit,
                                              w.m_UI_Cancel,
                                              w.m_UI_Point,
                                              w.m_UI_Click,
                                              w.m_UI_ScrollWheel,
                                              w.m_UI_MiddleClick,
                                              w.m_UI_RightClick,
                                              w.m_UI_TrackedDevicePosition,
                                              w.m_UI_TrackedDeviceOrientation};
  EXPECT_EQ(uiFields, w.m_UI->actions());

  auto view = w.carAction();
  EXPECT_EQ(&view.up_down(), w.m_carAction_up_down);
  EXPECT_EQ(&view.FingerX(), w.m_carAction_FingerX);
  EXPECT_EQ(&w.UI().TrackedDeviceOrientation(), w.m_UI_TrackedDeviceOrientation);

  // Ids go into one set across both maps, so an id shared between a map, an action and a binding
  // shrinks the set. The total is 2 maps, 33 actions and 98 bindings, 133 in all.
  std::set<std::string> ids;
  size_t entries = 0;
  for (InputActionMap* map : w.asset().actionMaps()) {
    ids.insert(map->id());
    for (InputAction* a : map->actions())
      ids.insert(a->id());
    for (const InputBinding& b : map->bindings())
      ids.insert(b.id);
    entries += 1 + map->actions().size() + map->bindings().size();
  }
  EXPECT_EQ(ids.size(), entries) << "every map, action and binding has its own id";
  // A single empty id would still count as distinct above, so it is ruled out here.
  EXPECT_EQ(ids.count(""), 0u);
}

TEST_F(CarInputsTest, BindingsStandAsTheAssetOrdersThem) {
  CarInputs w;
  // Writes each entry as name=path. A composite's name and its parts' roles come before the sign,
  // while a plain binding has no name and starts with it.
  auto paths = [](const InputAction& a) {
    std::vector<std::string> out;
    for (const InputBinding& b : a.bindings())
      out.push_back(b.name + "=" + b.path);
    return out;
  };
  EXPECT_EQ(
      paths(*w.m_carAction_moveV),
      (std::vector<std::string>{
          "vertical=1DAxis", "positive=<Keyboard>/w", "negative=<Keyboard>/s",
          "verticalKeys=1DAxis", "positive=<Keyboard>/upArrow", "negative=<Keyboard>/downArrow",
          "1D Axis=1DAxis", "positive=<Gamepad>/rightTrigger", "negative=<Gamepad>/leftTrigger"}));
  // The brake axis has no negative control and a lower limit of 0, so space moves it between 0 and
  // 1.
  EXPECT_EQ(paths(*w.m_carAction_brake),
            (std::vector<std::string>{"jump=1DAxis(minValue=0)",
                                      "negative=", "positive=<Keyboard>/space"}));
  EXPECT_EQ(paths(*w.m_carAction_ButtonA_Nintendo),
            (std::vector<std::string>{"=<SwitchProControllerHID>/buttonEast"}));
  EXPECT_EQ(paths(*w.m_carAction_ButtonB_Nintendo),
            (std::vector<std::string>{"=<SwitchProControllerHID>/buttonSouth"}));
  const auto& ui = w.m_UI->bindings();
  EXPECT_EQ(ui[1].path, "<Gamepad>/leftStick/up");
  EXPECT_EQ(ui[2].path, "<Gamepad>/rightStick/up");
  // The composite itself names no group; its parts do, with a leading semicolon that is kept as
  // the asset writes it.
  EXPECT_EQ(ui[0].groups, "");
  EXPECT_EQ(ui[1].groups, ";Gamepad");
  EXPECT_EQ(w.m_UI_Submit->bindings()[0].groups, "Keyboard&Mouse;Gamepad;Touch;Joystick;XR");
}

TEST_F(CarInputsTest, DesktopDrivingKeysGiveThrottleTiltAndBrake) {
  CarInputs w;
  w.Enable();
  struct Case {
    Key key;
    float moveV, moveH, brake;
  };
  // Each row expects zeros for the axes its key does not drive, so a key bound to a second action
  // by mistake fails. The last row presses no real key and checks that everything rests at 0.
  const Case cases[] = {
      {Key::W, 1, 0, 0},          {Key::S, -1, 0, 0},         {Key::UpArrow, 1, 0, 0},
      {Key::DownArrow, -1, 0, 0}, {Key::A, 0, -1, 0},         {Key::D, 0, 1, 0},
      {Key::LeftArrow, 0, -1, 0}, {Key::RightArrow, 0, 1, 0}, {Key::Space, 0, 0, 1},
      {Key::None, 0, 0, 0},
  };
  for (const Case& c : cases) {
    keys().SetKey(c.key, true);
    Frame();
    EXPECT_EQ(w.m_carAction_moveV->ReadValue<float>(), c.moveV) << KeyName(c.key);
    EXPECT_EQ(w.carAction().moveH().ReadValue<float>(), c.moveH) << KeyName(c.key);
    EXPECT_EQ(w.m_carAction_brake->ReadValue<float>(), c.brake) << KeyName(c.key);
    // The device is checked on whichever of the two axes has moved. Space and the empty key move
    // neither, so they are left out.
    if (c.key != Key::None && c.key != Key::Space) {
      EXPECT_EQ(w.m_carAction_moveV->magnitude() > 0 ? w.m_carAction_moveV->activeDevice()
                                                     : w.m_carAction_moveH->activeDevice(),
                input.keyboard());
    }
    // The release needs its own frame, or the next row would still read this key.
    keys().SetKey(c.key, false);
    Frame();
  }
}

TEST_F(CarInputsTest, TheMenuTurntableReadsSticksMouseAndFinger) {
  CarInputs w;
  w.Enable();
  Gamepad* pad = input.ConnectGamepad(GamepadKind::Xbox, "pad");
  input.SetTouchscreenPresent(true);
  pad->SetRightStick({-0.6f, 0.0f});
  input.mouseDevice().MoveBy({7.0f, 0.0f});
  // The finger goes down a frame before it moves, so the next frame has an earlier position to
  // measure from: 91 - 100 gives -9.
  int finger = input.touchscreenDevice().BeginTouch({100, 100});
  Frame();
  input.touchscreenDevice().MoveTouch(finger, {91, 100});
  Frame();
  auto view = w.carAction();
  EXPECT_FLOAT_EQ(view.LStick().ReadValue<float>(), -0.6f);
  // Mouse movement counts for one frame only, while the stick keeps its value for as long as it is
  // held.
  EXPECT_FLOAT_EQ(view.MouseX().ReadValue<float>(), 0.0f) << "the mouse moved last frame";
  EXPECT_FLOAT_EQ(view.FingerX().ReadValue<float>(), -9.0f);
  input.mouseDevice().MoveBy({7.0f, 0.0f});
  Frame();
  // The result is 7 and not 14, so movement from the earlier frame is not added in.
  EXPECT_FLOAT_EQ(view.MouseX().ReadValue<float>(), 7.0f);
}

TEST_F(CarInputsTest, NintendoPadsPerformTheirOwnAAndB) {
  CarInputs w;
  w.Enable();
  struct Case {
    GamepadKind kind;
    GamepadButton button;
    bool a, b, nintendoA, nintendoB;
  };
  // ButtonA and ButtonB go by position, south and east, on every pad. Nintendo prints A on the
  // east button and B on the south one, so east there triggers ButtonB and ButtonA_Nintendo
  // together, and code listening to both sets must expect two actions for one press.
  const Case cases[] = {
      {GamepadKind::Nintendo, GamepadButton::East, false, true, true, false},
      {GamepadKind::Nintendo, GamepadButton::South, true, false, false, true},
      {GamepadKind::Xbox, GamepadButton::East, false, true, false, false},
      {GamepadKind::PlayStation, GamepadButton::South, true, false, false, false},
  };
  for (const Case& c : cases) {
    Gamepad* pad = input.ConnectGamepad(c.kind, "pad");
    pad->SetButton(c.button, true);
    Frame();
    const std::string label =
        std::string(GamepadKindName(c.kind)) + " " + std::string(GamepadButtonName(c.button));
    EXPECT_EQ(w.m_carAction_ButtonA->triggered(), c.a) << label;
    EXPECT_EQ(w.m_carAction_ButtonB->triggered(), c.b) << label;
    EXPECT_EQ(w.m_carAction_ButtonA_Nintendo->triggered(), c.nintendoA) << label;
    EXPECT_EQ(w.m_carAction_ButtonB_Nintendo->triggered(), c.nintendoB) << label;
    // The button is still held at this point, so the pad has to go before the next row connects
    // another.
    input.DisconnectGamepad(pad);
    Frame();
  }
}

TEST_F(CarInputsTest, TwoWrappersAreIndependent) {
  // The car enables its whole asset; a menu button enables only the pair it listens to.
  CarInputs car, button;
  car.Enable();
  button.m_carAction_ButtonB->Enable();
  button.m_carAction_EscapeB->Enable();
  int clicks = 0, carEscapes = 0;
  // Both actions raise the same counter, as one menu button would react to either the key or the
  // pad.
  for (InputAction* a : {button.m_carAction_ButtonB, button.m_carAction_EscapeB}) {
    a->performed.Add([&clicks](const InputActionContext&) { ++clicks; });
  }
  car.m_carAction_EscapeB->performed.Add(
      [&carEscapes](const InputActionContext&) { ++carEscapes; });
  EXPECT_FALSE(button.m_carAction_moveH->enabled()) << "enabling one wrapper enables no other";

  // Only the car's own actions stop. The other wrapper's EscapeB has the same name and the same
  // key but is a separate action, and it must go on working.
  car.Disable();  // the car is disabled
  keys().SetKey(Key::Escape, true);
  Frame(5);  // held: still one click
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(carEscapes, 0);
  keys().SetKey(Key::Escape, false);
  Gamepad* pad = input.ConnectGamepad(GamepadKind::Xbox, "pad");
  pad->SetButton(GamepadButton::East, true);
  Frame();
  // The key release and the pad press arrive in the same frame; only the press performs, so the
  // count goes from 1 to 2.
  EXPECT_EQ(clicks, 2);
  // Membership goes by object, not by name: both wrappers have an EscapeB, but each contains only
  // its own.
  EXPECT_FALSE(button.Contains(car.m_carAction_EscapeB));
  EXPECT_TRUE(car.Contains(car.m_carAction_EscapeB));
}

TEST_F(CarInputsTest, EnumerationAndLookups) {
  CarInputs w;
  std::vector<InputAction*> all(w.begin(), w.end());
  // The walk covers the 23 car actions and then the 10 UI actions, in asset order.
  ASSERT_EQ(all.size(), 33u);
  EXPECT_EQ(all.front(), w.m_carAction_moveH);
  EXPECT_EQ(all.back(), w.m_UI_TrackedDeviceOrientation);
  EXPECT_EQ(w.FindAction("UI/Click"), w.m_UI_Click);
  // A name can be given with its map or bare. A failed lookup gives null, or throws when the
  // second argument asks for it.
  EXPECT_EQ(w.FindAction("LStick"), w.m_carAction_LStick);
  EXPECT_EQ(w.FindAction("Jump"), nullptr);
  EXPECT_THROW(w.FindAction("carAction/Jump", true), InputLookupError);
}

TEST_F(CarInputsTest, BindingMaskAndDevicesNarrowTheWholeAsset) {
  CarInputs w;
  w.Enable();
  Gamepad* pad = input.ConnectGamepad(GamepadKind::Xbox, "pad");
  // The mask lets through bindings in the named group and also those that name no group, so it
  // narrows the UI map but leaves the car map's pad buttons working.
  w.SetBindingMask(InputBinding::MaskByGroup("Keyboard&Mouse"));
  ASSERT_TRUE(w.bindingMask());
  pad->SetButton(GamepadButton::DpadUp, true);
  Frame();
  EXPECT_EQ(w.UI().Navigate().ReadValue<Vector2>(), Vector2{})
      << "the d-pad is in the Gamepad group";
  EXPECT_TRUE(w.m_carAction_ButtonA->enabled());
  pad->SetButton(GamepadButton::South, true);
  Frame();
  EXPECT_TRUE(w.m_carAction_ButtonA->IsPressed()) << "carAction bindings name no group";
  keys().SetKey(Key::W, true);
  Frame();
  EXPECT_EQ(w.UI().Navigate().ReadValue<Vector2>(), (Vector2{0, 1}));

  // South and W are both still held from above. With the mask gone, only the device list can
  // explain why one action falls silent and the other stays pressed.
  w.SetBindingMask(std::nullopt);
  w.SetDevices(DeviceList{input.keyboard()});
  Frame();
  EXPECT_FALSE(w.m_carAction_ButtonA->IsPressed()) << "the pad is not in the list";
  EXPECT_TRUE(w.m_carAction_moveV->IsPressed());
}

// Records the phase of each start button event. It overrides one callback and leaves the rest to
// the interface's own bodies.
struct Receiver : ICarActionActions {
  std::vector<std::string> calls;
  void OnButtonStart(const InputActionContext& c) override {
    calls.push_back(c.performed() ? "performed" : c.started() ? "started" : "canceled");
  }
};

TEST_F(CarInputsTest, CallbackReceiversGetEveryEventUntilRemoved) {
  CarInputs w;
  w.Enable();
  Receiver r;
  auto view = w.carAction();
  view.AddCallbacks(&r);
  // If a repeated receiver were taken twice, the single press and release below would give six
  // calls instead of three.
  view.AddCallbacks(&r);  // once is enough
  EXPECT_EQ(w.m_CarActionActionsCallbackInterfaces.size(), 1u);
  Gamepad* pad = input.ConnectGamepad(GamepadKind::Xbox, "pad");
  pad->SetButton(GamepadButton::Start, true);
  Frame();
  // Letting go is what brings the canceled event; the press alone gives started and performed
  // within one frame.
  pad->SetButton(GamepadButton::Start, false);
  Frame();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"started", "performed", "canceled"}));
  view.RemoveCallbacks(&r);
  EXPECT_TRUE(w.m_CarActionActionsCallbackInterfaces.empty());
  pad->SetButton(GamepadButton::Start, true);
  Frame();
  EXPECT_EQ(r.calls.size(), 3u);
  view.SetCallbacks(&r);
  // Setting replaces the whole list of receivers, so null clears it.
  view.SetCallbacks(nullptr);
  EXPECT_TRUE(w.m_CarActionActionsCallbackInterfaces.empty());
  IUIActions uiReceiver;
  w.UI().AddCallbacks(&uiReceiver);
  EXPECT_EQ(w.m_UIActionsCallbackInterfaces.size(), 1u);
  w.Dispose();  // takes the receivers with it
  EXPECT_TRUE(w.m_UIActionsCallbackInterfaces.empty());
}

TEST_F(CarInputsTest, DisposedWrappersReadNothing) {
  CarInputs w;
  w.Enable();
  // Kept only to compare addresses. After Dispose the field points to another action, and the old
  // pointer must not be read through.
  InputAction* old = w.m_carAction_moveV;
  w.Dispose();
  keys().SetKey(Key::W, true);
  Frame();
  EXPECT_NE(w.m_carAction_moveV, old);
  // The wrapper stays usable after disposal: its fields still point to actions, which give 0 even
  // with the throttle key held.
  EXPECT_EQ(w.m_carAction_moveV->ReadValue<float>(), 0.0f);
  EXPECT_EQ(w.carAction().moveH().ReadValue<float>(), 0.0f);
  EXPECT_FALSE(w.Contains(old));
}

// An install, or a test, names its own content folder: the wrappers read the asset there.
TEST_F(CarInputsTest, TheAssetComesFromTheContentFolderInUse) {
  // The quotes belong to the searched text, so only a path that is exactly this key changes, not a
  // longer one that begins the same way.
  const std::string variant = WriteVariant("\"<Keyboard>/w\"", "\"<Keyboard>/i\"");
  const std::filesystem::path root =
      ::testing::TempDir() + "carInputsRoot_" + std::to_string(::getpid());
  std::filesystem::create_directories(root / "input");
  std::filesystem::rename(variant, root / "input/carInputs.json");
  // Must come before the wrapper is built, since the asset is read then; the wrapper below is gone
  // again before the root is put back.
  SetContentRoot(root);
  EXPECT_EQ(CarInputs::AssetPath(), (root / "input/carInputs.json").string());
  {
    CarInputs w;
    EXPECT_EQ(w.error(), "");
    w.Enable();
    keys().SetKey(Key::I, true);
    Frame();
    EXPECT_EQ(w.m_carAction_moveV->ReadValue<float>(), 1.0f) << "the folder's own throttle key";
    keys().SetKey(Key::I, false);
    Frame();
  }
  // An empty root brings back the default folder. The wrapper built afterwards answers to W again,
  // which shows that nothing of the variant lingers.
  SetContentRoot({});
  std::filesystem::remove_all(root);
  CarInputs back;
  back.Enable();
  keys().SetKey(Key::W, true);
  Frame();
  EXPECT_EQ(back.m_carAction_moveV->ReadValue<float>(), 1.0f);
}

TEST_F(CarInputsTest, ADamagedAssetIsReportedAndTheGameKeepsRunning) {
  struct Case {
    std::string from, to;
    std::string reason;
  };
  // The cases go from mild to severe: one action missing, a whole map missing, a control that does
  // not exist, and text that is not JSON at all. The third also fixes how a message leads from the
  // map to the binding and its path.
  const Case cases[] = {
      {"\"ButtonX\"", "\"ButtonY\"", "no action 'ButtonX' in map 'carAction'"},
      {"\"name\": \"UI\"", "\"name\": \"Menus\"", "no action map 'UI'"},
      {"<Keyboard>/escape", "<Keyboard>/esc",
       "maps[0] \"carAction\": bindings[42] (path \"<Keyboard>/esc\"): control path "
       "'<Keyboard>/esc': unknown control 'esc'"},
      {"\"maps\": [", "\"maps\": [[", "not valid JSON"},
  };
  for (const Case& c : cases) {
    const std::string path = WriteVariant(c.from, c.to);
    CarInputs w(path);
    // The message has to begin with the path, so a player with several content folders can tell
    // which file is at fault.
    EXPECT_EQ(w.error().rfind(path, 0), 0u) << "names the file: " << w.error();
    EXPECT_NE(w.error().find(c.reason), std::string::npos) << w.error();
    w.Enable();
    keys().SetKey(Key::W, true);
    Frame();
    for (InputAction* a : {w.m_carAction_ButtonX, w.m_UI_Click, w.m_carAction_EscapeB}) {
      // Callers use these fields without a null check, so even an action the asset lacks must have
      // an object behind it that reads 0.
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(a->ReadValue<float>(), 0.0f);
    }
    keys().SetKey(Key::W, false);
    Frame();
    std::remove(path.c_str());
  }
  // The loop accepts silent actions, so this separate part shows that one missing action does not
  // take the throttle down with it.
  const std::string path = WriteVariant("\"ButtonX\"", "\"ButtonY\"");
  CarInputs partly(path);
  partly.Enable();
  keys().SetKey(Key::W, true);
  Frame();
  EXPECT_EQ(partly.m_carAction_moveV->ReadValue<float>(), 1.0f) << "the rest of the asset works";
  std::remove(path.c_str());
}

}  // namespace
}  // namespace fw::game
