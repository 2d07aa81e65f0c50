#pragma once
// Vibration: the one place the game's rumble requests leave the game.
//
// A request names two strengths in [0, 1], `left` and `right` (a gamepad's heavy and light
// motor), and a duration. Where it goes depends on the device behind the layer:
//
// - On the desktop (the default) the pair drives the current gamepad's two motors, which SDL
//   turns into the pad's rumble. The motors run until the next request or a stop; the game
//   stops them itself when the duration is over, so a paused game never leaves a pad humming.
// - A phone's vibration library plays one constant vibration, so the pair is folded into a
//   single amplitude (Amplitude, below) and played at frequency 1 for the duration.
//
// A device may fail (a phone library that raises): Play and Stop then throw HapticsError, and
// the caller decides what to do (the game's rumble gives up for the level and only stops the
// pad's motors from then on). Tests hand the layer a device of their own.
//
//   Haptics& haptics = Haptics::Main();
//   if (haptics.canVibrate() && haptics.platformSupported() && haptics.meetsAdvancedRequirements())
//     haptics.SetOutputEnabled(true);
//   haptics.Play(0.3f, 1.0f, 0.285f);  // a car explosion: amplitude 0.7 on a phone
//   haptics.Stop();

#include <memory>
#include <stdexcept>

namespace fw {

class InputSystem;

class HapticsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One request as the device receives it: both strengths, the amplitude they fold into, the
/// frequency (0..1) and the length in seconds.
struct HapticRequest {
  float left = 0.0f;
  float right = 0.0f;
  float amplitude = 0.0f;
  float frequency = 1.0f;
  float seconds = 0.0f;
};

/// What vibrates. Play and Stop may throw HapticsError.
class HapticsDevice {
 public:
  virtual ~HapticsDevice() = default;
  /// The device can vibrate at all.
  virtual bool canVibrate() const = 0;
  /// The library supports this platform's version.
  virtual bool platformSupported() const = 0;
  /// The device meets the library's advanced requirements.
  virtual bool meetsAdvancedRequirements() const = 0;
  virtual void SetOutputEnabled(bool on) = 0;
  virtual void Play(const HapticRequest& request) = 0;
  virtual void Stop() = 0;
};

/// The desktop's device: the current gamepad of an input system. Without a pad a request goes
/// nowhere, and a pad plugged in later picks up a running one (the input system resends it).
class GamepadHaptics final : public HapticsDevice {
 public:
  explicit GamepadHaptics(InputSystem& input) : input_(input) {}
  bool canVibrate() const override { return true; }
  bool platformSupported() const override { return true; }
  bool meetsAdvancedRequirements() const override { return true; }
  void SetOutputEnabled(bool on) override;
  void Play(const HapticRequest& request) override;
  void Stop() override;

 private:
  InputSystem& input_;
  bool enabled_ = true;
};

class Haptics {
 public:
  /// The game's one layer; its device is the desktop's gamepad device until SetDevice.
  static Haptics& Main();

  /// Folds a pair of strengths into a phone's single amplitude: the stronger of the two when
  /// one is stronger and above 0, else 0.2 (so equal strengths give 0.2, not their value),
  /// then held within [0.1, 0.7].
  static float Amplitude(float left, float right);

  /// Back to the desktop's device (for test worlds).
  static void ResetStatics() { Main().device_.reset(); }

  /// Replaces the device (null: the desktop's gamepad device over InputSystem::Main()).
  void SetDevice(std::unique_ptr<HapticsDevice> device);
  HapticsDevice& device();

  bool canVibrate() { return device().canVibrate(); }
  bool platformSupported() { return device().platformSupported(); }
  bool meetsAdvancedRequirements() { return device().meetsAdvancedRequirements(); }
  void SetOutputEnabled(bool on) { device().SetOutputEnabled(on); }

  /// Starts a constant vibration from the pair (frequency 1). Throws what the device throws.
  void Play(float left, float right, float seconds);
  /// Ends the running vibration. Throws what the device throws.
  void Stop() { device().Stop(); }
  /// Sets the current gamepad's two motors to 0, whatever the device: the way out after the
  /// device has failed.
  void StopGamepad();

 private:
  std::unique_ptr<HapticsDevice> device_;
};

}  // namespace fw
