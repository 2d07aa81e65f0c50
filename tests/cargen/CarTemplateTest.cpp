// The car as the level gets it: the template's parts and how they are wired, and every car
// of the garage driving off on a flat road.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "../vehicle/CarWorld.h"
#include "cargen/CarDefinition.h"
#include "platform/content/Resources.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/SphereCollider.h"
#include "vehicle/Car_Initialization.h"
#include "vehicle/DriftSystem.h"
#include "vehicle/GravityCustom.h"
#include "vehicle/MaxVelocity.h"
#include "vehicle/isGroundedWheels.h"

namespace fw::game::testing {
namespace {

TEST(CarTemplate, TheSpawnedCarIsWiredIntoTheLevel) {
  CarWorld w;
  ObjectsManager* level = w.level;
  ASSERT_TRUE(level->player);
  EXPECT_EQ(level->player->name(), "Diziveru");
  EXPECT_TRUE(level->player->CompareTag("Player"));
  // Every link the level keeps to a part of the car must be set; one missing link fails the whole
  // expression without saying which.
  EXPECT_TRUE(level->carController && level->playerRigidbody && level->maxVelocity &&
              level->gravityCustom && level->driftSystem && level->carComponents &&
              level->flipBonus && level->cameraPoint);
  EXPECT_TRUE(level->driftSystem->wallRunner);
  EXPECT_TRUE(level->carComponents->engineSound && level->carComponents->engineIdle &&
              level->carComponents->maxRPM);
  // The flip tracker reads a node turned a quarter about the car's up axis.
  Transform* pitch = level->flipBonus->parent.get();
  // The node is dereferenced just below, so a missing one has to end the test here.
  ASSERT_NE(pitch, nullptr);
  EXPECT_EQ(pitch->parent(), w.root());
  EXPECT_NEAR(Quaternion::Angle(pitch->localRotation(), Quaternion::Euler(0, 90, 0)), 0, 1e-3f);
  Transform* roof = w.root()->Find("roof");
  ASSERT_NE(roof, nullptr);
  EXPECT_NE(roof->GetComponent<BoxCollider>(), nullptr);
  // The spawned car faces along the level.
  EXPECT_NEAR(w.root()->forward().x, 1.0f, 1e-4f);
}

TEST(CarTemplate, FourWheelsEachReportingItsOwnFlag) {
  CarWorld w;
  CarController* car = w.car();
  // Read from the definition again, so the parts are compared with the file's numbers and not with
  // constants repeated here.
  const CarDefinition d = *LoadCarDefinition("Diziveru").definition;
  struct Expect {
    // A reference to the controller's own member, so the table is valid only while the car lives.
    const Ref<GameObject>& wheel;
    const char* name;
    bool fl, fr, rl, rr;
  };
  const Expect wheels[] = {{car->FL, "FL rb", true, false, false, false},
                           {car->FR, "FR rb", false, true, false, false},
                           {car->RL, "RL rb", false, false, true, false},
                           {car->RR, "RR rb", false, false, false, true}};
  for (const Expect& e : wheels) {
    SCOPED_TRACE(e.name);
    ASSERT_TRUE(e.wheel);
    EXPECT_EQ(e.wheel->name(), e.name);
    EXPECT_TRUE(e.wheel->CompareTag("Wheel"));
    EXPECT_EQ(e.wheel->transform()->parent(), w.root());
    const auto* ground = e.wheel->GetComponent<isGroundedWheels>();
    ASSERT_NE(ground, nullptr);
    // Comparing all four flags together also catches extra ones: the front right wheel must give
    // exactly false, true, false, false.
    EXPECT_EQ(std::tuple(ground->isFL, ground->isFR, ground->isRL, ground->isRR),
              std::tuple(e.fl, e.fr, e.rl, e.rr));
    EXPECT_FLOAT_EQ(e.wheel->GetComponent<SphereCollider>()->radius(), d.wheels.radius);
    const auto* joint = e.wheel->GetComponent<ConfigurableJoint>();
    ASSERT_NE(joint, nullptr);
    // Each wheel hangs on the car's body through its joint. The limited y motion is the suspension
    // travel, and the y drive carries the definition's spring and damper.
    EXPECT_EQ(joint->connectedBody(), w.body());
    EXPECT_EQ(joint->yMotion(), ConfigurableJointMotion::Limited);
    EXPECT_FLOAT_EQ(joint->yDrive().positionSpring, d.suspension.spring);
    EXPECT_FLOAT_EQ(joint->yDrive().positionDamper, d.suspension.damper);
  }
  // The front tyres turn; the first sits on a wheel whose sphere gives the wheel radius.
  ASSERT_EQ(car->TurnTires.size(), 2u);
  EXPECT_EQ(car->TurnTires[0]->parent(), car->FL->transform());
  EXPECT_EQ(car->TurnTires[1]->parent(), car->FR->transform());
  // The values below are read only after the car has run a step.
  w.Steps(1);
  EXPECT_FLOAT_EQ(car->wheelRadius, d.wheels.radius);
  EXPECT_FLOAT_EQ(car->rb->centerOfMass().y, d.centreOfMass.y);
}

TEST(CarTemplate, TheGroundRaySeesTheTrackAndPropsButNeverTheCar) {
  CarWorld w;
  // Both masks must include what the car can drive on and exclude the layers its own parts use.
  for (const LayerMask mask : {w.car()->m_RaycastLayers, w.car()->roof_RaycastLayers}) {
    EXPECT_TRUE(LayerMask::Contains(mask, GameLayers::kTrack));
    EXPECT_TRUE(LayerMask::Contains(mask, GameLayers::kProps));
    EXPECT_FALSE(LayerMask::Contains(mask, GameLayers::kCar));
    EXPECT_FALSE(LayerMask::Contains(mask, GameLayers::kWheels));
  }
  // The other half of the proof: every collider of the car lies on one of the two layers the masks
  // leave out, so no part of the car can be hit by its own rays.
  for (auto* collider : w.root()->GetComponentsInChildren<Collider>()) {
    SCOPED_TRACE(collider->gameObject()->name());
    const int layer = collider->gameObject()->layer();
    EXPECT_TRUE(layer == GameLayers::kCar || layer == GameLayers::kWheels);
  }
  w.Steps(30);
  EXPECT_EQ(w.car()->raycastTag, "");  // cast this step or not, the road is untagged
  w.Steps(30);
  // On a flat road the surface normal points straight up.
  EXPECT_NEAR(w.car()->normalDir.y, 1.0f, 1e-3f);
}

class EveryCar : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryCar, SpawnsDrivesOffAndStaysOnItsWheels) {
  CarWorld w(GetParam());
  ASSERT_NE(w.car(), nullptr);
  EXPECT_EQ(w.level->player->name(), GetParam());
  // Lets the car drop onto its springs first, so the settling counts neither towards the distance
  // nor towards the tilt.
  w.Seconds(0.5f);
  EXPECT_TRUE(w.car()->grounded);
  const float startX = w.root()->position().x;
  // Holding the second trigger at 1 is what drives the car forward.
  w.Triggers(0, 1);
  // Each starts at the limit its reading cannot pass: the up vector's y is at most 1 and a speed
  // at least 0.
  float lowest = 1, fastest = 0;
  // The extremes are taken at every step, so a car that tips for a moment and recovers still
  // fails.
  for (int i = 0; i < 600; ++i) {
    w.Steps(1);
    lowest = std::min(lowest, w.root()->up().y);
    fastest = std::max(fastest, w.body()->velocity().magnitude());
  }
  EXPECT_GT(w.root()->position().x - startX, 40.0f);
  // The up vector's y is the cosine of the tilt, so 0.9 allows a lean of about 26 degrees.
  EXPECT_GT(lowest, 0.9f);
  // Measured against the car's own limit, with half a unit to spare: a car limited to 40 may touch
  // 40.5.
  EXPECT_LE(fastest, w.level->maxVelocity->maxVelocity + 0.5f);
  EXPECT_TRUE(w.car()->grounded);
  // Still on the road, neither sunk into it nor bounced off it.
  EXPECT_GT(w.root()->position().y, 0.2f);
  EXPECT_LT(w.root()->position().y, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Garage, EveryCar, ::testing::ValuesIn(ObjectsManager::kCarNames),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // The car's name is used as the test's name, so names in the list must
                           // be unique and hold only letters, digits or underscores.
                           return info.param;
                         });

}  // namespace
}  // namespace fw::game::testing
