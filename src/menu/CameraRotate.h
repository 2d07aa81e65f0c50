#pragma once
// The car stand's orbit: the camera's pivot turns about its up axis round the car on the
// stand. Left alone it drifts slowly one way; a drag of the mouse or a finger, or a push of
// the pad's stick, spins it faster, and the spin carries on after the input stops, easing
// back to the drift in the last direction. The menu's flights switch it off while the camera
// flies away from the stand and back on when it arrives.
//
// It turns in game time (the menu runs at time scale 1), so a headless run repeats exactly.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace fw {
template <class T>
class TypeBuilder;
}

namespace fw::game {

class MenuUiManager;

class CameraRotate : public Behaviour {
 public:
  /// The drift, degrees a second.
  float speed = 4.0f;
  /// Where the stick, the mouse's and the finger's movement are read (every frame).
  Ref<MenuUiManager> menuUi;
  /// Gains per kind of input: degrees a second per unit of movement a second (the mouse, the
  /// finger) or per unit of stick a second (the pad).
  float mouseSpeed = 0.6f;
  float fingerSpeed = 0.4f;
  float gamepadSpeed = 240.0f;
  /// The turning sense, 1 or -1.
  float direction = 1.0f;
  /// The signed turn asked for.
  float rotValue = 0.0f;
  /// The turning speed now, degrees a second.
  float lastSpeed = 5.0f;
  bool mousePressed = false;
  bool gamepadPressed = false;
  bool fingerPressed = false;
  /// The last input rates, movement a second.
  float mouseSens = 0.0f;
  float fingerSens = 0.0f;

  /// The fastest a drag turns it, and the fastest the stick does, degrees a second.
  static constexpr float kMaxDragSpeed = 500.0f;
  static constexpr float kMaxStickSpeed = 200.0f;

  void Update() override;

  static void Reflect(TypeBuilder<CameraRotate>& t);

 private:
  void Turn(float dt);
  void Drag(float gain, float rate, float dt);
};

}  // namespace fw::game
