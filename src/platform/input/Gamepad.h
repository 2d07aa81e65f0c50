#pragma once
// A game controller: sticks, triggers, face buttons by position, shoulders, d-pad, start and
// select, and its two rumble motors. Pads are made and connected by the input system; a pad
// that is unplugged keeps its object (reads as untouched, connected() false) and gets it back
// when it is plugged in again, so a pointer to a pad never dangles.

#include <string>

#include "platform/input/ButtonLatch.h"
#include "platform/input/DeviceState.h"
#include "platform/input/InputDevice.h"

namespace fw {

class Gamepad final : public InputDevice {
 public:
  Gamepad(InputSystem& system, int id, int slot, GamepadKind kind, std::string name);

  GamepadKind kind() const { return kind_; }
  bool connected() const { return connected_; }
  /// The pad's place in the input system's list (stable for the run; replays use it).
  int slot() const { return slot_; }

  bool IsPressed(GamepadButton button) const;
  bool WasPressedThisFrame(GamepadButton button) const;
  bool WasReleasedThisFrame(GamepadButton button) const;
  float Axis(GamepadAxis axis) const;
  Vector2 leftStick() const;
  Vector2 rightStick() const;
  /// The d-pad as a vector (each component −1, 0 or 1).
  Vector2 dpad() const;
  float leftTrigger() const { return Axis(GamepadAxis::LeftTrigger); }
  float rightTrigger() const { return Axis(GamepadAxis::RightTrigger); }

  /// The buttons that confirm and go back: the ones labelled A and B. They are south and east
  /// on most pads, and the other way round on Nintendo pads, whose A sits east.
  GamepadButton submitButton() const;
  GamepadButton cancelButton() const;

  /// Rumble: the low-frequency (left, heavy) and high-frequency (right, light) motor, 0..1.
  /// They keep running at these speeds until changed.
  void SetMotorSpeeds(float lowFrequency, float highFrequency);
  void ResetHaptics() { SetMotorSpeeds(0.0f, 0.0f); }
  float lowFrequencyMotor() const { return lowMotor_; }
  float highFrequencyMotor() const { return highMotor_; }

  /// Feeding (SDL or a script), from the next frame on. Sticks are clamped to −1..1 and
  /// triggers to 0..1. Setting a trigger button moves its trigger fully in or out.
  void SetButton(GamepadButton button, bool down);
  void SetAxis(GamepadAxis axis, float value);
  void SetLeftStick(Vector2 value);
  void SetRightStick(Vector2 value);
  void ReleaseAll();

  const GamepadState& state() const { return current_; }
  /// The SDL instance behind the pad (−1 for scripted pads).
  int backendId() const { return backendId_; }

 private:
  friend class InputSystem;
  void Commit();
  void Apply(const GamepadState& state);
  void ResetState() override;
  /// True when the pad was used this frame (a button went down or a stick or trigger was
  /// pushed past half way): the last used pad is the current one.
  bool UsedThisFrame() const;

  GamepadKind kind_;
  int slot_;
  int backendId_ = -1;
  bool connected_ = false;
  bool pendingConnected_ = false;
  float lowMotor_ = 0.0f;
  float highMotor_ = 0.0f;
  ButtonLatch<kGamepadButtonCount> buttons_;
  GamepadState pending_;
  GamepadState previous_, current_;
};

}  // namespace fw
