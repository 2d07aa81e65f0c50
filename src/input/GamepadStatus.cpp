/*
 * Follows which input device is in use and fits the prompts, the cursor and, in a level, the pad
 * messages to it. OnCreate takes the starting state, then Update runs the cursor, the connection
 * check and the device check in turn. Two records are kept apart: conected holds whether a pad was
 * present, for messages and pausing, while currentDevice and newDevice decide the prompts. Prompt
 * changes go through ShowPrompts, which picks one of the Enable methods by device and pad kind.
 */
#include "input/GamepadStatus.h"

#include "lang/LanguageMain.h"
#include "platform/anim/Animator.h"
#include "platform/core/AppInfo.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCase.h"
#include "world/LevelState.h"
#include "world/Visibility.h"

namespace fw::game {
namespace {

// Green marks a pad that has arrived, red one that has gone.
const Color kGreen(0, 1, 0, 1);
const Color kRed(1, 0, 0, 1);

// A move of the mouse longer than this in one frame shows the cursor.
constexpr float kMouseMove = 0.2f;
// Counted from the last long enough move: moves at 0 s and 3 s hide the cursor shortly after 8 s.
constexpr float kCursorSeconds = 5.0f;

void ShowAll(const std::vector<Ref<GameObject>>& list, bool shown) {
  for (const Ref<GameObject>& object : list)
    SetShown(object, shown);
}

// Switches the Image components and not their objects, so the objects keep their own active state.
void DrawAll(const std::vector<Ref<ui::Image>>& list, bool drawn) {
  for (const Ref<ui::Image>& image : list) {
    if (image) image->SetEnabled(drawn);
  }
}

void SpriteAll(const std::vector<Ref<ui::Image>>& list, const ui::SpritePtr& sprite) {
  // With no sprite set, the images keep the picture they have.
  if (!sprite) return;
  for (const Ref<ui::Image>& image : list) {
    if (image) image->sprite = sprite;
  }
}

// What the kinds of device read this frame.
bool KeysOrMouseUsed() {
  // Mouse movement is left out on purpose of the result: it can show the cursor, but only a key,
  // one of three mouse buttons or the wheel counts as use here.
  InputSystem& input = InputSystem::Main();
  if (Keyboard* keys = input.keyboard(); keys && keys->AnyKeyWasPressedThisFrame()) return true;
  Mouse* mouse = input.mouse();
  if (!mouse) return false;
  for (MouseButton b : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
    if (mouse->WasPressedThisFrame(b)) return true;
  }
  return mouse->scroll() != Vector2::zero();
}

}  // namespace

void GamepadStatus::OnCreate() {
  gamepad = InputSystem::Main().gamepad();
  // Both flags start from the same reading, so a pad present from the start raises no message in
  // Connection.
  gamepadIsConectedOnStart = gamepad != nullptr;
  conected = gamepad != nullptr;
  InputSystem::Main().SetCursorLockState(CursorLockMode::Locked);
  InputSystem::Main().SetCursorVisible(false);
  if (menu) SetShown(exit, false);
  DeviceDetect();
}

void GamepadStatus::DeviceDetect() {
  gamepad = InputSystem::Main().gamepad();
  // Stored so that UpdateDevice does not take the pad found here for a newly plugged one.
  lastGamepad = gamepad;
  // A pad wins over a touchscreen, and a touchscreen over keys and mouse. Each branch sets
  // currentDevice and newDevice together, which leaves UpdateDevice nothing to switch until
  // something changes.
  if (gamepad) {
    currentDevice = newDevice = kGamepad;
    ShowPrompts(kGamepad);
    if (InLevel()) TellTraining("EnableGamepadButtons");
  } else if (InputSystem::Main().touchscreen()) {
    currentDevice = newDevice = kTouch;
    ShowPrompts(kTouch);
  } else {
    // The desktop without a pad: the keys and the mouse.
    currentDevice = newDevice = kKeyboardMouse;
    ShowPrompts(kKeyboardMouse);
  }
  // Opens the gate in Update; the per-frame device check runs only while this is set.
  updateDevice = true;
}

void GamepadStatus::Update() {
  // Read again before anything else because Connection relies on this member.
  gamepad = InputSystem::Main().gamepad();
  Cursor();
  if (InLevel()) Connection();
  if (updateDevice) UpdateDevice();
}

void GamepadStatus::Cursor() {
  InputSystem& input = InputSystem::Main();
  Mouse* mouse = input.mouse();
  // With no mouse the countdown stands still: timer and isMouseActive keep their values until one
  // is back.
  if (!mouse) {
    input.SetCursorLockState(CursorLockMode::Locked);
    input.SetCursorVisible(false);
    return;
  }
  // Each such move restarts the full countdown, and the subtraction below already applies in the
  // same frame.
  if (mouse->delta().magnitude() > kMouseMove) {
    input.SetCursorLockState(CursorLockMode::None);
    input.SetCursorVisible(true);
    timer = kCursorSeconds;
    isMouseActive = true;
  }
  if (isMouseActive) {
    timer -= static_cast<float>(Time::deltaTime());
    if (timer < 0) {
      isMouseActive = false;
      input.SetCursorLockState(CursorLockMode::Locked);
      input.SetCursorVisible(false);
    }
  }
}

// Acts on changes only, by comparing the pad's presence with conected, so each loss or return is
// announced once.
void GamepadStatus::Connection() {
  LevelState* level = LevelState::I.get();
  if (!level) return;
  // The animator's object is preferred, then the text's; with neither there is nothing to hide.
  GameObject* messageObject = messageAni ? messageAni->gameObject()
                              : message  ? message->gameObject()
                                         : nullptr;
  const bool finished = level->finished || level->finishLine || level->finishT;
  if (!level->paused) {
    // A message stays up only while the level is paused (a disconnect pauses it).
    if (messageObject) messageObject->SetActive(false);
    // Set again in every unpaused frame, which also brings back the flip text that ShowMessage
    // hid.
    const bool showFlip = !finished && !level->failed && !level->lost();
    SetShown(flipText, showFlip);
    if (level->flipAnimator) level->flipAnimator->SetEnabled(showFlip);
  }
  // Also becomes true when the first pad arrives later, so it really means that a pad has been
  // seen. Until then the lack of one is neither announced nor a reason to pause.
  if (gamepadIsConectedOnStart) {
    if (gamepad && !conected) {
      ShowMessage(disconected_language, kGreen);
      conected = true;
    } else if (!gamepad && conected) {
      // The car must not drive on alone: the level pauses, unless a screen already holds it.
      const bool held = Shown(level->gameoverUI) || Shown(level->winUI) ||
                        Shown(level->pauseMenu) || Shown(level->gamePadTraining) || finished;
      if (!held) {
        // The assigned button is used first, otherwise the Button on the level's pause object.
        // Pausing runs through its onClick, so the listeners attached there do the work.
        Ref<ui::Button> pause = button;
        if (!pause && level->pause) pause = level->pause->GetComponent<ui::Button>();
        if (pause) pause->onClick.Invoke();
      }
      // Shown after the pause click, and also when another screen already holds the level.
      ShowMessage(connected_language, kRed);
      conected = false;
    }
  } else if (gamepad) {
    // First pad in a session that began without one; from here on its loss is handled by the
    // branch above.
    gamepadIsConectedOnStart = true;
    ShowMessage(disconected_language, kGreen);
    conected = true;
  }
}

// The animator and the text may sit on separate objects and either may be unset. Objects are
// switched on and the animator enabled before the trigger is set, so the trigger reaches a running
// animator.
void GamepadStatus::ShowMessage(int entry, Color colour) {
  if (messageAni) messageAni->gameObject()->SetActive(true);
  if (message) message->gameObject()->SetActive(true);
  SetShown(flipText, false);
  if (messageAni) {
    messageAni->SetEnabled(true);
    messageAni->SetTrigger("Enter");
  }
  if (!message) return;
  // The row of the language shown, in capitals by that language's rules.
  message->SetText(LanguageMain::UpperText(entry));
  message->color = colour;
}

// The checks run in a fixed order and a later one overrides an earlier one. Without a touchscreen,
// a key and a pad button pressed in the same frame end as kGamepad.
void GamepadStatus::UpdateDevice() {
  InputSystem& input = InputSystem::Main();
  Gamepad* pad = input.gamepad();
  Touchscreen* touch = input.touchscreen();
  // Plugging or unplugging counts as a switch without any press: a lost pad falls back to touch if
  // there is a touchscreen, else to keys and mouse.
  if (pad != lastGamepad) {
    newDevice = pad ? kGamepad : (touch ? kTouch : kKeyboardMouse);
    lastGamepad = pad;
  }
  // Where a touchscreen exists, presses on keys, mouse or pad do not change the device; only a
  // touch or a change of pad does.
  if (!touch) {
    // The desktop: whichever the player touched last, the keys and mouse or the pad.
    if (KeysOrMouseUsed()) newDevice = kKeyboardMouse;
    if (pad && AnyGamepadKeyWasPressedThisFrame()) newDevice = kGamepad;
  }
  if (touch && touch->primaryTouchWasPressedThisFrame()) newDevice = kTouch;
  // Prompts are redrawn on a change only, not every frame.
  if (newDevice == currentDevice) return;
  ShowPrompts(newDevice);
  if (InLevel() && newDevice != kTouch) {
    LevelState* level = LevelState::I.get();
    // The training screen is told only while it is showing, whereas DeviceDetect tells it without
    // this test.
    if (level && Shown(level->gamePadTraining)) {
      TellTraining(newDevice == kGamepad ? "EnableGamepadButtons" : "EnablePCButtons");
    }
  }
  currentDevice = newDevice;
}

void GamepadStatus::ShowPrompts(int device) {
  switch (device) {
    case kGamepad: {
      const Gamepad* pad = InputSystem::Main().gamepad();
      // Read at the moment of the switch; a missing pad is treated as a plain one.
      const GamepadKind kind = pad ? pad->kind() : GamepadKind::Other;
      if (kind == GamepadKind::Nintendo) {
        EnableNintendoButtons();
      } else if (kind == GamepadKind::PlayStation) {
        EnablePSButtons();
        // Follows EnablePSButtons, which shows the prompts but does not set the face button
        // sprites.
        PS4_Swap_Keys();
      } else {
        EnableGamepadButtons();
      }
      break;
    }
    case kTouch:
      EnableMobileButtons();
      break;
    // Takes kKeyboardMouse and also any value not listed above.
    default:
      EnablePCButtons();
      break;
  }
}

// The operation is looked up by its name as text, so renaming one on the training component means
// changing the strings passed here too.
void GamepadStatus::TellTraining(const char* operation) {
  if (training) TypeRegistry::Call(*training, operation);
}

// Changes the prompts alone. currentDevice stays as it was, so UpdateDevice does not know of the
// switch.
void GamepadStatus::Gamepad_control_detect() {
  EnableGamepadButtons();
}

void GamepadStatus::MobileControlsDetect() {
  EnableMobileButtons();
}

// Also the base for the Nintendo and PlayStation variants, which call it first and then change
// what differs.
void GamepadStatus::EnableGamepadButtons() {
  ShowAll(gamepadButtonsList, true);
  ShowAll(pc_ButtonsList, false);
  DrawAll(backButton, false);
  ShowAll(mobile_ButtonsList, false);
  // The counterpart of mobile_ButtonsList: hidden when the touch buttons show and shown when they
  // do not.
  ShowAll(MobileButton_disable, true);
  // The other pads' own prompts give way to the plain ones.
  ShowAll(playStationButtons, false);
  ShowAll(playStationButtonsDeactivate, true);
  if (menu) {
    SetShown(nintendoRB, false);
    SetShown(nintendoLB, false);
    SetShown(nintendoSpace, false);
    SetShown(RB, true);
    SetShown(LB, true);
  }
}

void GamepadStatus::EnableNintendoButtons() {
  // Must come first: it turns the plain RB and LB on, and the menu block below then replaces them
  // with the Nintendo ones.
  EnableGamepadButtons();
  SpriteAll(nintendoButtonsListA, nintendoA);
  SpriteAll(nintendoButtonsListB, nintendoB);
  SpriteAll(nintendoNavigation, nintendoCross);
  if (menu) {
    SetShown(RB, false);
    SetShown(LB, false);
    SetShown(nintendoRB, true);
    SetShown(nintendoLB, true);
    if (LeftStick && nintendoStick) LeftStick->sprite = nintendoStick;
    SetShown(nintendoSpace, true);
  }
}

void GamepadStatus::EnablePSButtons() {
  // Must come first, since it sets the two PlayStation lists to the opposite of what follows.
  EnableGamepadButtons();
  ShowAll(playStationButtons, true);
  ShowAll(playStationButtonsDeactivate, false);
}

void GamepadStatus::EnablePCButtons() {
  ShowAll(gamepadButtonsList, false);
  ShowAll(pc_ButtonsList, true);
  // Draws the back images again, which the pad prompts switch off.
  DrawAll(backButton, true);
  ShowAll(mobile_ButtonsList, false);
  ShowAll(MobileButton_disable, true);
  ShowAll(playStationButtons, false);
}

// The one layout that shows mobile_ButtonsList and hides MobileButton_disable.
void GamepadStatus::EnableMobileButtons() {
  ShowAll(gamepadButtonsList, false);
  ShowAll(pc_ButtonsList, false);
  DrawAll(backButton, true);
  ShowAll(mobile_ButtonsList, true);
  ShowAll(MobileButton_disable, false);
  ShowAll(playStationButtons, false);
}

// With the default mapping each image gets its own sprite; otherwise they cross, so the
// ps4_X_image entries show ps4_O_sprite and the reverse. An unset sprite leaves its images alone.
void GamepadStatus::PS4_Swap_Keys() {
  if (isPlayStationDefaultMapping) {
    SpriteAll(ps4_X_image, ps4_X_sprite);
    SpriteAll(ps4_O_image, ps4_O_sprite);
  } else {
    SpriteAll(ps4_X_image, ps4_O_sprite);
    SpriteAll(ps4_O_image, ps4_X_sprite);
  }
}

// Covers shoulders, triggers, the four face buttons, Start and the d-pad. The sticks are not
// looked at, so moving a stick alone does not bring the pad prompts back.
bool GamepadStatus::AnyGamepadKeyWasPressedThisFrame() const {
  const Gamepad* pad = InputSystem::Main().gamepad();
  if (!pad) return false;
  for (GamepadButton b :
       {GamepadButton::LeftShoulder, GamepadButton::RightShoulder, GamepadButton::LeftTrigger,
        GamepadButton::RightTrigger, GamepadButton::South, GamepadButton::East, GamepadButton::West,
        GamepadButton::North, GamepadButton::Start, GamepadButton::DpadUp, GamepadButton::DpadDown,
        GamepadButton::DpadLeft, GamepadButton::DpadRight}) {
    if (pad->WasPressedThisFrame(b)) return true;
  }
  return false;
}

void GamepadStatus::ExitButton() {
  AppInfo::RequestQuit();
}

// The strings are the names by which fields and operations are reached, so they must stay in step
// with whatever uses them. The gamepad and lastGamepad pointers are left out; they are taken from
// the InputSystem at run time.
void GamepadStatus::Reflect(TypeBuilder<GamepadStatus>& t) {
  t.Field("gamepadIsConectedOnStart", &GamepadStatus::gamepadIsConectedOnStart);
  t.Field("conected", &GamepadStatus::conected);
  t.Field("button", &GamepadStatus::button);
  t.Field("message", &GamepadStatus::message);
  t.Field("messageAni", &GamepadStatus::messageAni);
  t.Field("timer", &GamepadStatus::timer);
  t.Field("isMouseActive", &GamepadStatus::isMouseActive);
  t.Field("menu", &GamepadStatus::menu);
  t.Field("gamepadButtonsList", &GamepadStatus::gamepadButtonsList);
  t.Field("nintendoButtonsListA", &GamepadStatus::nintendoButtonsListA);
  t.Field("nintendoButtonsListB", &GamepadStatus::nintendoButtonsListB);
  t.Field("nintendoNavigation", &GamepadStatus::nintendoNavigation);
  t.Field("nintendoA", &GamepadStatus::nintendoA);
  t.Field("nintendoB", &GamepadStatus::nintendoB);
  t.Field("nintendoCross", &GamepadStatus::nintendoCross);
  t.Field("nintendoStick", &GamepadStatus::nintendoStick);
  t.Field("LeftStick", &GamepadStatus::LeftStick);
  t.Field("RB", &GamepadStatus::RB);
  t.Field("LB", &GamepadStatus::LB);
  t.Field("nintendoRB", &GamepadStatus::nintendoRB);
  t.Field("nintendoLB", &GamepadStatus::nintendoLB);
  t.Field("nintendoSpace", &GamepadStatus::nintendoSpace);
  t.Field("pc_ButtonsList", &GamepadStatus::pc_ButtonsList);
  t.Field("mobile_ButtonsList", &GamepadStatus::mobile_ButtonsList);
  t.Field("MobileButton_disable", &GamepadStatus::MobileButton_disable);
  t.Field("backButton", &GamepadStatus::backButton);
  t.Field("exit", &GamepadStatus::exit);
  t.Field("currentDevice", &GamepadStatus::currentDevice);
  t.Field("newDevice", &GamepadStatus::newDevice);
  t.Field("flipText", &GamepadStatus::flipText);
  t.Field("training", &GamepadStatus::training);
  t.Field("playStationButtons", &GamepadStatus::playStationButtons);
  t.Field("playStationButtonsDeactivate", &GamepadStatus::playStationButtonsDeactivate);
  t.Field("ps4_X_sprite", &GamepadStatus::ps4_X_sprite);
  t.Field("ps4_O_sprite", &GamepadStatus::ps4_O_sprite);
  t.Field("ps4_X_image", &GamepadStatus::ps4_X_image);
  t.Field("ps4_O_image", &GamepadStatus::ps4_O_image);
  t.Field("connected_language", &GamepadStatus::connected_language);
  t.Field("disconected_language", &GamepadStatus::disconected_language);
  t.Field("reloadUI", &GamepadStatus::reloadUI);
  t.Field("updateDevice", &GamepadStatus::updateDevice);
  t.Field("isPlayStationDefaultMapping", &GamepadStatus::isPlayStationDefaultMapping);
  // Operations can be invoked by these names, as TellTraining does with those of the training
  // component.
  t.Operation("ExitButton", &GamepadStatus::ExitButton);
  t.Operation("DeviceDetect", &GamepadStatus::DeviceDetect);
  t.Operation("UpdateDevice", &GamepadStatus::UpdateDevice);
  t.Operation("EnableGamepadButtons", &GamepadStatus::EnableGamepadButtons);
  t.Operation("EnableNintendoButtons", &GamepadStatus::EnableNintendoButtons);
  t.Operation("EnablePCButtons", &GamepadStatus::EnablePCButtons);
  t.Operation("EnableMobileButtons", &GamepadStatus::EnableMobileButtons);
  t.Operation("EnablePSButtons", &GamepadStatus::EnablePSButtons);
  t.Operation("PS4_Swap_Keys", &GamepadStatus::PS4_Swap_Keys);
  t.Operation("Gamepad_control_detect", &GamepadStatus::Gamepad_control_detect);
  t.Operation("MobileControlsDetect", &GamepadStatus::MobileControlsDetect);
  t.Operation("PC_control_detect", &GamepadStatus::PC_control_detect);
}

}  // namespace fw::game
