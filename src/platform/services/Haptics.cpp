/*
 * Clamps rumble strengths, folds them into one amplitude and hands both to the current device, by
 * default one driving the gamepad's motors. Play goes through device(), which creates that default
 * when none is set, while StopGamepad reaches the pad directly. The pad is looked up at every call
 * and may be absent.
 */
#include "platform/services/Haptics.h"

#include <algorithm>

#include "platform/core/StaticResets.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"

namespace fw {
namespace {

[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add(&Haptics::ResetStatics);

constexpr float kEvenAmplitude = 0.2f;
constexpr float kMinAmplitude = 0.1f;
constexpr float kMaxAmplitude = 0.7f;

}  // namespace

void GamepadHaptics::SetOutputEnabled(bool on) {
  enabled_ = on;
  if (!on) Stop();
}

void GamepadHaptics::Play(const HapticRequest& request) {
  if (!enabled_) return;
  if (Gamepad* pad = input_.gamepad()) pad->SetMotorSpeeds(request.left, request.right);
}

void GamepadHaptics::Stop() {
  if (Gamepad* pad = input_.gamepad()) pad->ResetHaptics();
}

Haptics& Haptics::Main() {
  static Haptics haptics;
  return haptics;
}

// 0.05 and 0 give 0.05, raised to 0.1; two zeros still give 0.2.
float Haptics::Amplitude(float left, float right) {
  float a = kEvenAmplitude;
  if (right > left && right > 0.0f) {
    a = right;
  } else if (left > right && left > 0.0f) {
    a = left;
  }
  return std::clamp(a, kMinAmplitude, kMaxAmplitude);
}

void Haptics::SetDevice(std::unique_ptr<HapticsDevice> device) {
  device_ = std::move(device);
}

HapticsDevice& Haptics::device() {
  if (!device_) device_ = std::make_unique<GamepadHaptics>(InputSystem::Main());
  return *device_;
}

void Haptics::Play(float left, float right, float seconds) {
  HapticRequest request;
  request.left = std::clamp(left, 0.0f, 1.0f);
  request.right = std::clamp(right, 0.0f, 1.0f);
  // Folds the raw strengths: 1.5 and 2.0 give 0.7, whereas clamped first both would be 1 and count
  // as even, giving 0.2.
  request.amplitude = Amplitude(left, right);
  request.frequency = 1.0f;
  request.seconds = seconds;
  device().Play(request);
}

void Haptics::StopGamepad() {
  if (Gamepad* pad = InputSystem::Main().gamepad()) pad->ResetHaptics();
}

}  // namespace fw
