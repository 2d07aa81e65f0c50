// The wheels' ground contact: what grounds a wheel and what never counts.

#include <gtest/gtest.h>

#include "CarWorld.h"
#include "vehicle/isGroundedWheels.h"

namespace fw::game::testing {
namespace {

// One ground setup and its expected result. The single grounds value is compared with the car's
// flag and each wheel's own, so a case cannot describe a partly grounded car.
struct GroundCase {
  // Becomes the suffix of the generated test name, so it must be unique and hold only letters,
  // digits or underscores.
  const char* name;
  int layer;
  const char* tag;
  bool isJumper;
  bool grounds;
};

class WheelContact : public ::testing::TestWithParam<GroundCase> {};

TEST_P(WheelContact, WhatTheCarRestsOn) {
  const GroundCase& c = GetParam();
  CarWorld w("Diziveru", false);
  w.level->isJumper = c.isJumper;
  Slab("Ground", -20, 20, 0, c.layer)->SetTag(c.tag);
  w.Seconds(1);
  // Whatever counts, the car stands on it.
  EXPECT_NEAR(w.root()->up().y, 1.0f, 1e-3f);
  // Shows the car has come down from its spawn height; otherwise a car still in the air could pass
  // the cases that expect no grounding.
  EXPECT_LT(w.root()->position().y, w.spawnY);
  EXPECT_EQ(w.AllWheelsDown(), c.grounds);
  EXPECT_EQ(w.car()->grounded, c.grounds);
  for (const auto& wheel : {w.car()->FL, w.car()->FR, w.car()->RL, w.car()->RR})
    EXPECT_EQ(wheel->GetComponent<isGroundedWheels>()->isGrounded, c.grounds) << wheel->name();
}

// The last two cases differ only in isJumper: the same "Jumper" slab grounds with false and not
// with true. "Props" has the switch on and still grounds, so the tag matters too.
INSTANTIATE_TEST_SUITE_P(
    Cases, WheelContact,
    ::testing::Values(GroundCase{"Track", GameLayers::kTrack, "Untagged", false, true},
                      GroundCase{"Props", GameLayers::kProps, "props", true, true},
                      GroundCase{"LayerThreeNeverCounts", GameLayers::kWheelsIgnore, "Untagged",
                                 false, false},
                      GroundCase{"SwitchedJumper", GameLayers::kProps, "Jumper", true, false},
                      GroundCase{"PlainJumper", GameLayers::kProps, "Jumper", false, true}),
    [](const ::testing::TestParamInfo<GroundCase>& info) { return info.param.name; });

TEST(WheelContactLayerThree, NeitherGroundsNorUngrounds) {
  CarWorld w("Diziveru", false);
  GameObject* soft = Slab("Soft", -20, 20, 0, GameLayers::kWheelsIgnore);
  w.Seconds(1);
  // Flags set by someone else stay through touching, resting on and leaving layer 3.
  CarController* car = w.car();
  // Two wheels start true and two false, so both errors show: grounding would raise FR and RL,
  // ungrounding would clear FL and RR.
  car->isFLgrounded = car->isRRgrounded = true;
  w.Steps(20);
  soft->transform()->SetPosition({0, -50, 0});
  w.Steps(5);
  EXPECT_TRUE(car->isFLgrounded);
  EXPECT_TRUE(car->isRRgrounded);
  EXPECT_FALSE(car->isFRgrounded);
  EXPECT_FALSE(car->isRLgrounded);
}

TEST(WheelContactJumper, SwitchingTheJumperUngroundsWheelsAlreadyOnIt) {
  CarWorld w("Diziveru", false);
  Slab("Pad", -20, 20, 0, GameLayers::kProps)->SetTag("Jumper");
  w.Seconds(1);
  // Without this the later false checks would pass for wheels that never grounded.
  ASSERT_TRUE(w.AllWheelsDown());
  w.level->isJumper = true;
  w.Steps(2);
  EXPECT_FALSE(w.car()->grounded);
  EXPECT_FALSE(w.car()->isFLgrounded || w.car()->isFRgrounded || w.car()->isRLgrounded ||
               w.car()->isRRgrounded);
  w.level->isJumper = false;
  w.Steps(2);
  EXPECT_TRUE(w.AllWheelsDown());
}

}  // namespace
}  // namespace fw::game::testing
