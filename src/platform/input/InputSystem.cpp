/*
 * Runs one input frame per Update call: the devices take either the state fed live since the last
 * frame or the next frame of a replay, the result is appended to a running recording, and then the
 * registered action assets are evaluated and their queued events dispatched. Feeding writes only
 * pending state, which CommitLive makes readable, so what the game reads holds still between
 * updates. Pads are never removed from their list, so a pad's index stays equal to its slot and
 * matches its entry in the last-used list. Assets and the backend are held as plain pointers and
 * not owned.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/core/FrameLoop.h"
#include "platform/core/StaticResets.h"
#include "platform/core/Time.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputRecording.h"

namespace fw {

InputSystem& InputSystem::Main() {
  // Never destroyed: assets held by long-lived objects may unregister during exit.
  static InputSystem* main = new InputSystem();
  return *main;
}

namespace {
[[maybe_unused]] const bool kResetWithTestWorld =
    StaticResets::Add([] { InputSystem::Main().Reset(); });
}  // namespace

// Ids 1 to 3 belong to the built-in devices, so pads are numbered from 4 and keep their id when
// they are plugged in again.
InputSystem::InputSystem() : keyboard_(*this, 1), mouse_(*this, 2), touchscreen_(*this, 3) {
  nextDeviceId_ = 4;
}

InputSystem::~InputSystem() {
  for (InputActionAsset* asset : assets_) {
    if (asset) asset->system_ = nullptr;
  }
}

Keyboard* InputSystem::keyboard() {
  return keyboardNow_ ? &keyboard_ : nullptr;
}
Mouse* InputSystem::mouse() {
  return mouseNow_ ? &mouse_ : nullptr;
}
Touchscreen* InputSystem::touchscreen() {
  return touchscreenNow_ ? &touchscreen_ : nullptr;
}

Gamepad* InputSystem::gamepad() {
  // The index can come straight from a recorded frame, so it is checked against the list, and
  // below against the pad's connection, before use.
  if (currentGamepad_ < 0 || currentGamepad_ >= static_cast<int>(gamepads_.size())) return nullptr;
  Gamepad* pad = gamepads_[currentGamepad_].get();
  return pad->connected() ? pad : nullptr;
}

void InputSystem::ListConnectedGamepads() {
  connectedPads_.clear();
  for (auto& pad : gamepads_) {
    if (pad->connected()) connectedPads_.push_back(pad.get());
  }
}

// Fills every slot up to the one asked for, which keeps index and slot equal. On a new system,
// slot 2 creates pads with ids 4, 5 and 6 in slots 0, 1 and 2, all given this kind and name; the
// caller then connects only the last.
Gamepad* InputSystem::SlotGamepad(int slot, GamepadKind kind, const std::string& name) {
  while (static_cast<int>(gamepads_.size()) <= slot) {
    int s = static_cast<int>(gamepads_.size());
    gamepads_.push_back(std::make_unique<Gamepad>(*this, nextDeviceId_++, s, kind, name));
    gamepadLastUsed_.push_back(0);
  }
  Gamepad* pad = gamepads_[slot].get();
  pad->kind_ = kind;
  pad->name_ = name;
  return pad;
}

Gamepad* InputSystem::ConnectGamepad(GamepadKind kind, const std::string& name, int backendId) {
  if (kind >= GamepadKind::Count) kind = GamepadKind::Other;
  Gamepad* pad = nullptr;
  for (auto& p : gamepads_) {
    // Only an unplugged pad is reused, so two pads of the same kind and name connected together
    // get a slot each.
    if (!p->pendingConnected_ && p->kind_ == kind && p->name_ == name) {
      pad = p.get();
      break;
    }
  }
  if (!pad) pad = SlotGamepad(static_cast<int>(gamepads_.size()), kind, name);
  pad->pendingConnected_ = true;
  pad->backendId_ = backendId;
  pad->ReleaseAll();
  return pad;
}

void InputSystem::DisconnectGamepad(Gamepad* pad) {
  if (!pad) return;
  pad->pendingConnected_ = false;
  pad->backendId_ = -1;
  pad->ReleaseAll();
}

Gamepad* InputSystem::FindGamepadByBackendId(int backendId) {
  for (auto& p : gamepads_) {
    // Ids below zero mean no backend id, so a pad connected with the default -1 is never found
    // here.
    if (p->pendingConnected_ && p->backendId_ == backendId && backendId >= 0) return p.get();
  }
  return nullptr;
}

void InputSystem::SetCursorLockState(CursorLockMode mode) {
  if (mode >= CursorLockMode::Count || mode == cursorLock_) return;
  cursorLock_ = mode;
  if (backend_) backend_->ApplyCursor(cursorLock_, cursorVisible_);
}

void InputSystem::SetCursorVisible(bool visible) {
  if (visible == cursorVisible_) return;
  cursorVisible_ = visible;
  if (backend_) backend_->ApplyCursor(cursorLock_, cursorVisible_);
}

void InputSystem::SetBackend(InputBackend* backend) {
  backend_ = backend;
  // A new backend has not seen the earlier cursor calls, so it is given the current state even
  // though nothing changed.
  if (backend_) backend_->ApplyCursor(cursorLock_, cursorVisible_);
}

void InputSystem::ChooseCurrentGamepad(const std::vector<Gamepad*>& connectedNow) {
  // A pad plugged in this frame becomes current, as does a pad used this frame; if the
  // current pad is gone, the one used most recently takes over.
  for (Gamepad* pad : connectedNow)
    gamepadLastUsed_[pad->slot()] = frame_;
  for (auto& pad : gamepads_) {
    if (pad->connected() && pad->UsedThisFrame()) gamepadLastUsed_[pad->slot()] = frame_;
  }
  // On a tie the current pad stays. If pads 0 and 1 were both last used in frame 50 and 1 is
  // current, 0 is taken first and 1 then replaces it; if 0 is current, 1 ties but does not replace
  // it.
  int best = -1;
  for (auto& pad : gamepads_) {
    if (!pad->connected()) continue;
    int s = pad->slot();
    if (best < 0 || gamepadLastUsed_[s] > gamepadLastUsed_[best] ||
        (gamepadLastUsed_[s] == gamepadLastUsed_[best] && s == currentGamepad_)) {
      best = s;
    }
  }
  currentGamepad_ = best;
}

void InputSystem::CommitLive(double now) {
  keyboardNow_ = keyboardPresent_;
  mouseNow_ = mousePresent_;
  touchscreenNow_ = touchscreenPresent_ || phoneMode_;
  keyboard_.Commit();
  mouse_.Commit();
  touchscreen_.Commit();
  std::vector<Gamepad*> connectedNow;
  for (auto& pad : gamepads_) {
    // Only a difference at the frame boundary counts: a pad unplugged and plugged back in between
    // two updates causes no change here and keeps its last-used frame.
    if (pad->pendingConnected_ != pad->connected_) {
      pad->connected_ = pad->pendingConnected_;
      // A pad starts from untouched; what it was fed since it was plugged in still counts.
      pad->previous_ = pad->current_ = {};
      if (pad->connected_) {
        connectedNow.push_back(pad.get());
        // A pad plugged back in picks up the rumble it was asked for.
        if (backend_ && (pad->lowMotor_ > 0 || pad->highMotor_ > 0)) backend_->Rumble(*pad);
      }
    }
    if (pad->connected_) pad->Commit();
  }
  ListConnectedGamepads();
  ChooseCurrentGamepad(connectedNow);
  // The replay clock may have run ahead of real time. With time_ at 14 and now at 12, the step is
  // 0 rather than -2, and the clock then returns to 12.
  lastDt_ = std::max(0.0, now - time_);
  time_ = now;
}

void InputSystem::ApplyFrame(const InputFrame& frame) {
  keyboardNow_ = frame.keyboardPresent;
  mouseNow_ = frame.mousePresent;
  touchscreenNow_ = frame.touchscreenPresent;
  keyboard_.Apply(frame.keyboard);
  mouse_.Apply(frame.mouse);
  touchscreen_.Apply(frame.touchscreen);
  std::vector<bool> seen(gamepads_.size(), false);
  for (const GamepadFrame& g : frame.gamepads) {
    if (g.slot < 0) continue;
    Gamepad* pad = SlotGamepad(g.slot, g.kind, g.name);
    // SlotGamepad may just have added pads, so the flags must grow before the slot is marked.
    if (seen.size() < gamepads_.size()) seen.resize(gamepads_.size(), false);
    seen[g.slot] = true;
    if (!pad->connected_) pad->ResetState();
    pad->connected_ = pad->pendingConnected_ = true;
    pad->Apply(g.state);
  }
  for (size_t s = 0; s < gamepads_.size(); ++s) {
    // A recorded frame lists only connected pads, so a pad it leaves out is unplugged at once,
    // without waiting for a commit.
    if (seen[s]) continue;
    gamepads_[s]->connected_ = gamepads_[s]->pendingConnected_ = false;
    gamepads_[s]->ResetState();
  }
  ListConnectedGamepads();
  currentGamepad_ = frame.currentGamepad;
  lastDt_ = frame.dt;
  time_ += frame.dt;
}

void InputSystem::LetGoOfEverything() {
  keyboard_.ResetState();
  mouse_.ResetState();
  touchscreen_.ResetState();
  for (auto& pad : gamepads_) {
    pad->connected_ = pad->pendingConnected_ = false;
    pad->backendId_ = -1;
    pad->ResetState();
  }
  connectedPads_.clear();
  currentGamepad_ = -1;
}

void InputSystem::EndPlayback() {
  playback_.reset();
  playbackPosition_ = 0;
  // The replay's pads go; the pads really there come back. Every device then commits what it
  // was fed live since the last replayed frame, so what the replay held is released.
  for (auto& pad : gamepads_) {
    // connected_ stays as it is so that the next CommitLive sees the change. The flags are cleared
    // before Resync because ConnectGamepad reuses only pads that are not pending.
    pad->pendingConnected_ = false;
    pad->backendId_ = -1;
  }
  if (backend_) backend_->Resync(*this);
}

void InputSystem::Update(double now) {
  // The end is checked before playing, so the last recorded state stands for its whole frame. With
  // 240 frames, updates 1 to 240 play indexes 0 to 239, and update 241 ends the replay and commits
  // live input in the same call.
  if (playback_ && playbackPosition_ >= playback_->frames.size()) EndPlayback();
  if (playback_) {
    ApplyFrame(playback_->frames[playbackPosition_++]);
  } else {
    CommitLive(now);
  }
  ++frame_;
  // Captured before the actions run, so a recording started by an event handler has this frame as
  // its initial state and the next update as its first entry.
  if (recording_) recording_->frames.push_back(CaptureFrame());
  UpdateActions();
}

int InputSystem::AddToFrameLoop(FrameLoop& loop) {
  return loop.Add(FramePhase::PollInput, [this] { Update(Time::unscaledTime()); });
}

void InputSystem::StartRecording(InputRecording& recording) {
  recording_ = &recording;
  recording.initial = CaptureFrame();
  // ApplyFrame adds dt to the clock, so a zero step lets playback restore this state without
  // moving time.
  recording.initial.dt = 0.0;
  recording.frames.clear();
}

void InputSystem::StartPlayback(std::shared_ptr<const InputRecording> recording) {
  if (!recording) return;
  playback_ = std::move(recording);
  playbackPosition_ = 0;
  // The devices stand as they stood when the recording started, at once: actions enabled
  // now find the same state the recorded run's actions found.
  ApplyFrame(playback_->initial);
  ApplyFrame(playback_->initial);
}

void InputSystem::StopPlayback() {
  if (playback_) EndPlayback();
}

InputFrame InputSystem::CaptureFrame() const {
  InputFrame f;
  f.dt = lastDt_;
  f.keyboardPresent = keyboardNow_;
  f.mousePresent = mouseNow_;
  f.touchscreenPresent = touchscreenNow_;
  f.keyboard = keyboard_.state();
  f.mouse = mouse_.state();
  f.touchscreen = touchscreen_.state();
  for (const auto& pad : gamepads_) {
    if (pad->connected())
      f.gamepads.push_back({pad->slot(), pad->kind(), pad->name(), pad->state()});
  }
  f.currentGamepad = currentGamepad_;
  return f;
}

void InputSystem::Reset() {
  recording_ = nullptr;
  playback_.reset();
  playbackPosition_ = 0;
  keyboard_.SetEnabled(true);
  mouse_.SetEnabled(true);
  touchscreen_.SetEnabled(true);
  for (auto& pad : gamepads_) {
    pad->lowMotor_ = pad->highMotor_ = 0.0f;
    pad->SetEnabled(true);
  }
  LetGoOfEverything();
  keyboardPresent_ = mousePresent_ = true;
  touchscreenPresent_ = phoneMode_ = false;
  keyboardNow_ = mouseNow_ = true;
  touchscreenNow_ = false;
  cursorLock_ = CursorLockMode::None;
  cursorVisible_ = true;
  if (backend_) backend_->ApplyCursor(cursorLock_, cursorVisible_);
  // The frame counter keeps counting: actions remember the frame of their last press.
  time_ = lastDt_ = 0.0;
}

void InputSystem::Register(InputActionAsset* asset) {
  assets_.push_back(asset);
}

void InputSystem::Unregister(InputActionAsset* asset) {
  auto it = std::find(assets_.begin(), assets_.end(), asset);
  if (it == assets_.end()) return;
  // Erasing during the loop would shift later assets. If A in {A, B, C} were erased at index 0, B
  // would move there and the loop would go on to C, skipping B.
  if (actionUpdateDepth_ > 0) {
    *it = nullptr;  // compacted once the update is over
  } else {
    assets_.erase(it);
  }
}

void InputSystem::UpdateActions() {
  InputEventQueue queue;
  ++actionUpdateDepth_;
  // Index loop: an event handler may make new assets; they join from this frame.
  for (size_t i = 0; i < assets_.size(); ++i) {
    if (assets_[i]) assets_[i]->Evaluate(queue);
  }
  queue.Dispatch();
  --actionUpdateDepth_;
  // A nested update leaves the null entries alone, since the outer loop still relies on its index.
  if (actionUpdateDepth_ == 0) std::erase(assets_, nullptr);
}

}  // namespace fw
