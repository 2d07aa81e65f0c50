// The camera's orbit round the car stand: it drifts slowly one way once the camera arrives,
// a mouse drag and the pad's stick spin it faster with a speed that carries on and eases back,
// and the flights to the strip and the main menu switch it off and leave from where it is.

#include <gtest/gtest.h>

#include <cmath>

#include "MenuWorld.h"
#include "menu/CameraRotate.h"
#include "menu/MenuUiManager.h"
#include "platform/input/Mouse.h"

namespace fw::game::testing {
namespace {

CameraRotate* Orbit() {
  return GameObject::FindObjectOfType<CameraRotate>(true);
}

// The camera's bearing round the orbit's pivot, degrees (about the up axis).
float Bearing() {
  const Vector3 d =
      MenuWorld::flights()->transform()->position() - Orbit()->transform()->position();
  return std::atan2(d.x, d.z) * 180.0f / 3.14159265f;
}
float Turned(float from, float to) {
  return std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
}
float RadiusFrom(Vector3 p) {
  const Vector3 d = p - Orbit()->transform()->position();
  return std::sqrt(d.x * d.x + d.z * d.z);
}

class StandOrbit : public ::testing::Test {
 protected:
  void SetUp() override {
    w.OpenMenuAndEnter();
    ASSERT_FALSE(Orbit()->isActiveAndEnabled()) << "still while the main menu shows";
    w.Key(Key::Enter);  // Play: to the stand
    w.Seconds(1.2f);
    ASSERT_FALSE(MenuWorld::flights()->startToCars) << "arrived";
  }
  MenuWorld w;
};

// Arrived, it drifts: the camera keeps its distance and height round the car and its bearing
// moves one way at about the drift's speed.
TEST_F(StandOrbit, OnArrivalTheCameraDriftsRoundTheCarAtItsDistance) {
  CameraRotate& orbit = *Orbit();
  ASSERT_TRUE(orbit.isActiveAndEnabled());
  const Vector3 anchor = MenuWorld::flights()->carSelectAcnhor->position();
  const float radius = RadiusFrom(anchor);
  w.Seconds(2.0f);  // the arrival speed eases to the drift
  const float before = Bearing();
  w.Seconds(3.0f);
  const float turned = Turned(before, Bearing());
  EXPECT_NEAR(std::abs(turned), orbit.speed * 3.0f, orbit.speed * 0.3f);
  EXPECT_NEAR(RadiusFrom(MenuWorld::flights()->transform()->position()), radius, 0.01f);
  EXPECT_NEAR(MenuWorld::flights()->transform()->position().y, anchor.y, 0.01f);
}

// A fast drag spins it at most 500 degrees a second; let go, the spin carries on the same way
// and eases back towards the drift. The pad's stick spins it too, at most 200.
TEST_F(StandOrbit, ADragAndTheStickSpinItAndTheSpinEasesBackToTheDrift) {
  CameraRotate& orbit = *Orbit();
  Mouse& mouse = InputSystem::Main().mouseDevice();
  mouse.SetButton(MouseButton::Left, true);
  for (int i = 0; i < 20; ++i) {
    mouse.AddDelta({400.0f, 0.0f});
    w.Frames(1);
  }
  EXPECT_TRUE(orbit.mousePressed);
  EXPECT_GT(orbit.lastSpeed, 100.0f) << "the drag spins it";
  EXPECT_LE(orbit.lastSpeed, CameraRotate::kMaxDragSpeed);
  const float sense = orbit.direction;
  EXPECT_EQ(sense, 1.0f) << "dragged to the right";
  mouse.SetButton(MouseButton::Left, false);
  w.Frames(2);
  const float released = orbit.lastSpeed;
  w.Seconds(1.0f);
  EXPECT_FALSE(orbit.mousePressed);
  EXPECT_EQ(orbit.direction, sense) << "it carries on the same way";
  EXPECT_LT(orbit.lastSpeed, released);
  EXPECT_GT(orbit.lastSpeed, orbit.speed) << "easing, not stopped";
  w.Seconds(8.0f);
  EXPECT_NEAR(orbit.lastSpeed, orbit.speed, 0.5f);

  Gamepad* pad = w.Pad();
  pad->SetLeftStick({-1.0f, 0.0f});
  w.Seconds(3.0f);
  EXPECT_TRUE(orbit.gamepadPressed);
  EXPECT_EQ(orbit.direction, -1.0f) << "the stick to the left turns it back";
  EXPECT_LE(orbit.lastSpeed, CameraRotate::kMaxStickSpeed);
  EXPECT_GT(orbit.lastSpeed, 100.0f);
  pad->SetLeftStick({0.0f, 0.0f});
  w.Frames(2);
  EXPECT_FALSE(orbit.gamepadPressed);
}

// Select flies from where the orbit has taken the camera to the strip, the orbit off on the way;
// Back brings it to that pose again and the orbit on.
TEST_F(StandOrbit, TheFlightsSwitchItOffAndLeaveFromWhereItIs) {
  w.Seconds(2.0f);
  const Vector3 left = MenuWorld::flights()->transform()->position();
  EXPECT_GT(MenuWorld::CameraFromStand(), 0.01f) << "the orbit has moved it off the anchor";
  w.Key(Key::Enter);  // Select
  w.Frames(3);
  EXPECT_FALSE(Orbit()->isActiveAndEnabled());
  EXPECT_LT(MenuWorld::Distance(MenuWorld::flights()->startPos, left), 0.05f);
  w.Seconds(1.2f);
  EXPECT_LT(MenuWorld::CameraFrom("LevelSelectAnchor"), 0.01f) << "the orbit leaves it there";
  w.Key(Key::Escape);  // back to the stand
  w.Seconds(1.1f);
  EXPECT_TRUE(Orbit()->isActiveAndEnabled());
  EXPECT_LT(MenuWorld::Distance(MenuWorld::flights()->transform()->position(), left), 0.2f);
}

}  // namespace
}  // namespace fw::game::testing
