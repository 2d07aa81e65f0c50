#pragma once
// The common part of every input device: what kind it is, an id for the run, a name, and the
// enabled switch (a disabled device reads as untouched and ignores its input).
//
// Devices are fed from two sides with the same calls: the SDL layer in windowed runs, and
// scripts in headless runs and tests. Whatever is fed takes effect at the next frame, when the
// input system commits it, so every part of the game sees the same state for a whole frame.

#include <string>
#include <utility>

namespace fw {

class InputSystem;

enum class DeviceLayout : unsigned char { Keyboard, Mouse, Touchscreen, Gamepad };

class InputDevice {
 public:
  InputDevice(const InputDevice&) = delete;
  InputDevice& operator=(const InputDevice&) = delete;
  virtual ~InputDevice() = default;

  DeviceLayout layout() const { return layout_; }
  int id() const { return id_; }
  const std::string& name() const { return name_; }
  bool enabled() const { return enabled_; }
  /// Switching a device off or on drops what it held, so nothing stays stuck down.
  void SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    ResetState();
  }

 protected:
  InputDevice(InputSystem& system, DeviceLayout layout, int id, std::string name)
      : system_(system), name_(std::move(name)), layout_(layout), id_(id) {}
  /// Back to untouched: nothing held, nothing pending, for this frame and the last.
  virtual void ResetState() = 0;

  InputSystem& system_;
  std::string name_;

 private:
  DeviceLayout layout_;
  int id_;
  bool enabled_ = true;
};

}  // namespace fw
