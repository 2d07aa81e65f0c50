// The mechanism pieces as the level format builds them: every one builds from its defaults
// and holds the machine it stands for, and the ones that wait for the car start when it
// comes (a gear started by its trigger, a tilting ramp swung up by its button, a jump pad
// kicked off, props let go).
#include <gtest/gtest.h>

#include <cmath>

#include "MechanismWorld.h"
#include "mechanisms/CircleRampRotator.h"
#include "mechanisms/Conveyor.h"
#include "mechanisms/CraneLift.h"
#include "mechanisms/EnableDisable.h"
#include "mechanisms/JumperFix.h"
#include "mechanisms/Movebridge.h"
#include "mechanisms/Parent.h"
#include "mechanisms/PontoneFixVelocity.h"
#include "mechanisms/RollRamp.h"
#include "mechanisms/RotateRamp.h"
#include "mechanisms/SimpleRotate.h"
#include "mechanisms/SimpleSetRot.h"
#include "mechanisms/SlideAndLift.h"
#include "mechanisms/TankBeltMover.h"
#include "platform/anim/Animator.h"

namespace fw::game::testing {
namespace {

// Sums the matching components under each root object of the active scene. Passing true also
// counts parts on objects that are switched off, such as those waiting for the car, so a piece is
// found whether or not it has started.
template <class T>
int Count() {
  int n = 0;
  for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects())
    n += static_cast<int>(root->GetComponentsInChildren<T>(true).size());
  return n;
}

TEST(MechanismPieces, EveryOneBuildsFromItsDefaults) {
  // The pieces give no x, apart from the first road and the props, so each follows the one before
  // it; the roads between give every machine its own approach. A default that fails to build makes
  // the load itself fail.
  LevelWorld w;
  ASSERT_TRUE(w.Load(LevelText(R"({"type": "road", "id": "r0", "x": -20, "length": 40},
      {"type": "gear", "id": "gear"}, {"type": "road", "id": "r1", "length": 30},
      {"type": "drum", "id": "drum"}, {"type": "road", "id": "r2", "length": 30},
      {"type": "circleramp", "id": "circle"}, {"type": "road", "id": "r3", "length": 30},
      {"type": "tiltramp", "id": "tilt"}, {"type": "gap", "id": "g", "length": 10},
      {"type": "road", "id": "r4", "length": 30},
      {"type": "lift", "id": "lift"}, {"type": "road", "id": "r5", "length": 30},
      {"type": "roller", "id": "roller"}, {"type": "road", "id": "r6", "length": 30},
      {"type": "conveyor", "id": "conveyor"}, {"type": "road", "id": "r7", "length": 30},
      {"type": "tankbelt", "id": "tank"}, {"type": "road", "id": "r8", "length": 30},
      {"type": "crane", "id": "crane"}, {"type": "road", "id": "r9", "length": 30},
      {"type": "carrier", "id": "carrier"}, {"type": "road", "id": "r10", "length": 30},
      {"type": "bridge", "id": "bridge"}, {"type": "road", "id": "r11", "length": 30},
      {"type": "pontoon", "id": "pontoon"}, {"type": "road", "id": "r12", "length": 30},
      {"type": "jumppad", "id": "pad"}, {"type": "road", "id": "r13", "length": 40},
      {"type": "props", "id": "props", "x": 560}, {"type": "finish", "id": "finish"},
      {"type": "road", "id": "run-out", "length": 30})")));
  // The car drops onto the first road, which runs from x -20 to 20, and stays short of the gear
  // while the machines run for three seconds by themselves.
  w.PlaceCar({-10, 3, 0});
  w.Seconds(3.0f);
  // Lower bounds are used where several pieces share a component, exact counts where the number is
  // fixed by the pieces listed above.
  EXPECT_GE(Count<SimpleRotate>(), 8);  // wheels, their drives, the swing, gears, propellers
  EXPECT_EQ(Count<SimpleSetRot>(), 1);
  EXPECT_EQ(Count<CircleRampRotator>(), 1);
  EXPECT_EQ(Count<RotateRamp>(), 1);
  EXPECT_EQ(Count<SlideAndLift>(), 2);  // the lift and the pad's piston
  EXPECT_EQ(Count<RollRamp>(), 1);
  EXPECT_EQ(Count<Conveyor>(), 1);
  EXPECT_EQ(Count<TankBeltMover>(), 2);
  EXPECT_EQ(Count<CraneLift>(), 1);
  EXPECT_EQ(Count<Parent>(), 1);
  EXPECT_EQ(Count<Movebridge>(), 1);
  EXPECT_EQ(Count<PontoneFixVelocity>(), 1);
  EXPECT_EQ(Count<JumperFix>(), 1);
  EXPECT_GE(Count<EnableDisable>(), 4);  // the tilt ramp, the crane, the pad, the props
  EXPECT_FALSE(w.GameOverShown());
}

// A level with one piece after a short road; the stand-in car waits at x -10.
void Load(LevelWorld& w, const std::string& piece) {
  // The first road ends at x 20, so a piece without an x of its own starts there. A failed
  // assertion leaves only this helper, not the test that called it.
  ASSERT_TRUE(w.Load(LevelText(R"({"type": "road", "id": "r0", "x": -20, "length": 40}, )" + piece +
                               R"(, {"type": "road", "id": "r1", "length": 40})")));
  w.PlaceCar({-10, 0.8f, 0});
  w.Frames(2);
}

TEST(MechanismPieces, AWaitingGearStartsWhenTheCarPassesItsTrigger) {
  LevelWorld w;
  Load(w, R"({"type": "gear", "id": "gear", "waits": true, "lead": 10})");
  SimpleRotate* wheel = GameObject::Find("gear wheel")->GetComponent<SimpleRotate>();
  ASSERT_NE(wheel, nullptr);
  auto* trigger = GameObject::Find("gear start")->GetComponent<EnableDisable>();
  // The sizes are asserted before the lists are indexed below, so a wrongly built trigger ends the
  // test instead of reading past the end.
  ASSERT_EQ(trigger->enable.size(), 1u);
  ASSERT_EQ(trigger->disable.size(), 1u);
  const Ref<GameObject> green = trigger->enable[0], red = trigger->disable[0];
  // The car is still at x -10, 20 m short of the trigger, so a second passing must start nothing.
  w.Seconds(1.0f);
  EXPECT_FALSE(wheel->enabled());
  EXPECT_TRUE(red->activeSelf());
  EXPECT_FALSE(green->activeSelf());
  w.PlaceCar({10, 0.8f, 0});  // the trigger lies 10 m before the gear at x 20
  w.Frames(2);
  EXPECT_TRUE(wheel->enabled());
  EXPECT_FALSE(red->activeSelf());
  EXPECT_TRUE(green->activeSelf()) << "the motor's lamp turns green";
  // physPower is the angle turned so far. The reading is taken after the start, so that the frames
  // already turned don't count; the tolerance of 1 degree is a thirtieth of a second of turning.
  const float before = wheel->physPower;
  w.Seconds(1.0f);
  EXPECT_NEAR(wheel->physPower - before, 30.0f, 1.0f) << "30 degrees a second";
}

TEST(MechanismPieces, TheTiltingRampSwingsUpToItsAngleWhenTheButtonIsPressed) {
  LevelWorld w;
  Load(w, R"({"type": "tiltramp", "id": "tilt", "angle": 25, "lead": 10, "time": 0.5})");
  GameObject* plate = GameObject::Find("tilt plate");
  SimpleRotate* swing = plate->GetComponent<SimpleRotate>();
  w.Seconds(1.0f);
  // The plate lies flat until the button is pressed, although a second has passed, twice its swing
  // time.
  EXPECT_LT(Quaternion::Angle(plate->transform()->rotation(), Quaternion::identity()), 1e-3f);
  w.PlaceCar({10, 0.8f, 0});  // on the button
  w.Frames(2);
  EXPECT_TRUE(swing->enabled());
  EXPECT_TRUE(GameObject::Find("tilt beacons")->GetComponent<Animator>()->GetBool("isActive"));
  // A second covers the half-second swing with room to spare, so the plate has reached its angle
  // and the rotator has switched itself off.
  w.Seconds(1.0f);
  EXPECT_FALSE(swing->enabled()) << "the swing is over";
  EXPECT_NEAR(Quaternion::Angle(plate->transform()->rotation(), Quaternion::identity()), 25.0f,
              1e-2f);
  // Its far end is up: the plate lifts the road's end into a launch ramp.
  EXPECT_GT(plate->transform()->TransformPoint({10, 0, 0}).y, 4.0f);
}

TEST(MechanismPieces, TheJumpPadKicksTheCarUpWithItsWheelsOffTheGround) {
  LevelWorld w;
  Load(w, R"({"type": "jumppad", "id": "pad", "height": 1.5, "time": 0.3})");
  w.PlaceCar({21.5f, 0.8f, 0});  // on the plate (20 to 26)
  // The flag is up only during the kick, so it is latched here, and the highest upward speed is
  // kept the same way.
  bool jumper = false;
  float rising = 0.0f;
  // The condition returns false throughout, so this runs the full 0.6 s and serves only to sample
  // each check; that is twice the pad's 0.3 s stroke.
  w.RunUntil(
      [&] {
        jumper = jumper || w.level()->isJumper;
        rising = std::max(rising, w.body()->velocity().y);
        return false;
      },
      0.6f);
  EXPECT_TRUE(jumper) << "while it kicks the wheels are off";
  EXPECT_GT(rising, 3.0f) << "thrown up";
  w.Seconds(1.0f);
  EXPECT_FALSE(w.level()->isJumper) << "and back on once it is done";
  EXPECT_TRUE(GameObject::Find("pad plate")->GetComponent<SlideAndLift>()->enabled())
      << "it goes on pumping";
}

TEST(MechanismPieces, PropsStandUntilTheCarComesAndAreThrownUp) {
  LevelWorld w;
  Load(w, R"({"type": "props", "id": "props", "x": 10, "at": 8, "count": 6})");
  auto* trigger = GameObject::Find("props trigger")->GetComponent<EnableDisable>();
  ASSERT_EQ(trigger->rigidbodyActivator.size(), 6u);
  w.Seconds(1.0f);
  // Held kinematic, the props can't fall or be knocked about before the trigger lets them go.
  for (const Ref<Rigidbody>& prop : trigger->rigidbodyActivator) {
    EXPECT_TRUE(prop->isKinematic());
    EXPECT_EQ(prop->gameObject()->tag(), "props");
  }
  w.PlaceCar({10, 0.8f, 0});
  w.Frames(2);
  int flying = 0;
  // Gravity alone would give a released prop a downward speed, so rising at more than 0.5 m/s
  // shows that it was thrown and not merely let go.
  for (const Ref<Rigidbody>& prop : trigger->rigidbodyActivator) {
    EXPECT_FALSE(prop->isKinematic());
    if (prop->velocity().y > 0.5f) ++flying;
  }
  EXPECT_EQ(flying, 6);
  EXPECT_TRUE(trigger->crushed);
}

}  // namespace
}  // namespace fw::game::testing
