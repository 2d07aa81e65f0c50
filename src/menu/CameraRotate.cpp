/*
 * Turns the menu camera's pivot by a signed speed kept in two parts, lastSpeed for its size and
 * direction for its sense. Update first eases an idle spin towards the drift, then lets the pad,
 * the mouse and the touchscreen in turn change that speed and turn the pivot again. The pressed
 * flags carry over to the next frame, where they hold the drift back.
 */
#include "menu/CameraRotate.h"

#include <algorithm>
#include <cmath>

#include "menu/MenuUiManager.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/InputInteraction.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Mathf.h"

namespace fw::game {

void CameraRotate::Turn(float dt) {
  // The turn is multiplied on the right, so it is about the pivot's own up axis and not the
  // world's.
  transform()->SetRotation(transform()->rotation() *
                           Quaternion::Euler(0, lastSpeed * dt * direction, 0));
}

// A drag eases the turn towards its gain times its rate within about a hundredth of a second.
void CameraRotate::Drag(float gain, float rate, float dt) {
  // A frame of 0.004 s covers 40% of the gap; from 0.01 s on the clamp lands it on the target.
  rotValue += (gain * rate - rotValue) * Mathf::Clamp01(dt * 100.0f);
  direction = rotValue >= 0 ? 1.0f : -1.0f;
  // Only the speed is capped: the mouse gain 0.6 at a rate of 1000 asks for 600 and turns at 500.
  lastSpeed = std::min(std::abs(rotValue), kMaxDragSpeed);
  Turn(dt);
}

void CameraRotate::Update() {
  const float dt = static_cast<float>(Time::deltaTime());
  // The input rates below are divided by dt, so a stopped clock has to leave here.
  if (dt <= 0) return;
  const float leftStick = menuUi ? menuUi->leftStick : 0.0f;
  const float mouseX = menuUi ? menuUi->mouseX : 0.0f;
  const float fingerX = menuUi ? menuUi->fingerX : 0.0f;

  // Left alone (by last frame's input), it eases back to its drift.
  if (!mousePressed && !gamepadPressed && !fingerPressed) {
    // From 100 towards a drift of 4, a frame of 0.02 s brings the speed to 98.08.
    lastSpeed = std::abs(lastSpeed + (speed - lastSpeed) * Mathf::Clamp01(dt));
    Turn(dt);
  }

  InputSystem& input = InputSystem::Main();
  if (Gamepad* pad = input.gamepad()) {
    const bool pushed = std::abs(pad->leftStick().x) >= kDefaultPressPoint ||
                        std::abs(pad->rightStick().x) >= kDefaultPressPoint;
    gamepadPressed = pushed;
    if (pushed) {
      // The stick adds to the present spin: held full for 0.02 s it adds 4.8, so 5 becomes 9.8.
      rotValue = lastSpeed * direction + dt * leftStick * gamepadSpeed;
      direction = rotValue >= 0 ? 1.0f : -1.0f;
      lastSpeed = std::min(std::abs(rotValue), kMaxStickSpeed);
      Turn(dt);
    }
  }

  if (Mouse* mouse = input.mouse()) {
    mousePressed = mouse->IsPressed(MouseButton::Left);
    if (mousePressed) {
      mouseSens = mouseX / dt;
      Drag(mouseSpeed, mouseSens, dt);
    }
  }

  if (Touchscreen* screen = input.touchscreen()) {
    const Touch touch = screen->primaryTouch();
    if (touch.pressed() && (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved)) {
      fingerPressed = true;
      fingerSens = fingerX / dt;
      Drag(fingerSpeed, fingerSens, dt);
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      // A touch in any other phase keeps the flag, so a finger resting on the screen goes on
      // holding the drift back.
      fingerPressed = false;
    }
  }
}

void CameraRotate::Reflect(TypeBuilder<CameraRotate>& t) {
  t.Field("speed", &CameraRotate::speed);
  t.Field("menuUi", &CameraRotate::menuUi);
  t.Field("mouseSpeed", &CameraRotate::mouseSpeed);
  t.Field("fingerSpeed", &CameraRotate::fingerSpeed);
  t.Field("gamepadSpeed", &CameraRotate::gamepadSpeed);
  t.Field("direction", &CameraRotate::direction);
  t.Field("rotValue", &CameraRotate::rotValue);
  t.Field("lastSpeed", &CameraRotate::lastSpeed);
  t.Field("mousePressed", &CameraRotate::mousePressed);
  t.Field("gamepadPressed", &CameraRotate::gamepadPressed);
  t.Field("fingerPressed", &CameraRotate::fingerPressed);
  t.Field("mouseSens", &CameraRotate::mouseSens);
  t.Field("fingerSens", &CameraRotate::fingerSens);
}

}  // namespace fw::game
