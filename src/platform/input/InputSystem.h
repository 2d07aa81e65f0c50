#pragma once
// The devices of the run and the input frame. Once per frame (the input phase) Update commits
// what the devices were fed since the last frame, or plays the next frame of a replay, records
// the frame when a recording runs, and then updates every enabled action and sends their
// started / performed / canceled events.
//
// Which devices are there answers as a desktop player expects: the keyboard and the mouse are
// always there on the desktop; a gamepad while one is connected (the current one is the last
// used); the touch screen when the system reports one, or when the phone mode is on (the switch
// that lets the desktop build run the phone paths). Presence changes at frame boundaries.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/Gamepad.h"
#include "platform/input/InputBackend.h"
#include "platform/input/InputFrame.h"
#include "platform/input/InputRecording.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/input/Touchscreen.h"

namespace fw {

class FrameLoop;
class InputActionAsset;
struct InputEventQueue;

class InputSystem {
 public:
  /// The input of the running application (one per process).
  static InputSystem& Main();

  InputSystem();
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // --- Reading: null when the device is not there this frame.
  Keyboard* keyboard();
  Mouse* mouse();
  Touchscreen* touchscreen();
  /// The current gamepad: the one used last (or connected last), null when none is connected.
  Gamepad* gamepad();
  /// Connected pads in slot order.
  const std::vector<Gamepad*>& gamepads() const { return connectedPads_; }

  // --- Feeding. The device objects always exist, whether present or not.
  Keyboard& keyboardDevice() { return keyboard_; }
  Mouse& mouseDevice() { return mouse_; }
  Touchscreen& touchscreenDevice() { return touchscreen_; }
  /// Connects a pad from the next frame on. A pad of the same kind and name that was
  /// unplugged before gets its old object back.
  Gamepad* ConnectGamepad(GamepadKind kind, const std::string& name, int backendId = -1);
  void DisconnectGamepad(Gamepad* pad);
  Gamepad* FindGamepadByBackendId(int backendId);
  void SetKeyboardPresent(bool present) { keyboardPresent_ = present; }
  void SetMousePresent(bool present) { mousePresent_ = present; }
  /// Whether the system reports a touch screen.
  void SetTouchscreenPresent(bool present) { touchscreenPresent_ = present; }
  /// The phone mode makes a touch screen present (and the SDL layer turns left-button drags
  /// of the mouse into a finger).
  void SetPhoneMode(bool on) { phoneMode_ = on; }
  bool phoneMode() const { return phoneMode_; }

  // --- The cursor.
  CursorLockMode cursorLockState() const { return cursorLock_; }
  void SetCursorLockState(CursorLockMode mode);
  bool cursorVisible() const { return cursorVisible_; }
  void SetCursorVisible(bool visible);

  void SetBackend(InputBackend* backend);
  InputBackend* backend() const { return backend_; }

  // --- The frame.
  /// Runs the input frame; `now` is the real time in seconds (the input clock in live runs).
  void Update(double now);
  /// Adds Update to the loop's input phase, fed with the real time; returns the hook handle.
  int AddToFrameLoop(FrameLoop& loop);
  /// The input clock: real seconds, or the replay's own clock while one plays.
  double time() const { return time_; }
  /// Input frames run so far.
  int64_t frame() const { return frame_; }

  // --- Replays.
  /// Records every following frame into `recording` (which must outlive the recording); its
  /// starting state is the state of this frame.
  void StartRecording(InputRecording& recording);
  void StopRecording() { recording_ = nullptr; }
  bool recording() const { return recording_ != nullptr; }
  /// Puts the devices in the recording's starting state at once, then plays one recorded
  /// frame per frame from the next frame on; live input is ignored meanwhile. After the last
  /// frame every device is let go and live input resumes. For an exact replay, start it where
  /// the recording was started (before the actions that read it are enabled).
  void StartPlayback(std::shared_ptr<const InputRecording> recording);
  void StopPlayback();
  /// True while recorded frames remain to be played: false right after the last one, so a
  /// run that ends with its replay stops on the recorded run's last frame.
  bool playingBack() const { return playback_ && playbackPosition_ < playback_->frames.size(); }
  /// Recorded frames played so far.
  size_t playbackPosition() const { return playbackPosition_; }

  /// The devices as the game reads them this frame.
  InputFrame CaptureFrame() const;

  /// Back to the start of a run: devices untouched, pads unplugged, keyboard and mouse there,
  /// no touch screen, phone mode off, cursor free and shown, no recording or replay, clock 0.
  /// Action assets stay registered (their actions keep their enabled state).
  void Reset();

 private:
  friend class InputActionAsset;
  friend class InputAction;
  void Register(InputActionAsset* asset);
  void Unregister(InputActionAsset* asset);
  void CommitLive(double now);
  void ApplyFrame(const InputFrame& frame);
  void EndPlayback();
  /// Every device untouched, every pad unplugged.
  void LetGoOfEverything();
  void ChooseCurrentGamepad(const std::vector<Gamepad*>& connectedNow);
  void ListConnectedGamepads();
  void UpdateActions();
  Gamepad* SlotGamepad(int slot, GamepadKind kind, const std::string& name);

  Keyboard keyboard_;
  Mouse mouse_;
  Touchscreen touchscreen_;
  std::vector<std::unique_ptr<Gamepad>> gamepads_;
  std::vector<int64_t> gamepadLastUsed_;
  std::vector<Gamepad*> connectedPads_;  ///< this frame's connected pads, in slot order
  int currentGamepad_ = -1;
  int nextDeviceId_ = 1;

  bool keyboardPresent_ = true, mousePresent_ = true, touchscreenPresent_ = false;
  bool phoneMode_ = false;
  // What is present this frame (set at Update).
  bool keyboardNow_ = true, mouseNow_ = true, touchscreenNow_ = false;

  CursorLockMode cursorLock_ = CursorLockMode::None;
  bool cursorVisible_ = true;
  InputBackend* backend_ = nullptr;

  double time_ = 0.0;
  double lastDt_ = 0.0;
  int64_t frame_ = 0;

  InputRecording* recording_ = nullptr;
  std::shared_ptr<const InputRecording> playback_;
  size_t playbackPosition_ = 0;

  std::vector<InputActionAsset*> assets_;
  int actionUpdateDepth_ = 0;
};

}  // namespace fw
